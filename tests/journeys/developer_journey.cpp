// The developer tools, which a developer service state switches on and a live one leaves out.
#include "app/developer/log_viewer.h"
#include "tests/journeys/journey.h"
#include "toolkit/layout/scroll_view.h"

namespace {

using testing::Contains;
using testing::Not;

class Developer : public Journey {
protected:
    explicit Developer(const char* state = "stage")
        : Journey({.settings = {{"sandbox.search_ms", "50"}, {"sandbox.service_state", state}}}) {}

    static toolkit::ScrollView& LogView() {
        return *TEMP_LogViewer::Instance()->object().GetInChildren<toolkit::ScrollView>();
    }
};

struct LiveDeveloper : Developer {
    LiveDeveloper() : Developer("live") {}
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
    EXPECT_TRUE(CanTouch("LH_Main/bt_Shop"));
    Capture("hidden");
    Tap("LogViewer/LogButton");
    WaitFor("LogViewer/Lines");
    EXPECT_TRUE(IsVisible("LogViewer/LogButton"));
}

TEST_F(LiveDeveloper, TheLiveGameHasNoLogViewer) {
    EnterLobby();
    EXPECT_FALSE(TEMP_LogViewer::Instance());
    EXPECT_FALSE(IsVisible("LogViewer/LogButton"));
    Capture("lobby");
}

}  // namespace
