/*
 * Plays the game at random through its input, leaning towards what has been touched least. Targets
 * lists what a touch can reach, LearnFrom credits the previous touch with what it brought into
 * view, and ChooseTarget draws one by its appeal. Move turns a draw into one action; Recover then
 * looks for errors, restarts a game that has quit and waits for something to touch. The choices
 * share one seeded generator, so adding, dropping or reordering a draw changes the run that a seed
 * gives. Apart from the play, NamesInSources searches source code with its comments and literals
 * blanked.
 */
#include "tests/soak/soak.h"

#include <ranges>
#include <regex>

#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "core/parse.h"
#include "engine/render/screen.h"
#include "toolkit/canvas.h"
#include "toolkit/touch/control.h"
#include "toolkit/touch/event_camera.h"
#include "ui/window_stack.h"

namespace {

using engine::Key;
using engine::Object;
using engine::Vec2;
using Action = engine::PointerEvent::Action;
using RealClock = std::chrono::steady_clock;

constexpr size_t kMovesListed = 40;
/// Seconds of game time that a wait gets before it is slowed down to real time.
constexpr double kLongestScene = 20;
/// Real time. It is several times the longest time-out of the network.
constexpr std::chrono::seconds kLongestWait{90};
/// What is left of a widget's appeal one touch away from it.
constexpr double kAppealPerStep = 0.7;
/// Enough to reach the time limit.
constexpr int kMovesInABattle = 700;
/// Enough to stumble through the whole tutorial.
constexpr int kMostMovesHome = 20'000;
/// More than a nickname field holds, the longest text that a screen insists on.
constexpr int kErasedUnits = 16;

/// Whether it is there only to keep touches from what lies below.
bool IsCover(const Object& object) {
    // A control stays a target even inside one of the screens below. Targets makes sure that MeGM
    // has an instance before it asks.
    if (object.Get<toolkit::Control>()) return false;
    return object.IsWithin(MeGM::ResponseWait()->object()) ||
           object.IsWithin(MeGM::DarkCurtain()->object()) ||
           object.IsWithin(MeGM::LoadingScreen()->object());
}

/// A source with its comments and literals blanked, lines kept: a name in a comment or in the text
/// of a message is no use of it.
std::string CodeOf(std::string code) {
    size_t at = 0;
    const auto blank_until = [&](size_t end) {
        for (; at < end && at < code.size(); ++at) {
            if (code[at] != '\n') code[at] = ' ';
        }
    };
    while (at < code.size()) {
        if (code.compare(at, 2, "//") == 0) {
            blank_until(code.find('\n', at));
        } else if (code.compare(at, 2, "/*") == 0) {
            const size_t end = code.find("*/", at + 2);
            // The end of the text is passed on as it is: npos + 2 would wrap round to 1, nothing
            // would be blanked, and the loop in CodeOf would never get past this comment.
            blank_until(end == std::string::npos ? end : end + 2);
        } else if (code[at] == '"' && at > 0 && code[at - 1] == 'R') {
            const size_t open = code.find('(', at);
            // A raw string ends only at its own delimiter. For R"x(a)x" the text between the quote
            // and the parenthesis is x, so the search is for )x" and a plain quote inside does not
            // end it.
            const std::string close = ")" + code.substr(at + 1, open - at - 1) + "\"";
            const size_t end = code.find(close, open);
            blank_until(end == std::string::npos ? end : end + close.size());
        } else if (code[at] == '"' || code[at] == '\'') {
            size_t end = at + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. The end may land past the text, which blank_until allows for.
            while (end < code.size() && code[end] != code[at] && code[end] != '\n')
                end += code[end] == '\\' ? 2 : 1;
            blank_until(end + 1);
        } else {
            ++at;
        }
    }
    return code;
}

}  // namespace

std::set<std::string> NamesInSources(const std::string& folder, const std::string& pattern) {
    const std::regex expression(pattern);
    std::set<std::string> names;
    for (const std::string& file : core::FilesUnder(core::SourceFolder() / folder)) {
        // The iterators below point into this string, so it has to be a variable that outlives
        // them.
        const std::string code =
            CodeOf(core::ReadTextFile(core::SourceFolder() / folder / file).value());
        for (std::sregex_iterator at(code.begin(), code.end(), expression), end; at != end; ++at)
            names.insert(at->str(1));
    }
    return names;
}

// The space or parenthesis in front keeps the pattern from matching the tail of a longer name. A
// parameter such as `const C_G_LOGIN& request` is left out, since an ampersand follows the name.
std::set<std::string> LobbyRequests() {
    // Where one is made: `C_G_LOGIN request;` or `Send(C_G_LOGOUT()`.
    return NamesInSources("src/connection", R"([ (](C_(A|G|CHAT)_\w+)( \w+;|\(\)[,)]))");
}

Soak::Soak(SandboxOptions options)
    : BattleJourney(std::move(options)), chance(SoakOption("QUEENFALL_SOAK_SEED", 1)) {}

Soak::~Soak() {
    if (!HasFailure()) return;
    for (const std::string& move : last_moves_) std::puts(move.c_str());
}

int SoakOption(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? core::Parse<int>(value) : fallback;
}

// The condition is tried before the first frame, so a wait that is already over costs nothing. For
// the first 20 seconds of game time frames run as fast as they can; after that each is preceded by
// a frame's sleep, and only then is the real deadline looked at.
void Soak::Await(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = RealClock::now() + kLongestWait;
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > kLongestScene) {
            if (RealClock::now() > deadline) GiveUp("waited in vain for " + what);
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        }
        RunFrames();
    }
}

std::vector<Soak::Target> Soak::Targets() {
    const toolkit::EventCamera* events = toolkit::EventCamera::Current();
    if (!events || !MeGM::Instance()) return {};
    const engine::Camera& camera = events->GetCamera();
    const toolkit::Rect view{camera.ViewportToWorld({0, 0, 0}), camera.ViewportToWorld({1, 1, 0})};

    std::vector<Target> targets;
    std::vector<toolkit::Rect> above;
    const auto canvas = toolkit::FlattenCanvas();
    // Goes from the last panel and item to the first, so that `above` holds the areas of those
    // already passed when the next one is tested.
    for (const toolkit::CanvasPanel& panel : canvas | std::views::reverse) {
        for (const toolkit::CanvasItem& item : panel.items | std::views::reverse) {
            if (!item.collider || !(events->event_mask & engine::MaskOf(item.layer))) continue;
            const auto area = item.WorldRect().Intersection(panel.clip.area).Intersection(view);
            if (area.IsEmpty()) continue;
            // Tries the centre, then two points off it, so that a partly covered widget still
            // counts. If something hides only the middle, the point at (0.15, 0.3) is taken. The
            // first free point ends the search, and an item is listed once at most.
            for (const Vec2 share : {Vec2(0.5, 0.5), Vec2(0.15, 0.3), Vec2(0.85, 0.7)}) {
                const Vec2 point = area.At(share);
                const auto covers = [&](const toolkit::Rect& rect) { return rect.Contains(point); };
                if (IsCover(item.object()) || std::ranges::any_of(above, covers)) continue;
                targets.push_back({item.object().Path(), camera.WorldToScreen({point, 0})});
                break;
            }
            // Covers and hidden items are added too: they are no targets themselves but still
            // block what lies below.
            above.push_back(area);
        }
    }
    return targets;
}

double Soak::Appeal(const std::string& path) {
    const Knowledge& known = known_[path];
    // Untouched gives 1, one touch 0.5, three touches 0.25. A button touched three times that last
    // revealed something untouched still scores 0.7, and one that leads to that button can score
    // 0.49.
    return std::max(1.0 / (1 + known.touches), known.appeal_behind * kAppealPerStep);
}

void Soak::LearnFrom(const std::vector<Target>& targets) {
    std::set<std::string> in_view;
    double best = 0;
    for (const Target& target : targets) {
        in_view.insert(target.path);
        if (!in_view_.contains(target.path)) best = std::max(best, Appeal(target.path));
    }
    in_view_ = std::move(in_view);
    // This replaces the old value, so a widget whose latest touch revealed nothing new falls back
    // on its own count. It has to happen before ChooseTarget changes `last_touched_`.
    known_[last_touched_].appeal_behind = best;
}

Soak::Target Soak::ChooseTarget() {
    const std::vector<Target> targets = Targets();
    LearnFrom(targets);
    // Stands if there are no targets. The point is drawn even when there are some, and so takes
    // its part in the random sequence.
    Target chosen{"nothing", AnyPoint()};
    double total_weight = 0;
    for (const Target& target : targets) {
        const double weight = std::pow(Appeal(target.path), 2);
        total_weight += weight;
        // Draws by weight in one pass: each target replaces the choice with its share of the total
        // so far. Appeals of 1 and 0.5 weigh 1 and 0.25, so the second takes over with a chance of
        // 0.25 / 1.25, or one in five.
        if (chance.NextDouble() * total_weight < weight) chosen = target;
    }
    ++known_[last_touched_ = chosen.path].touches;
    return chosen;
}

Vec2 Soak::AnyPoint() {
    // Braces fix the order of the two draws, x before y; a call's parentheses would leave it to
    // the compiler.
    return Vec2(engine::Screen::Size()) * Vec2{chance.Range(0, 1), chance.Range(0, 1)};
}

void Soak::MakeRandomMove() {
    Move();
    Recover();
}

void Soak::MakeMovesUnanswered(int moves, bool crash) {
    Note("the servers stall");
    // Move is called without Recover here, because what Recover waits for may depend on a reply
    // that is being held back.
    WithServersStalled([&] {
        while (moves-- > 0 && !Application::IsQuitRequested()) Move();
        if (!crash) return;
        sandbox.Kill();
        sandbox.Start();
    });
    Note(crash ? "the servers have crashed" : "the servers go on");
    Recover();
}

void Soak::Move() {
    const int percent = chance.Next(100);
    // Cards are played by dragging, and battles need time to get anywhere.
    const bool has_popup = !!NUStack::GetTop(WindowKind::NOTICE);
    // Under a notice the ordinary shares apply: 78 in 100 draws tap a target, against 20 in a
    // battle, where 45 drag and 25 pause.
    const bool in_battle = IsPlaying() && !has_popup;
    UpdateResolve();
    if (IsPlaying() && has_popup && resolve_ > 0) {
        PressBack();
    } else if (engine::Input::TypingAt() && chance.Next(3) > 0) {
        TypeSomething();
    } else if (percent < 3) {
        PressBack();
    } else if (percent < 6) {
        Note("tap anywhere");
        TapAt(AnyPoint());
    } else if (percent < 7) {
        LeaveAndComeBack();
    } else if (percent < 10) {
        TapTwoAtOnce();
    } else if (percent < (in_battle ? 55 : 17)) {
        DragTarget();
    } else if (percent < (in_battle ? 80 : 22)) {
        Pause();
    } else {
        TapTarget();
    }
}

void Soak::UpdateResolve() {
    using enum NetDefine::GAME_MODE;
    // These run on the server, in real time.
    const bool is_slow =
        BiBattleInfo::GameMode == PVP_FRIEND || BiBattleInfo::GameMode == PVP_CHALLENGE;
    if (!IsPlaying()) {
        // Drawn again on each move outside a battle, so the last draw before one decides: either
        // the player may leave at once, or they hold out for 700 moves.
        resolve_ = chance.Next(2) * kMovesInABattle;
    } else {
        resolve_ = is_slow ? 0 : std::max(resolve_ - 1, 0);
    }
}

void Soak::TapTarget() {
    const Target target = ChooseTarget();
    Note("tap " + target.path);
    TapAt(target.point);
}

void Soak::TapTwoAtOnce() {
    const Target first = ChooseTarget();
    // Half the time both fingers land on the same widget.
    const Target second = chance.Next(2) == 0 ? first : ChooseTarget();
    Note("tap both " + first.path + " and " + second.path);
    // Both fingers go down in one frame and up in the next; the ids keep them apart.
    for (const Action action : {Action::Down, Action::Up}) {
        engine::Input::Post(engine::PointerEvent{action, first.point, /*id=*/1});
        engine::Input::Post(engine::PointerEvent{action, second.point, /*id=*/2});
        RunFrames();
    }
}

void Soak::DragTarget() {
    const Target from = ChooseTarget();
    const Target to = chance.Next(3) == 0 ? ChooseTarget() : Target{"anywhere", AnyPoint()};
    Note("drag " + from.path + " to " + to.path);
    Drag(from.point, to.point, chance.Next(1, 8));
}

void Soak::TypeSomething() {
    // Two are a scripted player's member code and a chat channel.
    static const std::string kTexts[] = {
        "Falcon",    "Owl", "Kite",   "1003",  "2",  "-1",   "99999999999999999999", " ",
        "한글 이름", "😀",   "{0}{9}", "[FF00", "%s", "\"\\", std::string(300, 'W'),  "[-]",
        "a\nb"};
    constexpr Key kKeys[] = {Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Home};
    if (chance.Next(8) == 0) {
        // What a player whose text was refused does; single key presses rarely clear a field.
        Note("erase the text");
        // Backspace removes what is before the caret, which an earlier Left or Home may have
        // moved.
        Press(Key::End);
        for (int i = 0; i < kErasedUnits; ++i) Press(Key::Backspace);
        return;
    }
    if (chance.Next(3) == 0) {
        const Key key = kKeys[chance.Next(core::Count(kKeys))];
        Note(fmt::format("press key {}", static_cast<int>(key)));
        return Press(key);
    }
    const std::string& text = kTexts[chance.Next(core::Count(kTexts))];
    Note("type " + text);
    Type(text);
}

void Soak::PressBack() {
    Note("back");
    Press(Key::Back);
}

void Soak::Pause() {
    const int frames = chance.Next(5, 60);
    Note(fmt::format("pause for {} frames", frames));
    RunFrames(frames);
}

void Soak::LeaveAndComeBack() {
    Note("minimise and restore the window");
    for (const bool minimised : {true, false}) {
        engine::World::NotifyPause(minimised);
        RunFrames();
    }
}

void Soak::Recover() {
    // At once, so that the last moves are those that led to it.
    if (!UnexpectedErrors().empty()) GiveUp("an error was logged");
    // Cleared after the check, so that the next call judges only what was logged since.
    log.Clear();
    if (Application::IsQuitRequested()) {
        Note("start again");
        Quit();
        Launch();
    }
    Await("something to touch", [] { return !Targets().empty(); });
}

bool Soak::IsHome() const {
    return MeGM::Instance() && !MeGM::IsBlocked() && CanTouch("LH_Main/bt_Mission");
}

void Soak::FindTheWayHome() {
    Recover();
    // Moves cost next to no real time, which a time-out of the network needs.
    const auto deadline = RealClock::now() + kLongestWait;
    for (int move = 0; !IsHome(); ++move) {
        // Both limits must be passed: 20,000 quick moves may take less real time than a time-out.
        if (move >= kMostMovesHome && RealClock::now() > deadline)
            GiveUp("there is no way back to the home screen");
        // A battle gets only random moves, since `resolve_` counts down in Move and not in
        // PressBack.
        if (IsPlaying() || chance.Next(2) == 0) {
            MakeRandomMove();
        } else {
            PressBack();
            Recover();
        }
    }
}

void Soak::Note(const std::string& move) {
    last_moves_.push_back(fmt::format("{}: {}", ++moves_, move));
    core::LogDebug("[Soak] : {}", last_moves_.back());
    if (last_moves_.size() > kMovesListed) last_moves_.pop_front();
}
