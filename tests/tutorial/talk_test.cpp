// The adviser's talk over rows of a screen, which stand aside while it is said.
#include "lobby/campaign/chapter_map.h"
#include "tests/ui/lobby_test_base.h"
#include "tutorial/scenario.h"
#include "tutorial/tool_set.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/widgets.h"

namespace {

using TUTO::TTool;

constexpr int kText = 990001;

/// Talks once over its rows, and notes when the talk has ended.
class TalkOverRows final : public TUTO::TBase {
public:
    toolkit::RowsAside rows;
    /// A screen's, as the lessons give them.
    const toolkit::RowsAside* over = &rows;
    bool talked = false;

private:
    engine::Routine run() override {
        co_await Talk(kText, *over);
        talked = true;
    }
};

/// A frame takes 0.02 s.
class TalkTest : public LobbyTest {
protected:
    TalkTest() {
        CiTextContainer::Add(kText, "A word over the rows.");
        manager.Init();
        RunFrames();
        Build(R"({name: Rows, children: [
                   {name: Upper, at: [0, 100], tween_position: {enabled: false, from: [0, 100], to: [0, 300]}},
                   {name: Lower, at: [0, -100], tween_position: {enabled: false, from: [0, -100], to: [0, -300]}}]})",
              MeGM::Instance()->go_UIRoot.get());
        RunFrames();
        scene = &manager.object().Add<TalkOverRows>();
        for (const char* name : {"Upper", "Lower"})
            scene->rows.emplace_back(&Named<toolkit::TweenPosition>(name));
        manager.CurrentScene = scene.get();
    }

    static TTool& Tools() { return *TTool::Instance; }
    static bool IsNextUp() {
        return Tools().bt_Next->object().IsActive() &&
               Tools().bt_Next->bt_This->IsActiveAndEnabled();
    }
    /// Until the adviser offers "next", with the rows aside.
    void AwaitNext() {
        for (int frame = 0; frame < 500 && !IsNextUp(); ++frame) RunFrames();
        ASSERT_TRUE(IsNextUp());
        for (const auto& row : *scene->over) EXPECT_EQ(row->Factor(), 1) << row->object().name;
    }
    void AwaitTheEnd() {
        for (int frame = 0; frame < 200 && !scene->talked; ++frame) RunFrames();
        EXPECT_TRUE(scene->talked);
    }
    void TapNext() {
        const auto point = toolkit::Locate(Tools().bt_Next->object()).touch_point;
        ASSERT_TRUE(point);
        Send(engine::PointerEvent{Action::Down, *point});
        Send(engine::PointerEvent{Action::Up, *point});
    }
    static float Y(std::string_view name) {
        return engine::World::Find(name, engine::Include::Inactive)->LocalPosition().y;
    }

    TUTO::TManager& manager = *TUTO::TManager::Instance();
    engine::Ref<TalkOverRows> scene;
};

// The next phase starts as the tint has gone, and by then the rows are back: a step's call back
// reaches the script a frame or two later, where rows that began to return only then took 15 more.
TEST_F(TalkTest, TheRowsAreBackAsTheTintHasGone) {
    scene->Run();
    AwaitNext();
    TapNext();
    int frames_after_tint = -1;
    for (int frame = 0; frame < 200 && !scene->talked; ++frame) {
        RunFrames();
        if (frames_after_tint >= 0) {
            ++frames_after_tint;
        } else if (!Tools().ib_Tint->object().IsActive()) {
            frames_after_tint = 0;
            EXPECT_EQ(Y("Upper"), 100);
            EXPECT_EQ(Y("Lower"), -100);
        }
    }
    ASSERT_TRUE(scene->talked);
    EXPECT_LE(frames_after_tint, 2);
}

TEST_F(TalkTest, ALessonStoppedMidTalkPutsTheRowsBack) {
    scene->Run();
    AwaitNext();
    manager.StopTutorial();
    RunFrames(30);
    EXPECT_EQ(Y("Upper"), 100);
    EXPECT_EQ(Y("Lower"), -100);
}

// A lobby reload destroys the lobby's windows, whose rows a talk may be moving.
TEST_F(TalkTest, ATalkGoesOnOverAWindowThatIsDestroyed) {
    AddWindows({"chapter_map"});
    engine::Ref<LH_ChapterSelect> map = LH_ChapterSelect::Instance();
    ASSERT_FALSE(map->rowsAside.empty());
    map->object().SetActive(true);
    scene->over = &map->rowsAside;
    scene->Run();
    AwaitNext();
    map->object().Destroy();
    RunFrames();
    ASSERT_FALSE(map);
    TapNext();
    AwaitTheEnd();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
