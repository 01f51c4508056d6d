// The developer tools, which a developer service state switches on and a live one leaves out.
#include "app/developer/log_viewer.h"
#include "engine/objects/world.h"
#include "tests/journeys/developer_controls.h"
#include "tests/journeys/journey.h"
#include "toolkit/controls/button.h"
#include "toolkit/layout/scroll_view.h"
#include "toolkit/query.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The service state is chosen by the constructor, so a derived fixture can run the same set-up
// without the developer tools. Tests that name none get "stage".
class Developer : public Journey {
protected:
    explicit Developer(const char* state = "stage")
        : Journey({.settings = {{"sandbox.search_ms", "50"}, {"sandbox.service_state", state}}}) {}

    // Follows the viewer's instance without a check, so call it where the viewer is known to
    // exist; in the live state there is none.
    static toolkit::ScrollView& LogView() {
        return *TEMP_LogViewer::Instance()->object().GetInChildren<toolkit::ScrollView>();
    }
};

struct LiveDeveloper : Developer {
    LiveDeveloper() : Developer("live") {}
};

class VeteranDeveloper : public Journey {
protected:
    VeteranDeveloper()
        : Journey({.preset = "veteran", .settings = {{"sandbox.service_state", "stage"}}}) {}
};

TEST_F(Developer, TheLogViewerShowsTheNewestLinesScrollsAndHidesAndShowsAgain) {
    EnterLobby();
    ASSERT_TRUE(TEMP_LogViewer::Instance());
    EXPECT_FALSE(IsVisible("LogViewer/Lines"));

    Tap("LogViewer/LogButton");
    WaitFor("LogViewer/Lines");
    const std::string line = "[Developer] : the newest line";
    core::LogInfo("{}", line);
    RunFor(0.5);
    EXPECT_THAT(Texts("LogViewer"), Contains(line));
    EXPECT_FALSE(Sees("[TextNotFound]"));
    // A progress of 1 is the end of the list, where the newest line stands: the view has followed
    // the new line without a drag.
    EXPECT_EQ(LogView().Progress(), 1);
    Capture("shown");

    // Scrolled back to older lines, the view stays there as new ones come.
    Drag(PointAt({0, 200}), PointAt({0, -300}));
    RunFor(1);
    EXPECT_LT(LogView().Progress(), 0.9);
    EXPECT_THAT(Texts("LogViewer"), Not(Contains(line)));
    core::LogInfo("[Developer] : a later line");
    RunFor(0.5);
    EXPECT_LT(LogView().Progress(), 0.9);
    Capture("scrolled");

    Tap("LogViewer/LogButton");
    RunFor(0.2);
    EXPECT_FALSE(IsVisible("LogViewer/Lines"));
    // Asks for more than looks: lines that were hidden but still took touches would leave the shop
    // button out of reach.
    EXPECT_TRUE(CanTouch("LH_Main/bt_Shop"));
    Capture("hidden");
    Tap("LogViewer/LogButton");
    WaitFor("LogViewer/Lines");
    EXPECT_TRUE(IsVisible("LogViewer/LogButton"));
}

TEST_F(Developer, ATapShowsACutLineWholeAndAnotherCutsItAgain) {
    EnterLobby();
    Tap("LogViewer/LogButton");
    WaitFor("LogViewer/Lines");
    // The opening words take 40 letters, so the line has 640. Cut at 240, it keeps those 40 and
    // 200 of the w's.
    const std::string line = "[Developer] : a line of a whole message " + std::string(600, 'w');
    core::LogInfo("{}", line);
    RunFor(0.5);
    // The first 240 letters, and the mark that says that there is more.
    const std::string cut = line.substr(0, 240) + " …";
    EXPECT_THAT(Texts("LogViewer"), Contains(cut));

    // TapText matches a label's whole text, so the line is found by its cut form here and, once it
    // has opened, by its full form below.
    TapText(cut);
    RunFor(0.5);
    EXPECT_THAT(Texts("LogViewer"), Contains(line));
    Capture("whole");
    TapText(line);
    RunFor(0.5);
    EXPECT_THAT(Texts("LogViewer"), Contains(cut));
}

TEST_F(VeteranDeveloper, TheDeveloperControlsLieOverNoButtonOfTheMainScreens) {
    EnterLobby();
    // An empty list of covered controls proves something only if the developer controls and the
    // lobby's buttons are there, so their presence is asserted first.
    ASSERT_TRUE(IsVisible("LogViewer/LogButton"));
    ASSERT_TRUE(IsVisible("LH_Main/bt_MonthlyPkg"));
    RunFor(1);
    Capture("lobby");
    ASSERT_TRUE(IsVisible("DeveloperOverlay/go_LobbyBtn"));
    EXPECT_THAT(ControlsUnderDeveloperControls(), IsEmpty()) << "the home screen";

    // Each pair is a button of the lobby and the window that it opens. Back must close a window
    // before the next button is tapped, since every round starts from the lobby.
    for (const auto& [button, window] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LH_Main/bt_Deck", "LH_Deck"},
             {"LH_Main/bt_Shop", "LH_Shop"},
             {"LH_Main/Friends", "LH_Friend"},
             {"LH_Main/bt_PVP", "LH_PVP"},
             {"LH_Main/bt_Mission", "LH_ChapterSelect"},
             {"LH_Main/Warehouse", "LH_Warehouse"},
             {"NP_Top/Mail", "LH_Mail"},
             {"NP_Top/Achievements", "LH_Achieve"},
             {"NP_Top/Chat", "LH_Chat"},
             {"NP_Top/Settings", "LH_Setting"},
         }) {
        Tap(button);
        WaitFor(window);
        RunFor(1);
        EXPECT_THAT(ControlsUnderDeveloperControls(), IsEmpty()) << window;
        Press(engine::Key::Back);
        WaitUntilGone(window);
    }
}

TEST_F(LiveDeveloper, TheLiveGameHasNoLogViewer) {
    EnterLobby();
    EXPECT_FALSE(TEMP_LogViewer::Instance());
    EXPECT_FALSE(IsVisible("LogViewer/LogButton"));
    Capture("lobby");
}

}  // namespace
