/*
 * Drives the game's manager through its static calls and checks what follows in popups, input,
 * timers, notifications, cached banners and the configuration download. The fixture builds the
 * manager from its template before each test; a test then sets some state, makes the call, and
 * runs frames or pumps the services until the effect can be seen. Much of that state is static,
 * such as the restart flag, the push options, the current service and the HTTP pace, so a value
 * set in one test lasts until something sets it again.
 */
#include "app/game_manager.h"

#include "app/config.h"
#include "app/constants.h"
#include "app/developer/transparent_ui.h"
#include "app/layers.h"
#include "app/patch/updater.h"
#include "core/settings.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/services/http.h"
#include "engine/services/services.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "platform/service_manager.h"
#include "tests/app/shell_test_base.h"
#include "tests/interop/node_server.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"
#include "tests/support/wait.h"
#include "toolkit/toolkit.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace {

using engine::Preferences;

// Counts the calls it receives. Its handler is listed in the schema because the test hands it to
// the manager by the name "Tick", not as a function.
struct Ticker : engine::Component {
    static void Describe(engine::Schema<Ticker>& schema) { HANDLERS(Tick); }
    void Tick() { ++ticks; }
    int ticks = 0;
};
REGISTER_COMPONENT(Ticker);

class GameManager : public ShellTest {
protected:
    // The restart flag is static, so it is cleared here: one left set would make the checks on it
    // pass or fail for the wrong reason.
    GameManager() {
        engine::Instantiate("shell/game_manager");
        MeGM::DarkCurtain()->Off();
        MeGM::bRestart = false;
    }

    // Posting only queues the key; the frame run after it is what lets the manager act on it, so
    // the result can be checked as soon as this returns.
    void PressBack() {
        engine::Input::Post(engine::KeyEvent{engine::Key::Back});
        RunFrames();
    }
};

// Three presses, each meeting one obstacle less. Under maintenance the wait overlay still holds
// the key back even after Hide, so the popup survives the first press. With maintenance off, the
// second press closes the popup and asks nothing yet. The third finds nothing open and brings up
// the question about quitting.
TEST_F(GameManager, TheBackKeyWaitsForOverlaysThenClosesAPopupThenAsksToQuit) {
    NL_Simple::Instance()->Show({NL_Simple::NONE, "Hello"});
    MeGM::ResponseWait()->SetMaintenance(true);
    MeGM::ResponseWait()->Show();
    MeGM::ResponseWait()->Hide();
    PressBack();
    EXPECT_TRUE(NL_Simple::IfActive());

    MeGM::ResponseWait()->SetMaintenance(false);
    MeGM::ResponseWait()->Hide();
    PressBack();
    EXPECT_FALSE(NL_Simple::IfActive() || NL_YN::IfActive() || MeGM::bRestart);
    PressBack();
    ASSERT_TRUE(NL_YN::IfActive());
    EXPECT_EQ(NL_YN::Instance()->openType, NL_YN::Q_QUIT_APPLICATION);
}

TEST_F(GameManager, OnlyClosingAFailureRestarts) {
    const auto restarts = [](NIWindow& popup, const Args& args) {
        popup.Show(args);
        popup.Escape();
        EXPECT_FALSE(popup.IsShown());
        // Reads the flag and clears it in one step, so that a popup that restarts doesn't colour
        // the result of the next case.
        return std::exchange(MeGM::bRestart, false);
    };
    EXPECT_FALSE(restarts(*NL_Simple::Instance(), {NL_Simple::SYSTEM, "text"}));
    EXPECT_TRUE(restarts(*NL_Simple::Instance(), {NL_Simple::WRONG_VERSION}));
    EXPECT_TRUE(restarts(*NL_Simple::Instance(), {NL_Simple::RESOURCE_DOWNLOAD_ALERT}));
    EXPECT_FALSE(restarts(*NL_OK::Instance(), {NL_OK::MATCH_DROP}));
    EXPECT_TRUE(restarts(*NL_OK::Instance(), {NL_OK::PACKET_ERROR, "text"}));
}

// A blocked interface has an empty event mask, under which the popup itself could not be pressed.
// Showing it has to bring back all three interface layers, with no call here that lifts the block.
TEST_F(GameManager, ALostConnectionsPopupLiftsTheInputBlock) {
    MeGM::SetInputBlockAll(true);
    EXPECT_EQ(MeGM::Instance()->uiCam->event_mask, 0u);
    NL_Simple::Instance()->Show({NL_Simple::CONNECTION_CLOSED, "text"});
    EXPECT_EQ(MeGM::Instance()->uiCam->event_mask, engine::MaskOf(engine::kUiLayer) |
                                                       engine::MaskOf(QD::kSystemUiLayer) |
                                                       engine::MaskOf(QD::kTutorialUiLayer));
}

TEST_F(GameManager, AGlobalUpdateIsRegisteredOnceAndRunsWhileItsObjectIsInactive) {
    Ticker& ticker = *Build("{active: false, Ticker: {}}").Get<Ticker>();
    RunFrames();
    for (int again = 0; again < 2; ++again) MeGM::SetGlobalUpdate({ticker, "Tick"}, true);
    // One frame that lasts 3.5 fixed steps holds three whole ones, so the count is 3; had the
    // second registration been added to the first, it would be 6. The five frames after the
    // removal must add nothing.
    RunFrames(1, 3.5 * engine::Time::kFixedStep);
    MeGM::SetGlobalUpdate({ticker, "Tick"}, false);
    RunFrames(5);
    EXPECT_EQ(ticker.ticks, 3);
}

TEST_F(GameManager, ArmingAnAlarmAgainReplacesIt) {
    std::string fired;
    MeGM::SetAlarmTimer(
        1, [&] { fired += "old"; }, 100, false);
    MeGM::SetAlarmTimer(
        1, [&] { fired += "new"; }, 100, false);
    MeGM::SetAlarmTimer(
        2, [&] { fired += "stopped"; }, 100, false);
    // An empty callback disarms the alarm with that id. Nothing fires until the services are
    // pumped, so both the replacement and the removal come in time.
    MeGM::SetAlarmTimer(2, nullptr, 0, false);
    clock.AdvanceSeconds(1);
    engine::PumpServices();
    EXPECT_EQ(fired, "new");
}

TEST_F(GameManager, NotificationsRespectThePastAndTheNight) {
    // Tomorrow's date puts each hour in the future whatever the time is now, so only the night
    // rule can refuse it. Day runs from 8 inclusive to 21 exclusive: 7.99 is 7:59:24 and refused,
    // 20.99 is 20:59:24 and allowed.
    const core::DateTime tomorrow = core::Clock::Now().Date().AddDays(1);
    for (const auto& [hour, by_day] :
         {std::pair(7.99, false), {8, true}, {20.99, true}, {21, false}}) {
        QD::OPTION::PUSH::NightAlarm = false;
        EXPECT_EQ(MeGM::IsRegistLocalPush(tomorrow.AddHours(hour)), by_day) << hour;
        QD::OPTION::PUSH::NightAlarm = true;
        EXPECT_TRUE(MeGM::IsRegistLocalPush(tomorrow.AddHours(hour))) << hour;
    }
    // Night alarms are still on from the last pass of the loop, so this refusal comes from the
    // time alone.
    EXPECT_FALSE(MeGM::IsRegistLocalPush(core::Clock::Now()));
}

TEST_F(GameManager, APauseSchedulesNotificationsUnderTheIdsOfTheirPositions) {
    const core::DateTime soon = core::Clock::Now().AddHours(1);
    SDKManager::Instance()->isGetUserInfo = true;
    NiStub_G2C::tEnergyFull = soon;
    // The first entry is already past and is skipped, yet the second keeps the id of its own
    // place: 103, not 102. With rewards off neither is scheduled, and only the energy's 101
    // remains.
    NiStub_G2C::tFreeCubeList = {soon.AddHours(-2), soon};
    const auto scheduled_on_pause = [&](bool rewards) {
        QD::OPTION::PUSH::Reward = rewards;
        // Without this, the ids logged by the first pause would be found again after the second.
        log.Clear();
        engine::World::NotifyPause(true);
        RunFrames();
        std::vector<int> ids;
        for (int id = 101; id <= 105; ++id) {
            if (log.Contains(fmt::format("SetLocalPush. id :{}", id))) ids.push_back(id);
        }
        return ids;
    };
    EXPECT_THAT(scheduled_on_pause(true), testing::ElementsAre(101, 103));
    EXPECT_THAT(scheduled_on_pause(false), testing::ElementsAre(101));
}

TEST_F(GameManager, AFailedLanguageChangeUnblocksTheInterface) {
    QD::CONST::ResourcePath = "no such address";
    // The second attempt shows that a failure leaves the manager able to block, fail and unblock
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        MeGM::ChangeLanguage();
        EXPECT_TRUE(MeGM::IsBlocked());
        EXPECT_TRUE(Eventually([&] {
            engine::PumpServices();
            RunFrames();
            return !MeGM::IsBlocked();
        }));
    }
    EXPECT_TRUE(log.Contains("the texts cannot be loaded"));
    log.Clear();
}

TEST_F(GameManager, BannersComeFromTheCacheUntilAMonthHasPassed) {
    const std::filesystem::path file = QD::CONST::BannerDataPath() / "event.png";
    // The bytes are JPEG under a .png name, so the picture appears only if the format is told from
    // the content.
    ASSERT_TRUE(core::WriteFileAtomically(file, engine::Image({24, 8}).EncodeJpeg()));
    auto& picture = engine::Object::Create("Banner").Add<toolkit::Picture>();
    // Neither address ends in a usable file name, so the routine must end at once and leave the
    // picture empty.
    for (const char* url : {"http://host/a/", "http://host/.."}) {
        EXPECT_FALSE(picture.StartRoutine(MeGM::SetBannerTexture(url, picture)).IsRunning());
        EXPECT_FALSE(picture.GetTexture());
    }
    picture.StartRoutine(MeGM::SetBannerTexture("http://host/a/event.png", picture));
    EXPECT_EQ(picture.Size(), engine::Vec2(24, 8));

    // A month has 28 to 31 days, so 27 and 32 fall on either side of any of them. The kept case
    // comes first, since the other deletes the file along with its saved time.
    for (const auto& [days_ago, kept] : {std::pair(27, true), {32, false}}) {
        Preferences::SetString("BannerSaveTime", core::Clock::Now().AddDays(-days_ago).ToString());
        MeGM::CheckDeleteBannerTexture();
        EXPECT_EQ(std::filesystem::exists(file), kept);
        EXPECT_EQ(Preferences::Has("BannerSaveTime"), kept);
    }
}

TEST_F(GameManager, BannersKeepNoMoreThanTheirBoundTogether) {
    // Eight banners as large as a picture may be, which took 2.7 s and 576 MB when each was
    // decoded and kept within a budget of its own.
    const std::filesystem::path folder = QD::CONST::BannerDataPath();
    const engine::Image large(glm::ivec2(engine::Image::kLargestSide),
                              glm::u8vec4(40, 60, 90, 255));
    ASSERT_TRUE(large.SavePng(folder / "large_0.png"));
    for (int i = 1; i < 8; ++i)
        std::filesystem::copy_file(folder / "large_0.png", folder / fmt::format("large_{}.png", i));
    std::vector<toolkit::Picture*> banners;
    for (int i = 0; i < 8; ++i)
        banners.push_back(&engine::Object::Create("Banner").Add<toolkit::Picture>());
    const auto show = [&](int i) {
        banners[i]->StartRoutine(
            MeGM::SetBannerTexture(fmt::format("http://host/b/large_{}.png", i), *banners[i]));
    };

    const int64_t before = PeakMemory();
    const auto time = CpuTimeOf([&] {
        for (int i = 0; i < 8; ++i) show(i);
    });
    EXPECT_LT(time, std::chrono::milliseconds(1500));
    EXPECT_LT(PeakMemory() - before, int64_t{256} << 20);
    EXPECT_TRUE(banners[0]->GetTexture());
    // One picture of the largest size fills the whole share of 64 MiB, so the first banner keeps
    // its texture and the other seven stay empty.
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(banners[i]->GetTexture()) << i;
    EXPECT_LE(engine::KeptShare::Kept(engine::KeptKind::Banners),
              engine::KeptShare::Most(engine::KeptKind::Banners));
    EXPECT_TRUE(log.Contains("the banners keep 64 of the 64 MiB"));

    // A banner given back makes room for the next.
    banners[0]->SetTexture(nullptr);
    show(7);
    EXPECT_TRUE(banners[7]->GetTexture());
}

TEST_F(GameManager, GivesUpAConfigurationThatTricklesWithoutALengthInAMinute) {
    // The usual pace, 64 times as quick, which a trickle falls behind within a second.
    static constexpr int kQuicker = 64;
    // Swaps the global pace and puts it back in its destructor, so that it is restored even when
    // an ASSERT leaves the test early. The lead is divided and the rate multiplied by the same 64,
    // which brings a minute down to about 0.94 s.
    const struct QuickPace {
        QuickPace()
            : usual(std::exchange(engine::HttpRequest::pace,
                                  {.lead = engine::HttpPace{}.lead / kQuicker,
                                   .slowest_rate = engine::HttpPace{}.slowest_rate * kQuicker})) {}
        ~QuickPace() { engine::HttpRequest::pace = usual; }
        engine::HttpPace usual;
    } quick_pace;
    NodeServer host("http_server.js", {"the secret"});
    core::Settings::Current().Set("content.host", host.Url());

    const auto started = std::chrono::steady_clock::now();
    auto& updater = *CiUpdater::Instance();
    const auto routine = updater.StartRoutine(updater.GetConfig());
    ASSERT_TRUE(Eventually([&] {
        RunFrames();
        return !routine.IsRunning();
    }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_TRUE(NL_Simple::IfActive());
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::CONNECTION_CLOSED);
    EXPECT_EQ(QD::Config::CurrentServiceState->state(), QD::Config::State::ERROR);
    EXPECT_TRUE(log.Contains("[Config][Error]"));
    log.Clear();
}

TEST_F(GameManager, TheInterfaceTurnsTransparentOnlyInDeveloperMode) {
    const auto& panel = *NL_OK::Instance()->object().Get<toolkit::Panel>();
    const auto alpha_after_click = [&](const QD::Config& service) {
        // The pointer stays set after the test ends, so only configurations that outlive it may be
        // passed.
        QD::Config::CurrentServiceState = &service;
        TEMP_TransparentUI::Instance()->OnClick_Transparent();
        return panel.Alpha();
    };
    // The order matters: two clicks on the stage service turn the panel clear and opaque again, so
    // the live service starts from 1, where a click that still worked would give 0.
    EXPECT_EQ(alpha_after_click(QD::Config::ServiceState_Stage), 0);
    EXPECT_EQ(alpha_after_click(QD::Config::ServiceState_Stage), 1);
    EXPECT_EQ(alpha_after_click(QD::Config::ServiceState_Live), 1);
}

}  // namespace
