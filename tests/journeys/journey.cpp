/*
 * Runs the whole game in the test's own process against a sandbox, and lets a test act on it by
 * widget names, texts and points. Taps, waits and launches go through RunFrames, which steps the
 * game's clock by a fixed amount, runs a frame and then holds still while a server owes an answer.
 * RunUntil repeats that until a condition holds, or gives up with an exception. With two players,
 * a second process borrows the first one's sandbox, and both keep to real time and wait for each
 * other at named points.
 */
#include "tests/journeys/journey.h"

#include <chrono>

#include "app/game_manager.h"
#include "app/scenes/entry_scene.h"
#include "app/scenes/lobby_scene.h"
#include "battle/room/battle_creator.h"
#include "battle_fx/effect_player.h"
#include "connection/battle_link.h"
#include "connection/network_manager.h"
#include "core/clock.h"
#include "core/parse.h"
#include "core/random.h"
#include "engine/render/rendering.h"
#include "engine/services/services.h"
#include "engine/services/socket_io_client.h"
#include "engine/window.h"
#include "handlers/game_handlers.h"
#include "tests/journeys/developer_controls.h"
#include "toolkit/query.h"
#include "toolkit/toolkit.h"
#include "ui/widgets/render_order.h"

namespace {

using engine::Object;
using engine::Vec2;
using Action = engine::PointerEvent::Action;
using RealClock = std::chrono::steady_clock;

/// Real time. Game time is not held for longer, so that a journey can sit out a silent server.
constexpr std::chrono::seconds kLongestHold{5};
/// Real time that any wait gets, whatever its patience, since a loaded machine answers late.
constexpr std::chrono::seconds kShortestWait{15};
/// The same when another process has to act first.
constexpr std::chrono::seconds kShortestWaitForTwo{120};
/// How much lost real time is made up for, by running frames without a pause.
constexpr std::chrono::seconds kLongestCatchUp{2};
constexpr std::chrono::microseconds kPollInterval{200};
constexpr int kFramesPerTextCheck = 15;

// Requests that may stay unanswered must not count, or AwaitServer would hold each frame for its
// full five seconds.
bool GetsAnAnswer(const std::string& request) {
    return !request.ends_with("_KEEP_ALIVE") && !request.ends_with("_CLIENT_ACTIVITY") &&
           request != "C_G_NOTICE";
}

bool IsServerAwaited() {
    const auto& battle_link = CiNetworkMgr::socketClient;
    if (battle_link && battle_link->IsConnecting()) return true;
    return engine::ServicesAreBusy() ||
           std::ranges::any_of(engine::SocketIoClient::Unanswered(), GetsAnAnswer);
}

// Walks the tree in depth, skipping inactive branches. The names need not be parent and direct
// child: "LH_Main/Friends" finds a Friends at any depth below an LH_Main, since a child that does
// not match passes the same names on to its own children.
void Collect(const Object& parent, std::span<const std::string> names,
             std::vector<Object*>& found) {
    for (Object* child : parent.Children()) {
        if (!child->IsActive()) continue;
        const bool matches = child->name == names.front();
        if (matches && names.size() == 1) found.push_back(child);
        Collect(*child, matches && names.size() > 1 ? names.subspan(1) : names, found);
    }
}

Object* FindWidget(std::string_view widget, bool touchable) {
    const std::vector<std::string> path_and_index = core::Split(widget, "#");
    // A number after # picks a later match, counted from 0 among the widgets that pass the test:
    // "bt_Active#2" is the third one that is visible or touchable. The count goes down just for
    // those, because the test stands before it in the condition.
    int to_skip = path_and_index.size() > 1 ? core::Parse<int>(path_and_index[1]) : 0;
    std::vector<Object*> candidates;
    Collect(engine::World::Root(), core::Split(path_and_index[0], "/"), candidates);
    for (Object* candidate : candidates) {
        const toolkit::Sighting sighting = toolkit::Locate(*candidate);
        if ((touchable ? sighting.touch_point.has_value() : sighting.visible) && to_skip-- == 0)
            return candidate;
    }
    return nullptr;
}

SandboxOptions SharedWithFirstPlayer(SandboxOptions options) {
    options.borrowed = Partner::BorrowedSandbox();
    return options;
}

}  // namespace

Journey::Journey(SandboxOptions options) : sandbox(SharedWithFirstPlayer(std::move(options))) {
    setenv("XDG_DATA_HOME", (home_.Path() / "data").c_str(), /*replace=*/true);
    setenv("XDG_CACHE_HOME", (home_.Path() / "cache").c_str(), /*replace=*/true);
    // The game follows the system's language, and journeys read English.
    setenv("LANG", "en_US.UTF-8", /*replace=*/true);
    for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(overriding);
    // Fixed seeds make a run repeatable, and different ones keep the two players from drawing the
    // same numbers.
    core::Random::SeedAll(IsSecondPlayer() ? 2 : 1);
    BattleServer::CBattleCreator::SetManualTicks(true);
    // A journey before this one in the same program may have stepped the game's clock ahead,
    // which never runs back. The new sandbox is put as far ahead, so that the two agree as they
    // do when each journey has a program of its own.
    const double real_seconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double lead =
        (core::Clock::UtcNow() - core::DateTime::UnixEpoch()).TotalSeconds() - real_seconds;
    // A lead of 90.4 seconds moves the sandbox by 90, and one below a second is ignored. The
    // second player uses the first one's sandbox, which must not be moved twice.
    if (!IsSecondPlayer() && lead >= 1) sandbox.AdvanceSeconds(static_cast<int>(lead));
}

Journey::~Journey() {
    Quit();
    BattleServer::CBattleCreator::SetManualTicks(false);
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

int Journey::CardCopies(const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards) {
    int copies = 0;
    for (const auto& card : cards) copies += card->sCount;
    return copies;
}

int Journey::CardCopies() { return CardCopies(NiStub_G2C::CardInven); }

std::vector<std::string> Journey::UnexpectedErrors() const {
    std::vector<std::string> errors = log.Errors();
    for (const std::string& allowed : allowed_errors_) {
        std::erase_if(errors,
                      [&](const std::string& line) { return core::Contains(line, allowed); });
    }
    return errors;
}

void Journey::TearDown() {
    if (!partner_ || HasFailure()) return;
    // Neither goes offline while the other still has steps to take.
    Meet("the end");
    // The second player leaves at once, since the first waits for its process to end with status
    // 0.
    if (IsSecondPlayer()) return;
    RunUntil("the second player to finish", [&] { return partner_->ExitStatus() == 0; });
}

void Journey::Launch(const std::string& profile) {
    game_.emplace(Application::Options{.settings = sandbox.SettingsFile(),
                                       .profile = profile,
                                       .offscreen = true,
                                       .smooth_captures = smooth_captures});
    RunFrames();
}

void Journey::Quit() {
    game_.reset();
    // A game that is closed in a battle leaves its pooled effects listed for the next one.
    FN_Player::Cleanup();
}

void Journey::LogIn() {
    if (!game_) Launch();
    Tap("go_Screen");
}

void Journey::WaitForLobby() {
    RunUntil("the lobby",
             [] { return SH_Main::Instance() && SH_Main::Instance()->IsLoadingComplete; });
    // The curtain lifts a moment after the data has come.
    RunFor(1);
    RunUntil("the lobby to take input", [] { return !MeGM::IsBlocked(); });
}

void Journey::EnterLobby() {
    LogIn();
    WaitForLobby();
}

void Journey::RunOneFrame() {
    engine::PumpServices();
    engine::World::RunFrame();
}

// Holds the game still while an answer is due, so that it arrives within the same frame on a fast
// machine and a slow one. With the servers stalled on purpose no answer can come, and each frame
// would cost five seconds, so the wait is left out.
void Journey::AwaitServer() {
    const auto deadline = RealClock::now() + kLongestHold;
    while (!servers_stalled_ && IsServerAwaited() && RealClock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
        engine::PumpServices();
    }
}

void Journey::KeepRealTime() {
    // The first call starts the pacing and later ones leave it alone; until then frames run as
    // fast as they can.
    if (!next_frame_) next_frame_ = RealClock::now();
}

void Journey::WithServersStalled(const std::function<void()>& steps) {
    sandbox.SetFrozen(servers_stalled_ = true);
    steps();
    sandbox.SetFrozen(servers_stalled_ = false);
}

void Journey::AwaitRealTime() {
    if (!next_frame_) return;
    std::this_thread::sleep_until(*next_frame_);
    const std::chrono::duration<double> frame(kFrameSeconds);
    // The next frame is due one frame after the last was due, not after it ran, so short delays
    // are made up. After a stall of 10 seconds the due time is pulled up to 2 seconds ago, and
    // just those 2 are caught up.
    next_frame_ = std::max(*next_frame_, RealClock::now() - kLongestCatchUp) +
                  duration_cast<RealClock::duration>(frame);
}

void Journey::RunFrames(int frames) {
    while (frames-- > 0) {
        AwaitRealTime();
        clock_.AdvanceSeconds(kFrameSeconds);
        RunOneFrame();
        AwaitServer();
        if (engine::Time::Frame() % kFramesPerTextCheck == 0 && Sees("[TextNotFound]")) {
            GiveUp("a text is missing");
        }
    }
}

void Journey::RunFor(double seconds) { RunFrames(core::CeilToInt(seconds / kFrameSeconds)); }

void Journey::RunUntil(const std::string& what, const std::function<bool()>& condition,
                       double patience) {
    const auto real_deadline = RealClock::now() + (partner_ ? kShortestWaitForTwo : kShortestWait);
    // Gives up when both limits have passed: the patience in game time and the deadline in real
    // time. Once the patience is used up, each further frame is paired with a sleep, so the rest
    // of the real time is not burnt on frames. A condition that holds at the start costs no frame.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (partner_ && partner_->ExitStatus().value_or(0) != 0) {
            GiveUp("the second player failed while the first waited for " + what);
        } else if (waited < patience) {
            RunFrames();
        } else if (RealClock::now() < real_deadline) {
            // Something that no request announces may still be under way, such as a push.
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
            RunFrames();
        } else {
            GiveUp("waited in vain for " + what);
        }
    }
}

void Journey::StartSecondPlayer() { partner_.emplace(sandbox.Folder()); }

bool Journey::IsSecondPlayer() { return Partner::BorrowedSandbox().has_value(); }

std::string Journey::Meet(const std::string& point, const std::string& value) {
    KeepRealTime();
    // Announces before it waits, so either player may come first. The note comes back as the value
    // that the other passed, which is how nicknames are swapped.
    partner_.value().Announce(point, value);
    std::optional<std::string> note;
    RunUntil("the other player at: " + point,
             [&] { return (note = partner_->NoteAt(point)).has_value(); });
    return *note;
}

bool Journey::IsVisible(std::string_view widget) const { return FindWidget(widget, false); }

bool Journey::CanTouch(std::string_view widget) const { return FindWidget(widget, true); }

Object& Journey::WaitFor(std::string_view widget, double patience) {
    RunUntil(
        std::string(widget), [&] { return IsVisible(widget); }, patience);
    return *FindWidget(widget, false);
}

void Journey::WaitUntilGone(std::string_view widget, double patience) {
    RunUntil(
        std::string(widget) + " to go", [&] { return !IsVisible(widget); }, patience);
}

std::vector<std::string> Journey::Texts(std::string_view widget) const {
    if (widget.empty()) return toolkit::VisibleTexts();
    const Object* root = FindWidget(widget, false);
    // A widget that is not on screen gives an empty list, so a check that a text is absent passes
    // for it as well.
    return root ? toolkit::VisibleTexts(root) : std::vector<std::string>{};
}

bool Journey::Sees(std::string_view part) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return core::Contains(text, part); });
}

void Journey::WaitForText(const std::string& part, double patience) {
    RunUntil(
        '"' + part + '"', [&] { return Sees(part); }, patience);
}

void Journey::Capture(const std::string& step) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const auto folder =
        core::BuildFolder() / "screens" / (std::string(test.test_suite_name()) + "." + test.name());
    // Models among widgets take their place in the order from the frame that was drawn before.
    // The first pass paints new sprites, which can change that order.
    for (int pass = 0; pass < 2; ++pass) {
        engine::Rendering::Prepare();
        for (UIWidgets3D* models : engine::World::FindAll<UIWidgets3D>()) models->Refresh();
    }
    const std::string file = (IsSecondPlayer() ? "second-" : "") + step + ".png";
    EXPECT_TRUE(GameWindow().Capture().SavePng(folder / file));
    // Every screen that a journey looks at leaves room for them, shown or not.
    for (const std::string& covered : ControlsUnderDeveloperControls())
        ADD_FAILURE() << step << ": " << covered;
}

Vec2 Journey::PointOf(std::string_view widget) {
    RunUntil("a touch to reach " + std::string(widget), [&] { return CanTouch(widget); });
    return *toolkit::Locate(*FindWidget(widget, true)).touch_point;
}

Vec2 Journey::PointAt(Vec2 layout_position) {
    // Layout positions count from the middle of the screen. With 2 units to a pixel on 1280 by
    // 720, {200, 100} becomes {100, 50} plus {640, 360}, which is {740, 410}.
    return layout_position / toolkit::Root::UnitsPerPixel() + Vec2(engine::Screen::Size()) / 2.0f;
}

void Journey::Tap(const Object& widget) {
    // The reference turns empty if the widget is destroyed during the wait, which then gives up
    // instead of reading a dead object.
    const engine::Ref<Object> watched(const_cast<Object*>(&widget));
    RunUntil("a touch to reach " + widget.name,
             [&] { return watched && toolkit::Locate(*watched).touch_point; });
    TapAt(*toolkit::Locate(widget).touch_point);
}

void Journey::TapText(const std::string& text) {
    std::optional<Vec2> point;
    RunUntil("a touch to reach \"" + text + '"', [&] {
        for (const toolkit::Label* label : engine::World::FindAll<toolkit::Label>()) {
            const Object& object = label->object();
            // The whole text has to match, unlike in Sees. A label that is covered gives no point,
            // so the search goes on to the next one with the same text.
            if (!point && toolkit::VisibleTexts(&object) == std::vector{text})
                point = toolkit::Locate(object).touch_point;
        }
        return point.has_value();
    });
    TapAt(*point);
}

void Journey::Send(engine::InputEvent event) {
    // Each event is followed by a run of frames, so that the game sees a press and its release
    // apart.
    engine::Input::Post(std::move(event));
    RunFrames();
}

void Journey::TapAt(Vec2 point) {
    Send(engine::PointerEvent{Action::Down, point});
    Send(engine::PointerEvent{Action::Up, point});
}

void Journey::Drag(Vec2 from, Vec2 to, int frames) {
    Send(engine::PointerEvent{Action::Down, from});
    // The first move is already one step along: 4 frames give 25, 50, 75 and 100 percent of the
    // way, so the pointer is at the end before it is released.
    for (int i = 1; i <= frames; ++i)
        Send(engine::PointerEvent{Action::Move, glm::mix(from, to, 1.0f * i / frames)});
    Send(engine::PointerEvent{Action::Up, to});
}

void Journey::Type(std::string text) { Send(engine::TextEvent{std::move(text)}); }

void Journey::Press(engine::Key key) { Send(engine::KeyEvent{key}); }

// Ends the test body by throwing, so the steps after a failed wait do not run.
void Journey::GiveUp(const std::string& why) {
    // A benchmark is no test, and has no folder for screenshots.
    if (game_ && testing::UnitTest::GetInstance()->current_test_info()) Capture("failure");
    // Not a `core::Error`, which the game's own code would catch.
    throw std::runtime_error(why + "; on screen: " + core::Join(Texts(), " | "));
}
