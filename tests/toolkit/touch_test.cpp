/*
 * Follows pointer events from the screen to the handlers of the objects beneath them. Probes on a
 * full-size Field and on a Card above it write each event they receive to one shared list, and the
 * tests compare that list in order. Others ask which object is on top at a point, or whether an
 * object can be seen and touched. Tests choose positions in layout units, but the camera and the
 * drag events use screen pixels, of which there is one for two units.
 */
#include "engine/templates/schema.h"
#include "tests/toolkit/ui_test_base.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

// Shared by all probes, because the layout creates them and the order between objects matters.
std::vector<std::string> heard;

struct TouchProbe : Component {
    void Note(std::string_view what) {
        // Reads the current touch while the event is being handled, so that each entry carries the
        // finger that caused it.
        heard.push_back(fmt::format("{} {} #{}", object().name, what, CurrentTouch().id));
    }
    void OnPress(bool down) { Note(down ? "down" : "up"); }
    void OnClick() { Note("click"); }
    void OnDoubleClick() { Note("double"); }
    void OnDragStart() { Note("start"); }
    void OnDrag(Vec2 delta) { Note(fmt::format("drag {:.0f}", delta.x)); }
    void OnDragEnd() { Note("end"); }
    void OnDragOver(Ref<Object> dragged) { Note("over " + dragged->name); }
    void OnDragOut(Ref<Object> dragged) { Note("out " + dragged->name); }
    void OnDrop(Ref<Object> dragged) { Note("drop " + dragged->name); }

    static void Describe(Schema<TouchProbe>& schema) {
        HANDLERS(OnPress, OnClick, OnDoubleClick, OnDragStart, OnDrag, OnDragEnd, OnDragOver,
                 OnDragOut, OnDrop);
    }
};
// Lets the layouts below name the probe as a key.
REGISTER_COMPONENT(TouchProbe);

struct Touches : UiTest {
    Touches() {
        // The list outlives a test, so what the last one left behind is dropped before anything is
        // shown.
        heard.clear();
        Show(R"(
children:
  - {name: Field, widget: [1080, 1920], touch_box: , TouchProbe: }
  - {name: Card, widget: 200, touch_box: , TouchProbe: })");
    }

    // Empties the list as it returns it, so a second call gives only what came since the first.
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static std::string TopAt(Vec2 position) {
        const Object* top = EventCamera::Current()->TopObjectAt(ToScreen(position));
        return top ? top->name : "";
    }
};

TEST_F(Touches, ReleaseComesBeforeClickAndDrop) {
    TapAt({0, 0});
    TapAt({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("Card down #0", "Card up #0", "Card click #0", "Card down #0",
                                     "Card up #0", "Card click #0", "Card double #0"));
    // A single move takes the finger off the Card, whose edge is at 100. Leaving and entering are
    // reported before the drag itself, and its 300 units arrive as 150 pixels.
    Drag({0, 0}, {300, 0}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Card down #0", "Card start #0", "Card out Card #0",
                                     "Field over Card #0", "Card drag 150 #0", "Card end #0",
                                     "Card up #0", "Field drop Card #0"));
}

TEST_F(Touches, ADragThatEndsWhereItBeganIsNeitherDropNorClick) {
    // Both ends lie within the Card, which reaches from -100 to 100, so nothing is left, entered
    // or dropped on.
    Drag({-80, 0}, {80, 0}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Card down #0", "Card start #0", "Card drag 80 #0",
                                     "Card end #0", "Card up #0"));
}

TEST_F(Touches, FingersAreFollowedApartAndOutliveWhatTheyPress) {
    Pointer(Action::Down, {0, 0}, 1);
    Pointer(Action::Down, {300, 0}, 2);
    Pointer(Action::Up, {300, 0}, 2);
    // Finger 1 still holds the Card when it goes. Its later move and release reach nobody, not
    // even the Field now beneath it.
    engine::World::Find("Card")->Destroy();
    RunFrames();
    Pointer(Action::Move, {400, 0}, 1);
    Pointer(Action::Up, {400, 0}, 1);
    EXPECT_THAT(Heard(),
                ElementsAre("Card down #1", "Field down #2", "Field up #2", "Field click #2"));
}

TEST_F(Touches, TheMaskBlocksLayersAndAClickThatItOvertakes) {
    Pointer(Action::Down, {0, 0});
    // Blocks every layer while the finger is down: the Card still hears the release that belongs
    // to its press, but no click, and the next tap finds nothing.
    EventCamera::Current()->event_mask = 0;
    Pointer(Action::Up, {0, 0});
    TapAt({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("Card down #0", "Card up #0"));
}

TEST_F(Touches, GoToWhatIsOnTopAndShows) {
    // The Field stays beneath these. Raised wins over its later sibling by depth, but only within
    // 50 of its middle. Faint can still be touched, whereas alpha 0 takes Clear and its child out.
    // The point (90, -210) is 127 from the middle of Disc, outside its radius of 100, and Flat has
    // no size left. Clipped can be touched only within the 100 that its panel shows.
    Show(R"(
children:
  - {name: Raised, at: [0, 300], widget: {size: 100, depth: 1}, touch_box: }
  - {name: Later, at: [0, 300], widget: 200, touch_box: }
  - {name: Faint, at: [0, 600], widget: {size: 100, alpha: 0.01}, touch_box: }
  - {name: Clear, at: [0, 600], widget: {alpha: 0}, children: [{name: Inside, touch_box: 300}]}
  - {name: Disc, at: [0, -300], touch_circle: 100}
  - {name: Flat, at: [0, -300], scale: 0, touch_box: 500}
  - {at: [0, -600], panel: {clip_size: 100}, children: [{name: Clipped, touch_box: 400}]})");
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 300}, "Raised"},   {{80, 300}, "Later"},   {{0, 600}, "Faint"},
        {{100, 600}, "Field"},  {{90, -300}, "Disc"},   {{90, -210}, "Field"},
        {{0, -600}, "Clipped"}, {{100, -600}, "Field"}, {{0, -300}, "Disc"}};
    for (const auto& [position, name] : cases) EXPECT_EQ(TopAt(position), name);
}

TEST_F(Touches, HonourALetterboxedViewport) {
    // The view now fills the middle half of the width and the upper half of the height. Its middle
    // is at (0, 480) and the Card reaches 50 to each side of it; a point below the view hits
    // nothing.
    EventCamera::Current()->GetCamera().viewport = {0.25f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(TopAt({40, 480}), "Card");
    EXPECT_EQ(TopAt({60, 480}), "Field");
    EXPECT_EQ(TopAt({0, -10}), "");
}

TEST_F(Touches, TheQueryTellsHiddenFromCovered) {
    Object& card = *engine::World::Find("Card");
    EXPECT_EQ(Locate(card).touch_point, ToScreen({0, 0}));
    EXPECT_NEAR(Locate(card).area.Size().x, 100, 0.01f);

    Object& dialog = Show("{name: Dialog, panel: 20, touch_box: }");
    // Covered is not hidden: the Card still counts as visible, but has no point to touch, and the
    // query names what lies above it.
    EXPECT_TRUE(Locate(card).visible);
    EXPECT_FALSE(Locate(card).touch_point);
    EXPECT_EQ(Locate(card).covered_by, &dialog);

    // At 700 the Card's near edge is at 600, beyond the 540 that half the screen's width holds.
    card.SetLocalPosition({700, 0, 0});
    EXPECT_FALSE(Locate(card).visible);
}

TEST_F(Touches, ShiftingEveryPanelOfAWindowKeepsTheNestedOnesAbove) {
    Object& window = Show("{panel: 0, children: [{name: Nested, panel: }]}");
    for (const int shift : {20, -20}) {
        for (Panel* panel : window.GetAllInChildren<Panel>())
            panel->SetDepth(panel->Depth() + shift);
        // The window's own panel is among those shifted. If the nested one also moved along with
        // its parent, it would be shifted twice and end up 21 above instead of 1.
        EXPECT_EQ(Named<Panel>("Nested").Depth(), window.Get<Panel>()->Depth() + 1);
    }
}

}  // namespace
}  // namespace toolkit
