/*
 * Shows, hides and pops test windows on the shared NUStack and checks which stay open and how
 * their panel depths move. Showing a MAIN window lifts it above the one on top, and closing it
 * puts its built depths back. The fixture registers a bottom window first, which the back key
 * leaves open.
 */
#include "net/packet/fields.h"
#include "net/packet/object_id.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"
#include "toolkit/widgets/panel.h"
#include "ui/window.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Probe : NIWindow {
    // Together these spell out the history of a window: B when another opens over it, F when it is
    // on top again.
    void Backward() override { events += 'B'; }
    void Forward() override { events += 'F'; }
    void Hide(const Args& args = {}) override {
        if (!refuses_to_hide) NIWindow::Hide(args);
    }

    std::vector<int> Depths() const {
        std::vector<int> depths;
        // Make builds both panels inactive, so the search has to include those. The root's depth
        // comes first.
        for (auto* panel : object().GetAllInChildren<toolkit::Panel>(engine::Include::Inactive)) {
            depths.push_back(panel->Depth());
        }
        return depths;
    }

    std::string events;
    bool refuses_to_hide = false;
};

class WindowStack : public WorldTest {
protected:
    // The member home is built before this body runs, so the stack gets a finished window.
    WindowStack() {
        home.isBottom = true;
        NUStack::SetBottom(home);
    }

    /// With a nested panel three above its root.
    static Probe& Make(int depth = 0, WindowKind kind = WindowKind::MAIN) {
        auto& window = Build(fmt::format("{{active: false, panel: {{depth: {}}}, children: "
                                         "[{{active: false, panel: {{depth: {}}}}}]}}",
                                         depth, depth + 3))
                           .Add<Probe>();
        window.stackType = kind;
        return window;
    }

    static Probe& Shown(int depth = 0, WindowKind kind = WindowKind::MAIN) {
        Probe& window = Make(depth, kind);
        window.Show();
        return window;
    }

    Probe& home = Make();
};

TEST_F(WindowStack, DialogsRiseByTenAndTheBackKeyClosesEachInTurn) {
    Probe* dialogs[] = {&Shown(), &Shown(), &Shown()};
    for (int i = 2; i >= 0; --i) {
        // The windows open at 20, 30 and 40, so the last, at i = 2, reads 40 and 43 until it
        // closes.
        EXPECT_THAT(dialogs[i]->Depths(), ElementsAre(20 + 10 * i, 23 + 10 * i));
        EXPECT_TRUE(NUStack::Escape());
        EXPECT_FALSE(dialogs[i]->IsShown());
        EXPECT_THAT(dialogs[i]->Depths(), ElementsAre(0, 3));
    }
    EXPECT_FALSE(NUStack::Escape());
    EXPECT_FALSE(NUStack::Pop());
    // One B and one F for three dialogs: home hears of the window directly above it, not of those
    // higher up.
    EXPECT_EQ(home.events, "BF");
}

TEST_F(WindowStack, ClearingAndShowingTwiceLeaveNothingBehind) {
    Probe& below = Shown();
    Probe& twice = Shown();
    twice.Show();
    // Showing the top window again neither lifts it to 40 nor adds a second entry, so one Hide
    // uncovers the window below.
    EXPECT_EQ(twice.Depth(), 30);
    twice.Hide();
    EXPECT_EQ(NUStack::GetTop(WindowKind::MAIN).get(), &below);

    twice.Show();
    below.Show();
    // A covered window shown again moves to the top, ten above the 30 of the other.
    EXPECT_EQ(below.Depth(), 40);
    NUStack::Clear();
    EXPECT_THAT(below.Depths(), ElementsAre(0, 3));
    EXPECT_FALSE(home.IsShown());
}

TEST_F(WindowStack, ShiftsTheNestedPanelsOfAThousandRowsInOneWalk) {
    // Panels within panels, as a scroll view lies in a page of a window, over the rows of a
    // veteran's cards: each panel walked all below it, 0.2 s for each push or pop.
    Probe& window = Make();
    engine::Object* list = &window.object();
    for (int level = 0; level < 6; ++level) {
        list = &engine::Object::Create("Level", list);
        list->Add<toolkit::Panel>();
    }
    // This makes 21,000 objects under seven nested panels. If each panel walked all below it, one
    // shift would visit them about 147,000 times.
    for (int row = 0; row < 1'000; ++row) {
        engine::Object& cell = engine::Object::Create("Row", list);
        for (int part = 0; part < 20; ++part) engine::Object::Create("Part", &cell);
    }
    EXPECT_LT(CpuTimeOf([&] {
                  for (int again = 0; again < 5; ++again) {
                      window.Show();
                      window.Hide();
                  }
              }),
              100ms);
    window.Show();
    // The levels were given no depth and count up from the root by one. Show adds 20 to every
    // panel, so their spacing survives.
    EXPECT_THAT(window.Depths(), ElementsAre(20, 23, 21, 22, 23, 24, 25, 26));
    window.Hide();
    EXPECT_THAT(window.Depths(), ElementsAre(0, 3, 1, 2, 3, 4, 5, 6));
}

TEST_F(WindowStack, NoticesKeepTheirDepthsAndCloseThoseThatWouldCoverThem) {
    Probe& dialog = Shown();
    Probe& low = Shown(120, WindowKind::NOTICE);
    Probe& high = Shown(160, WindowKind::NOTICE);
    Probe& middle = Shown(150, WindowKind::NOTICE);
    // At 160 it would cover the new notice at 150, so it closes, while the one at 120 stays. That
    // gives low its F before the second B.
    EXPECT_FALSE(high.IsShown());
    EXPECT_EQ(low.events, "BFB");

    middle.isBlockWindow = true;
    EXPECT_TRUE(NUStack::IsBlocked());
    dialog.Hide();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(middle.IsShown());

    for (int again = 0; again < 2; ++again) middle.SetSystemDlg();
    // The lift of 300 is applied once, however often it is asked for; a second one would give 750.
    EXPECT_THAT(middle.Depths(), ElementsAre(450, 453));
    for (int again = 0; again < 2; ++again) middle.SetNormalDlg();
    EXPECT_THAT(middle.Depths(), ElementsAre(150, 153));
}

TEST_F(WindowStack, PopAllSkipsDestroyedWindowsAndStopsAtOneThatStays) {
    Probe& stubborn = Shown();
    stubborn.refuses_to_hide = true;
    Probe& dialog = Shown();
    Shown().object().Destroy();
    Probe& notice = Shown(120, WindowKind::NOTICE);
    RunFrames();
    NUStack::PopAll();
    // The destroyed window lay between these two, so PopAll got past it before stopping at the one
    // that refuses to hide.
    EXPECT_FALSE(notice.IsShown() || dialog.IsShown());
    EXPECT_TRUE(stubborn.IsShown());
}

TEST_F(WindowStack, ArgumentsConvertWithinTheirFamilyOnly) {
    const auto shared = NetworkLib::New<ObjectId>();
    const Args args{WindowKind::NOTICE,        uint8_t{7}, "text",
                    ObjectId::GenerateNewId(), shared,     &home};
    EXPECT_EQ(args.Get<int>(0), 100);
    EXPECT_EQ(args.Get<float>(1), 7);
    EXPECT_EQ(args.Get<std::string>(2), "text");
    EXPECT_FALSE(args.Get<ObjectId>(3).IsEmpty());
    EXPECT_EQ(args.Get<NetworkLib::Shared<ObjectId>>(4), shared);
    EXPECT_EQ(args.Get<engine::Ref<NIWindow>>(5).get(), &home);
    // There are six arguments, so index 6 is past the end: it yields the given default here and
    // throws below, where there is none.
    EXPECT_EQ(args.Get(6, 1.5f), 1.5f);

    EXPECT_THROW(args.Get<int>(2), core::Error);
    EXPECT_THROW(args.Get<std::string>(6), core::Error);
    EXPECT_THROW(args.Get<core::DateTime>(3), core::Error);
    EXPECT_THROW(args.Get<engine::Ref<toolkit::Panel>>(5), core::Error);
}

}  // namespace
