// From launch to the lobby, and the ways in which that can fail.
#include "app/game_manager.h"
#include "app/options.h"
#include "app/scenes/lobby_scene.h"
#include "data/client/text_container.h"
#include "tests/journeys/journey.h"
#include "tests/sandbox/bot.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace {

using testing::ElementsAre;

// Drives the client from launch to the lobby against a sandbox server, then through failed
// downloads, a dead server, a second login, repeated restarts and a language change. A test
// launches or enters the lobby, waits for named widgets, and compares the server's request log or
// the visible popup with what is expected. Settings reach Journey through the constructor, so the
// derived fixtures at the end can change the version or the network before anything is launched.
// Failures are set up before the launch or tap that runs into them.
class Startup : public Journey {
protected:
    explicit Startup(std::map<std::string, std::string> settings = {})
        : Journey({.settings = std::move(settings)}) {}

    /// The files that the client asks for until it shows the touch screen.
    std::vector<std::string> DownloadsOf(const std::function<void()>& start) {
        // The log still holds the requests of earlier launches in the same test, so its length is
        // taken before `start` runs and that many names are cut from the front.
        const size_t before = sandbox.Requests().size();
        start();
        WaitFor("go_Screen");
        std::vector<std::string> names = sandbox.Requests();
        names.erase(names.begin(), names.begin() + before);
        // Messages such as C_G_LOGIN stand in the same log as files; dropping the prefix "C_"
        // leaves the files alone, in the order they were asked for.
        std::erase_if(names, [](const std::string& name) { return name.starts_with("C_"); });
        return names;
    }

    void WaitForFailure(NL_Simple::TYPE type) {
        WaitFor("NL_Simple");
        RunFor(0.5);
        EXPECT_EQ(NL_Simple::Instance()->openType, type);
        EXPECT_FALSE(Sees("[TextNotFound]"));
    }
};

TEST_F(Startup, AFirstStartDownloadsAndASecondDoesNot) {
    Launch();
    for (const char* splash : {"go_VantorCI", "go_OKWCI"}) {
        WaitFor(splash);
        RunFor(0.5);
        Capture(splash);
    }
    WaitFor("pb_LoadingGage");
    Capture("download");
    WaitFor("go_Screen");
    Capture("title");
    Tap("go_Screen");
    WaitFor("LoadingScreen/go_Common");
    RunFor(0.3);
    Capture("loading");
    WaitForLobby();
    Capture("home");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Pilot1", "1,000"}));
    EXPECT_THAT(sandbox.Requests("C_CHAT_PUB_CONNECT"), testing::SizeIs(1));
    EXPECT_THAT(sandbox.Requests("C_G_LOGIN"), testing::SizeIs(1));

    Quit();
    // The first run has already fetched the bundle. ElementsAre wants exactly these two names in
    // this order, so a repeated request for ccs.pak would fail here as a third entry.
    EXPECT_THAT(DownloadsOf([&] { Launch(); }), ElementsAre("Config.ccs", "HashTable.ccs"));
    EnterLobby();
}

TEST_F(Startup, AfterAFailedBundleTheRestartAsksOnlyForThatFile) {
    AllowError("ccs.pak");
    sandbox.FailNext("ccs.pak", "malformed");
    Launch();
    WaitForFailure(NL_Simple::FAIL_DOWNLOAD);
    Capture("failure");
    // No protocol message has gone out yet: the download has to succeed before the client starts
    // to log in.
    EXPECT_THAT(sandbox.Requests("C_"), testing::IsEmpty());
    // The failure was meant for one request only, so the retry gets a good bundle and reaches the
    // touch screen.
    EXPECT_THAT(DownloadsOf([&] { Tap("NL_Simple/OK"); }),
                ElementsAre("Config.ccs", "HashTable.ccs", "ccs.pak"));
}

TEST_F(Startup, EveryFailureShowsAPopupThatLeadsToAnotherTry) {
    for (const char* expected : {"[Config]", "HashTable]", "Decrypt"}) AllowError(expected);
    sandbox.Kill();
    Launch();
    WaitForFailure(NL_Simple::CONNECTION_CLOSED);
    Capture("no_server");

    sandbox.Start();
    // Each tap on OK closes the previous failure and starts the next try, so the next failure must
    // be set first. The first tap leaves the missing server and meets a bad Config.ccs; the second
    // leaves that and meets a bad HashTable.ccs.
    for (const char* file : {"Config.ccs", "HashTable.ccs"}) {
        sandbox.FailNext(file, "malformed");
        Tap("NL_Simple/OK");
        WaitForFailure(NL_Simple::FAIL_DOWNLOAD);
    }
    // The last popup is answered with Back instead of OK, which has to lead to another try as
    // well.
    Press(engine::Key::Back);
    EnterLobby();
}

TEST_F(Startup, EachRestartReachesTheLobbyAndLeavesNothingBehind) {
    EnterLobby();
    // The count is taken with the lobby open and compared at the same point after each restart, so
    // even one object left over shows.
    const int objects = engine::World::ObjectCount();
    for (int restart = 0; restart < 3; ++restart) {
        MeGM::RestartGame();
        EnterLobby();
        EXPECT_TRUE(IsVisible("LH_Main"));
        EXPECT_EQ(engine::World::ObjectCount(), objects);
    }
}

TEST_F(Startup, ALoginElsewhereEndsThisOneWithTheReasonAndARestart) {
    EnterLobby();
    const std::string me = sandbox.Received<C_G_LOGIN>().at(0).strPubID;
    {
        // The bot logs in under the player's own id, which closes the first connection. It lives
        // only in this block and is gone before the restart below.
        Bot elsewhere(sandbox, me);
        WaitForFailure(NL_Simple::CONNECTION_CLOSED);
    }
    WaitForText(CiTextContainer::GetErrorMsg(ErrorNum::OVERLAP_CONNECT_SVR));
    Capture("logged_in_elsewhere");
    Tap("NL_Simple/OK");
    EnterLobby();
    EXPECT_THAT(sandbox.Requests("C_G_LOGIN"), testing::SizeIs(3)) << "ours, the other's, ours";
}

TEST_F(Startup, ChangingTheLanguageReloadsTheLobby) {
    constexpr int kTextQuit = 200196;
    EnterLobby();
    const auto first_lobby = SH_Main::Instance();
    const std::string english = CiTextContainer::Get(kTextQuit);

    QD::OPTION::INFO::Language = "ko";
    QD::OPTION::ApplyLanguage();
    // The handle turns false once its lobby is destroyed. Without this wait, WaitForLobby could be
    // content with the old lobby, still in the old language.
    RunUntil("the first lobby to go", [&] { return !first_lobby; });
    WaitForLobby();
    Capture("korean");
    EXPECT_NE(CiTextContainer::Get(kTextQuit), english);
    EXPECT_TRUE(Sees("상점"));
}

struct OutdatedStartup : Startup {
    OutdatedStartup() : Startup({{"sandbox.live_version", "99.0.0"}}) {}
};

TEST_F(OutdatedStartup, GetsTheStorePrompt) {
    Launch();
    WaitFor("NL_YN");
    EXPECT_EQ(NL_YN::Instance()->openType, NL_YN::Q_MARKET_UPDATE);
    // The version is judged from Config.ccs alone, before the client asks for another file.
    EXPECT_THAT(sandbox.Requests(), ElementsAre("Config.ccs"));
}

struct MobileDataStartup : Startup {
    MobileDataStartup() : Startup({{"device.reachability", "carrier"}}) {}
};

TEST_F(MobileDataStartup, DownloadsOnlyWithConsent) {
    Launch();
    Tap("NL_YN/No");
    WaitForFailure(NL_Simple::RESOURCE_DOWNLOAD_ALERT);
    EXPECT_THAT(sandbox.Requests("ccs.pak"), testing::IsEmpty());
    // Declining is not final: closing the alert brings the question back, and Yes then lets the
    // download run.
    Tap("NL_Simple/OK");
    Tap("NL_YN/Yes");
    WaitFor("go_Screen");
}

}  // namespace
