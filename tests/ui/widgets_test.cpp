/*
 * Builds small scenes from inline templates, drives them with taps, drags and frames, and reads
 * back handler calls, positions, alpha or captured pixels. Templates name components and handlers
 * as text, so Witness has to be registered for them to reach it. Its list grows through a test, so
 * a later check counts what earlier steps left there.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/templates/schema.h"
#include "tests/toolkit/ui_test_base.h"
#include "ui/widgets/tint_fade.h"
#include "ui/widgets/toggles.h"
#include "ui/widgets/wheel.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

/// Writes down which of its handlers ran.
struct Witness : engine::Component {
    static void Describe(engine::Schema<Witness>& schema) {
        HANDLERS(FirstOn, FirstOff, SecondOn, SecondOff);
    }
    void FirstOn() { heard.push_back("first on"); }
    void FirstOff() { heard.push_back("first off"); }
    void SecondOn() { heard.push_back("second on"); }
    void SecondOff() { heard.push_back("second off"); }

    std::vector<std::string> heard;
};
REGISTER_COMPONENT(Witness);

class Widgets : public UiTest {
protected:
    // The screen size outlives a test, so the tall screen set below would otherwise carry over.
    ~Widgets() override { engine::Screen::SetNativeSize(engine::Screen::kDefaultSize); }

    static Vec2 PlaceOf(std::string_view name) {
        return engine::World::Find(name)->LocalPosition();
    }
};

TEST_F(Widgets, ATabTurnsTheOthersOffBeforeItComesOn) {
    const auto& heard = Show(R"(
        Witness:
        children:
          - {name: First, use: common/tab, with: {on_select: FirstOn, on_leave: FirstOff, default: true}}
          - {name: Second, use: common/tab, at: [300, 0], with: {on_select: SecondOn, on_leave: SecondOff}}
    )")
                            .Get<Witness>()
                            ->heard;
    Tap("Second");
    // The first two entries come from the start, when the default tab First comes on; the tap adds
    // the other two. In both pairs the off handler runs first.
    EXPECT_THAT(heard, ElementsAre("second off", "first on", "first off", "second on"));
    EXPECT_FALSE(engine::World::Find("First")->FindChild("Selected")->IsActive());
    EXPECT_TRUE(engine::World::Find("Second")->FindChild("Selected")->IsActive());

    Named<NUToggle>("First").SetEnabled(false);
    Tap("First");
    // Still the four from before: tapping the disabled tab called no handler.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Widgets, AGridCentresFullRowsAndSkipsInactiveChildren) {
    Show(R"(
        NUGrid: {width: 100, height: 120, maxPerLine: 4}
        children: [{active: false}, {repeat: 7, name: "Cell${index}"}]
    )");
    // Seven cells make two rows. The short one starts at the left edge of a full row, so Cell6,
    // third in it, is at -150 + 2 * 100 = 50, not at the 100 of a row centred by itself. Were the
    // inactive child counted, Cell0 would be at -50.
    EXPECT_EQ(PlaceOf("Cell0"), Vec2(-150, 60));
    EXPECT_EQ(PlaceOf("Cell6"), Vec2(50, -60));
}

TEST_F(Widgets, AFlickedWheelSettlesOnOneItemAndReportsItOnce) {
    auto& wheel = *Show(R"(
        NU_ScrollView:
        children:
          - {repeat: 10, step: [0, -160], name: "Item${index}", bind: ItemList, widget: 150, touch_box: ,
             NU_ScrollItem: {TargetView: ..}, children: [{bind: go_Info}]}
    )")
                       .Get<NU_ScrollView>();
    std::vector<engine::Object*> focused;
    wheel.onFocus = [&](engine::Object& item) { focused.push_back(&item); };

    Drag({0, -300}, {0, 500}, 5);
    RunFrames(300);
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_NE(focused[0]->name, "Item0");
    EXPECT_NEAR(focused[0]->LocalPosition().y, 0, 0.1);
    EXPECT_EQ(focused[0]->Get<toolkit::Widget>()->Alpha(), 1);
}

TEST_F(Widgets, ASwipedPanelSpringsBackOnlyFromNearTheCentre) {
    Show(
        "{name: Sheet, widget: 400, touch_box: , NU_DragPanel: {target: ., criticalPoint: 300, "
        "alphaCurve: [[0, 1], [1, 0.2]]}}");
    // This drag is 250 long, under the criticalPoint of 300; the next is 427. The second starts at
    // the centre, so the panel must have returned by then.
    Drag({0, 0}, {200, 150});
    RunFrames(100);
    EXPECT_NEAR(glm::length(PlaceOf("Sheet")), 0, 1);

    Drag({0, 0}, {400, 150});
    RunFrames(100);
    EXPECT_GT(PlaceOf("Sheet").x, 400);
    EXPECT_EQ(PlaceOf("Sheet").y, 0);
    EXPECT_EQ(Named<toolkit::Widget>("Sheet").Alpha(), 1);
}

TEST_F(Widgets, AReversedTintFadeGoesBackFromWhereItIs) {
    auto& fade = *Build("NU_TweenAlpha: {alphaCurve: linear, duration: 1}").Get<NU_TweenAlpha>();
    auto& renderer = fade.object().Add<engine::MeshRenderer>();
    renderer.SetOwnMaterial(std::make_shared<engine::Material>());
    const auto play = [&](NU_TweenAlpha::Direction direction, int frames) {
        fade.Play(direction, {renderer}, {0.5f}, false);
        RunFrames(frames);
        return renderer.OwnMaterial()->GetColor("_TintColor").a;
    };
    RunFrames();
    // A full fade to 0.5 takes about 50 frames, 0.01 a frame. Had the turn restarted from the full
    // 0.5, ten frames back would give 0.4, not 0.2. The last 25 frames would overshoot, so the
    // value stops at exactly 0.5.
    EXPECT_NEAR(play(NU_TweenAlpha::Direction::Forward, 30), 0.3, 0.02);
    EXPECT_NEAR(play(NU_TweenAlpha::Direction::Backward, 10), 0.2, 0.02);
    EXPECT_NEAR(play(NU_TweenAlpha::Direction::Forward, 10), 0.3, 0.02);
    EXPECT_EQ(play(NU_TweenAlpha::Direction::Forward, 25), 0.5);
}

TEST_F(Widgets, MasksCutAMeshAtTheirRectangle) {
    const auto is_lit = [](const engine::Image& image, Vec2 position) {
        const Vec2 pixel = ToScreen({position.x, -position.y});
        return image.At(pixel.x, pixel.y).r > 200;
    };
    engine::Object& view = Show(R"(
        at: [200, 300]
        scroll_view: {size: [400, 400]}
        children:
          - {layer: UI, NUClipper: , mesh: {material: {shader: Clipped}, shapes: [{quad: [3000, 3000]}]}}
    )");
    const engine::Image clipped = Capture("widgets/clipped");
    // The view covers x 0 to 400 and y 100 to 500; the next two points lie just outside it.
    EXPECT_TRUE(is_lit(clipped, {380, 480}));
    EXPECT_FALSE(is_lit(clipped, {420, 300}));
    EXPECT_FALSE(is_lit(clipped, {200, 80}));
    view.SetActive(false);

    Show("{layer: UI, mesh: {material: {shader: Focus}, shapes: [{quad: [3000, 3000]}]}}")
        .Get<engine::Renderer>()
        ->OwnMaterial()
        ->SetVector("_RectOffset", {0, 0, 0.5f, 0.5f});
    const engine::Image focused = Capture("widgets/focus");
    // This shader masks the other way round: dark inside, lit outside. The points bracket the
    // right edge between x 250 and 290.
    EXPECT_FALSE(is_lit(focused, {250, 460}));
    EXPECT_TRUE(is_lit(focused, {290, 460}));
    EXPECT_TRUE(is_lit(focused, {250, -20}));
}

TEST_F(Widgets, AnArrowShowsOnlyAtTheEndBeyondWhichContentGoesOn) {
    Show(R"(
        NU_RemainArrow:
        children:
          - {bind: target, scroll_view: {size: [400, 400], start: Top}, children: [{widget: [400, 1000]}]}
          - {name: Low, bind: sp_Up, sprite: I_Gold}
          - {name: High, bind: sp_Down, sprite: I_Gold}
    )");
    RunFrames();
    // The content starts at its top and goes on 600 below the view. The sprite bound as sp_Up
    // marks that lower end, despite its name.
    EXPECT_TRUE(Named<toolkit::Sprite>("Low").IsEnabled());
    EXPECT_FALSE(Named<toolkit::Sprite>("High").IsEnabled());
}

TEST_F(Widgets, ATallScreenIsLetterboxedAndTapsStillHit) {
    engine::Screen::SetNativeSize({1080, 2400});
    auto& camera = toolkit::EventCamera::Current()->GetCamera();
    camera.object().Add(engine::ComponentType::Find("NUResolutionCorrector")->create());
    const auto& heard = Show(
                            "{Witness: , children: [{use: common/button, at: [0, 900], with: "
                            "{on_click: FirstOn}}]}")
                            .Get<Witness>()
                            ->heard;
    EXPECT_NEAR(glm::distance(camera.viewport, engine::Vec4(0, 0.1, 1, 0.8)), 0, 1e-5);

    // Events use pixels of the whole screen. The picture fills rows 240 to 2160, and a button 900
    // above the centre is at 1200 + 900 = 2100.
    for (const Action action : {Action::Down, Action::Up})
        Send(engine::PointerEvent{action, {540, 1200 + 900}});
    EXPECT_THAT(heard, ElementsAre("first on"));
}

}  // namespace
