/*
 * Checks where grids, tables, anchors, scroll views and paged carousels put their objects. Each
 * test shows a small layout, changes it or drags it, and compares places in layout units, with y
 * growing upwards. Motion goes on after a gesture ends, so tests run kFramesToSettle frames before
 * they compare a resting place. The scrolling tests share a fixture whose rows are five times as
 * high as their view.
 */
#include "tests/toolkit/ui_test_base.h"

namespace toolkit {
namespace {

// Three seconds at 0.02 s a frame, enough for the coasting and springing tested here to end.
constexpr int kFramesToSettle = 150;

// Converts a world position to layout units and rounds it, so that places can be compared exactly.
// An object of that name must exist.
Vec2 PlaceOf(std::string_view name) {
    return glm::round(Vec2(engine::World::Find(name)->Position()) / Root::kScale);
}

using Arrangements = UiTest;

TEST_F(Arrangements, AGridSkipsInactiveChildrenAndSortsWithoutReorderingThem) {
    Object& object = Show(R"(
grid: {cell: [100, 50], columns: 2, pivot: Top}
children: [{name: A}, {name: B, active: false}, {name: C}, {name: D}])");
    // B takes no cell, so C is second in the first row and D begins the next one, 50 lower.
    EXPECT_EQ(PlaceOf("C"), Vec2(50, 0));
    EXPECT_EQ(PlaceOf("D"), Vec2(-50, -50));

    // The operands are swapped, which sorts by falling name: D, C, A.
    object.Get<Grid>()->compare = [](Object& a, Object& b) { return b.name.compare(a.name); };
    object.Get<Grid>()->Reposition();
    EXPECT_EQ(PlaceOf("D"), Vec2(-50, 0));
    EXPECT_EQ(object.Child(0)->name, "A");

    // Keys made once an item: D and A tie, and keep their sibling order.
    object.Get<Grid>()->sort_key = [](Object& item) {
        // The comparison set above is still there but has no say once there are keys; it would put
        // D before A.
        return std::vector<int>{item.name == "C" ? 0 : 1};
    };
    object.Get<Grid>()->Reposition();
    EXPECT_EQ(PlaceOf("C"), Vec2(-50, 0));
    EXPECT_EQ(PlaceOf("A"), Vec2(50, 0));
    EXPECT_EQ(PlaceOf("D"), Vec2(-50, -50));
}

TEST_F(Arrangements, ATableStacksItemsByTheirBoundsAfterNestedGridsHaveLaidOut) {
    Show(R"(
table: {gap: 10}
children:
  - {grid: {cell: 100}, children: [{name: "Cell${number}", repeat: 2, widget: 100}]}
  - {widget: 500, active: false}
  - {name: Last, widget: {size: [300, 40], pivot: BottomLeft}})");
    // Two cells of 100 reach down to -200. After the gap of 10 and its own height of 40, the
    // bottom left corner of Last is at -250; the inactive widget of 500 takes no room.
    EXPECT_EQ(PlaceOf("Cell2"), Vec2(0, -150));
    EXPECT_EQ(PlaceOf("Last"), Vec2(-150, -250));
}

TEST_F(Arrangements, AnchorsFollowAWidgetThatGrows) {
    Object& box = Show(R"(
widget: 100
children:
  - {name: Corner, anchor: {side: TopRight, offset: [-5, 0]}}
  - {name: Inner, widget: , anchor: {stretch: 10}})");
    box.Get<Widget>()->SetWidth(400);
    RunFrames();
    // The right edge is now at 200, less the offset of 5. Inner loses 10 on each side: 400 - 20
    // and 100 - 20.
    EXPECT_EQ(PlaceOf("Corner"), Vec2(195, 50));
    EXPECT_EQ(Named<Widget>("Inner").Size(), Vec2(380, 80));
}

// Twenty rows of 100 in a view of 400 leave 1600 to scroll. The view spans 200 to -200, so Row1
// rests at 150 at the start and Row20 at -150 at the end. The members are initialised in the order
// they are declared: root must come before view, which is looked up in the layout that root shows.
struct Scrolling : UiTest {
    Object& root = Show(R"(
children:
  - name: List
    scroll_view: {size: [400, 400], scroll_bar: Bar}
    children:
      - name: Rows
        grid: {cell: 100}
        children: [{name: "Row${number}", repeat: 20, widget: [300, 100], button: }]
  - {name: Bar, at: [300, 0], widget: [40, 400], scroll_bar: , children: [{name: Handle, sprite: solid}]})");
    ScrollView& view = Named<ScrollView>("List");

    static float FirstRow() { return PlaceOf("Row1").y; }
};

TEST_F(Scrolling, ADragOnARowScrollsWithoutClickingItAndAFlickCoasts) {
    bool clicked = false;
    Named<Button>("Row4").on_click = [&] { clicked = true; };
    EXPECT_EQ(FirstRow(), 150);
    // With the last argument the drag ends without speed, and the rows stay exactly 200 further
    // on.
    Drag({0, -150}, {0, 50}, 10, 30);
    RunFrames(kFramesToSettle);
    EXPECT_EQ(FirstRow(), 350);
    EXPECT_FALSE(clicked);
    EXPECT_NEAR(view.GetPanel().WorldCenter().y, 0, 1e-5f);

    // The rows end at 150, so this drag starts beside them. It is released while moving: 350 + 200
    // is 550, and the rest up to 700 and beyond is coasting.
    Drag({180, -150}, {180, 50}, 10);
    RunFrames(kFramesToSettle);
    EXPECT_GT(FirstRow(), 700);
}

TEST_F(Scrolling, SpringsBackFromBeyondEitherEndAndWhenTheContentShrinks) {
    Drag({0, 150}, {0, -150});
    EXPECT_LT(FirstRow(), 100);
    RunFrames(kFramesToSettle);
    EXPECT_EQ(FirstRow(), 150);

    Send(engine::WheelEvent{ToScreen({0, 0}), -50});
    RunFrames(kFramesToSettle);
    EXPECT_EQ(PlaceOf("Row20").y, -150);

    // Two rows are left, shorter than the view, so the list must return to its start although it
    // stood at its end.
    for (int i = 2; i < 20; ++i) root.Find("Rows")->Child(i)->SetActive(false);
    RunFrames(kFramesToSettle);
    EXPECT_EQ(FirstRow(), 150);
}

TEST_F(Scrolling, AResetCoversRowsThatAreLaidOutAfterIt) {
    // Moves away from the start first, so that the reset has something to undo.
    view.SetProgress(1);
    view.ResetPosition();
    Named<Grid>("Rows").pivot = Pivot::Center;
    // The rows move after the reset was asked for, so a reset worked out at once from the old
    // bounds would miss them.
    Named<Grid>("Rows").Reposition();
    RunFrames();
    EXPECT_EQ(FirstRow(), 150);
}

TEST_F(Scrolling, TheBarFollowsAndDrivesTheView) {
    ScrollBar& bar = Named<ScrollBar>("Bar");
    // The share of the content that shows: 400 / 2000.
    EXPECT_FLOAT_EQ(bar.BarSize(), 0.2f);
    view.SetProgress(0.25f);
    RunFrames();
    EXPECT_NEAR(bar.Value(), 0.25f, 1e-4f);
    // The handle is 0.2 * 400 = 80 long and has 320 to travel. At 0.25 its middle is at 200 - 80 -
    // 40 = 80, where the drag takes hold; the drag goes past the end of the bar, and the view
    // stops at its last row.
    Drag({300, 80}, {300, -400});
    EXPECT_EQ(PlaceOf("Row20").y, -150);
}

TEST_F(Scrolling, AHandleOfAFixedLengthKeepsItWhileItDrivesTheViewAndWhenAllShows) {
    Named<ScrollBar>("Bar").SetHandleLength(300);
    Sprite& handle = Named<Sprite>("Handle");
    view.SetProgress(1);
    RunFrames();
    EXPECT_EQ(handle.Height(), 300);
    // A handle of 300 in a bar of 400 has 100 to travel, and its middle at the end is at -200 +
    // 150.
    EXPECT_EQ(PlaceOf("Handle").y, -50);
    Drag({300, -100}, {300, 100});
    EXPECT_EQ(FirstRow(), 150);

    for (int i = 1; i < 20; ++i) root.Find("Rows")->Child(i)->SetActive(false);
    RunFrames(kFramesToSettle);
    EXPECT_TRUE(handle.IsEnabled());
    EXPECT_EQ(handle.Height(), 300);
}

TEST_F(Scrolling, ADisabledForwarderKeepsARowFromScrolling) {
    // A row that already has a forwarder keeps it switched off; the drag is not passed on to the
    // list.
    root.Find("Row4")->Add<DragForwarder>().SetEnabled(false);
    Drag({0, -150}, {0, 50});
    EXPECT_EQ(FirstRow(), 150);
}

using Carousel = UiTest;

TEST_F(Carousel, AFlickOrTheWheelTurnsOnePageAndASlowDragFallsBack) {
    Object& object = Show(R"(
scroll_view: {size: 800, movement: Horizontal}
center_on_child:
children: [{name: "Page${number}", repeat: 4, step: [800, 0], widget: 700}])");
    std::vector<std::string> reports;
    object.Get<CenterOnChild>()->on_center = [&](Object& page) { reports.push_back(page.name); };
    object.Get<CenterOnChild>()->on_finished = [&] { reports.push_back("end"); };

    // Both drags cover less than half the page step of 800. This one ends without speed and falls
    // back to Page1, which is reported again; the next is quick and turns the page.
    Drag({100, 0}, {-100, 0}, 10, 30);
    RunFrames(kFramesToSettle);
    Drag({150, 0}, {-150, 0}, 2);
    RunFrames(kFramesToSettle);
    Send(engine::WheelEvent{ToScreen({0, 0}), -1});
    RunFrames(kFramesToSettle);
    EXPECT_THAT(reports, testing::ElementsAre("Page1", "end", "Page2", "end", "Page3", "end"));
    EXPECT_EQ(PlaceOf("Page3"), Vec2(0));

    // No frames are run before the check: the jump takes effect at once.
    object.Get<ScrollView>()->JumpTo(*object.Child(0));
    EXPECT_EQ(PlaceOf("Page1"), Vec2(0));
}

}  // namespace
}  // namespace toolkit
