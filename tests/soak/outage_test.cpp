// One side is killed, and started again: the game goes on, and what was saved is still there.
#include <signal.h>
#include <sys/resource.h>

#include "app/options.h"
#include "connection/battle_proxy.h"
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "engine/services/device.h"
#include "handlers/game_handlers.h"
#include "tests/soak/soak.h"
#include "ui/popups/simple_popup.h"

namespace {

using testing::SizeIs;

// Kills the server under a running client, or the client in the middle of a file write, and checks
// that play resumes with the saved state. The server tests choose a deck first and look for it
// after the outage, whether the link recovers or a popup sends the player back to the login. The
// client tests run each launch in a child process, so what passes from one launch to the next goes
// through files and the server. A size limit on files picks the moment of death.
class ServerOutage : public Soak {
protected:
    ServerOutage() {
        // What the links say of their failed tries.
        for (const char* line : {"Error: ", "OnReconnectResult"}) AllowError(line);
    }

    void EnterLobbyAndChooseDeck() {
        EnterLobby();
        Tap("LH_Main/bt_PVP");
        Tap("Deck2");
        // Deck2 is stored as 1, as decks count from 0. Without this wait a kill could come before
        // the save, and the later check of the deck would fail.
        RunUntil("the save", [&] { return sandbox.Stored().user.sMainDeck == 1; });
        Tap("LH_PVP/Close");
    }

    void RestartServer() {
        sandbox.Kill();
        // The client has to notice the loss before the server is back; otherwise a later wait for
        // an open link could be met by the old one.
        ASSERT_TRUE(Eventually([] { return !CiNetworkMgr::webClient->IsOpen(); }));
        sandbox.Start();
    }

    void WaitForTheNews() {
        Await("the popup", [&] { return CanTouch("NL_Simple/OK"); });
        EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::CONNECTION_CLOSED);
    }

    void ExpectToPlayOn() {
        WaitForLobby();
        EXPECT_EQ(NiStub_G2C::UserInfo->sMainDeck, 1);
        StartFirstStage();
        WaitForPlay();
    }
};

TEST_F(ServerOutage, AShortOneInTheLobbyIsBridged) {
    EnterLobbyAndChooseDeck();
    RestartServer();
    // On a loaded machine the server may come up only after the last try.
    Await("the link", [] { return CiNetworkMgr::webClient->IsOpen() || NL_Simple::IfActive(); });
    // Both outcomes are accepted: a link that recovered by itself, or a popup whose OK leads back
    // to the login.
    if (NL_Simple::IfActive()) {
        Tap("NL_Simple/OK");
        LogIn();
    }
    ExpectToPlayOn();
}

TEST_F(ServerOutage, ALongOneInTheLobbyEndsInARestart) {
    EnterLobbyAndChooseDeck();
    sandbox.Kill();
    Tap("LH_Main/bt_Shop");
    WaitForTheNews();
    // Started only after the popup, so that no retry can bridge the outage, but before OK, so that
    // the login finds a server.
    sandbox.Start();
    Tap("NL_Simple/OK");
    LogIn();
    ExpectToPlayOn();
}

TEST_F(ServerOutage, AStageWhoseResultNobodyTakesEndsInARestart) {
    EnterLobbyAndChooseDeck();
    StartFirstStage();
    WaitForPlay();
    RestartServer();
    Await("the pause", [&] { return CanTouch("DH_Pause") || NL_Simple::IfActive(); });
    // Reports the end of the stage directly instead of playing it out. The restarted server does
    // not know this stage, so the client gets the popup.
    NiProxy_C2PVP::Send_C_PVP_MATCH_END();
    WaitForTheNews();
    Tap("NL_Simple/OK");
    LogIn();
    ExpectToPlayOn();
}

TEST_F(ServerOutage, AMatchThatRanOnTheServerEndsInARestart) {
    EnterLobbyAndChooseDeck();
    Tap("LH_Main/bt_Challenge");
    Tap("LH_Challenge/lb_Title");
    Tap("LH_ChallengeInfo/Start");
    Tap("LH_Challenge/Battle");
    Tap("LoadingScreen/bt_Deck");
    Tap("LH_ChallengeDeckEdit/Ready");
    Await("the match", IsPlaying);
    RestartServer();
    WaitForTheNews();
    Tap("NL_Simple/OK");
    LogIn();
    ExpectToPlayOn();
}

TEST_F(ServerOutage, AMatchThatCannotBeJoinedEndsInAMessage) {
    EnterLobby();
    Tap("LH_Main/bt_PVP");
    const std::string refusal = std::to_string(ToInt(Protocol::ErrorNum::NOT_EXIST_GAME));
    for (const auto& [request, fault] :
         {std::pair<std::string, std::string>{"C_PVP_LOGIN_PVP", "cut"},
          {"C_PVP_LOGIN_PVP", refusal},
          {"C_PVP_MATCH_REG", refusal}}) {
        // A fault hits one request, so each round plans its own before tapping Match. The tap
        // after the loop meets none and must reach a match.
        sandbox.FailNext(request, fault);
        Tap("Match");
        Tap("NL_Simple/OK");
    }
    Tap("Match");
    Await("the match", IsPlaying);
}

/// Each run of the client is a child process. The suite's name makes it run first, while this
/// process has no threads yet and can fork.
class ClientDeathTest : public Soak {
protected:
    /// The process is killed in the middle of the first write that takes a file beyond that size.
    static void DieWritingPast(rlim_t bytes) {
        // The limit holds for each regular file the process writes, so a growing log could trigger
        // it first. /dev/null is a device and is exempt.
        core::LogToFile("/dev/null");
        // SIGXFSZ is what the system sends for a write past the limit. Turning it into SIGKILL
        // ends the process with no cleanup, and gives ExpectKilled the signal it looks for.
        signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    void ExpectKilled(const std::function<void()>& run) {
        EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
    }

    /// A child's failed expectations are lost, so `run` has to wait for what it expects.
    void ExpectToFinish(const std::function<void()>& run) {
        // The commas fix the order: errors logged while quitting are counted too, and the count
        // becomes the exit code, so 0 means none.
        EXPECT_EXIT((run(), Quit(), _exit(core::Count(log.Errors()))), testing::ExitedWithCode(0),
                    "");
    }

    static std::vector<std::string> FilesNamed(std::string_view part) {
        std::vector<std::string> files = core::FilesUnder(core::UserDataFolder());
        std::ranges::copy(core::FilesUnder(core::UserCacheFolder()), back_inserter(files));
        std::erase_if(files, [&](const std::string& file) { return !core::Contains(file, part); });
        return files;
    }

    // Leaves the exit button untapped, so that a caller can set a size limit before leaving the
    // match.
    void GiveUpAMatch() {
        Tap("Match");
        Await("the match", IsPlaying);
        RunFor(10);
        Press(engine::Key::Back);
        Tap("NL_YN/Yes");
        PointOf("DH_PVP/bt_Exit");
    }
};

TEST_F(ClientDeathTest, DuringADownload) {
    ExpectKilled([&] {
        Launch();
        WaitFor("pb_LoadingGage");
        DieWritingPast(16'000);
        // Not meant to be reached: it keeps the client running until a download passes 16,000
        // bytes.
        WaitFor("go_Screen");
    });
    // Each download in flight writes a partial file of its own; none is taken for a whole one.
    EXPECT_THAT(FilesNamed("/.partial"), testing::Not(testing::IsEmpty()));

    ExpectToFinish([&] {
        EnterLobby();
        StartFirstStage();
        WaitForPlay();
    });
    EXPECT_THAT(FilesNamed("/.partial"), SizeIs(0));
}

TEST_F(ClientDeathTest, DuringAnOptionWrite) {
    using namespace QD::OPTION::GAME;
    ExpectKilled([&] {
        EnterLobby();
        Tap("Settings");
        Tap("st_BGM");
        const auto journal = engine::Device::DataFolder() / "preferences.sqlite-wal";
        // SQLite appends whole frames to this journal, a 24-byte header and a page of at least 512
        // bytes, so 100 more bytes end inside the next frame. With 4096-byte pages, a journal of
        // 8272 bytes gives a limit of 8372, while the next frame would end at 12392.
        DieWritingPast(file_size(journal) + 100);
        Tap("st_SE");
    });
    ExpectToFinish([&] {
        EnterLobby();
        // The music switch was saved before the limit and holds; the torn write of the other is
        // dropped, so SE is still on.
        RunUntil("the options from before", [] { return !BGM && SE; });
        Tap("Settings");
        Tap("st_SE");
    });
    ExpectToFinish([&] {
        EnterLobby();
        RunUntil("both options", [] { return !BGM && !SE; });
    });
}

TEST_F(ClientDeathTest, DuringAReplayWrite) {
    ExpectKilled([&] {
        EnterLobby();
        Tap("LH_Main/bt_PVP");
        GiveUpAMatch();
        LeaveBy("DH_PVP/bt_Exit");
        GiveUpAMatch();
        DieWritingPast(1000);
        Tap("DH_PVP/bt_Exit");
        // The condition is never true, so the client runs on until the replay write kills it.
        Await("the end", [] { return false; });
    });
    EXPECT_THAT(FilesNamed("/.partial"), SizeIs(1));

    // The first match was left normally, so its replay is whole and must still play after the
    // second one was cut off.
    ExpectToFinish([&] {
        EnterLobby();
        Tap("LH_Main/bt_PVP");
        Tap("RecordTab");
        Tap("gr_Record/Watch");
        Tap("LH_ReplayInfo/Watch");
        WaitFor("go_RetryBtn", 200);
    });
    EXPECT_THAT(FilesNamed("/.partial"), SizeIs(0));
}

}  // namespace
