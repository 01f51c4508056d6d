/*
 * Owns the SDL window and its OpenGL ES context, and drives the game from them. Run repeats one
 * cycle: PollEvents turns SDL events into Input events and refreshes the screen size, then timers
 * and the world advance, and Draw renders into an offscreen target before presenting it. Capture
 * takes the same drawing path but reads the target back instead of showing it. Pointer positions
 * pass through ToScreen, which puts the origin at the bottom left.
 */
#include "engine/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <thread>

#include "core/error.h"
#include "core/text.h"
#include "engine/input/input.h"
#include "engine/objects/time.h"
#include "engine/objects/world.h"
#include "engine/render/frame_target.h"
#include "engine/render/rendering.h"
#include "engine/services/device.h"
#include "engine/services/services.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr int kDefaultFrameRate = 60;
/// The most of the desktop's height that a new window takes, leaving room for its title bar.
constexpr float kLargestDesktopShare = 0.95f;
/// Finger ids are folded into this many pointer ids.
constexpr int kFingerIds = 1 << 20;

// SDL keeps only its latest error, so call this before any other SDL call can replace the message.
[[noreturn]] void Fail(const std::string& what) { throw core::Error(what + ": " + SDL_GetError()); }

// Both sides shrink by one factor, which keeps the shape, and a window that fits is never
// enlarged. With 1000 usable units of height, 500 by 1900 gets the factor 950 / 1900 = 0.5 and
// becomes 250 by 950.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return glm::vec2(size) * std::min(1.0f, desktop.h * kLargestDesktopShare / size.y);
}

// The attributes must be set before the window is created, since SDL chooses its pixel format from
// them. An offscreen window keeps the exact size asked for.
SDL_Window* Open(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const glm::ivec2 size = options.offscreen ? options.size : FitToDesktop(options.size);
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    return window;
}

glm::ivec2 DrawableSize(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// Mouse events use these units, which on a high-density display are fewer than the pixels of
// DrawableSize. The minimum of 1 keeps MouseToScreen from dividing by zero.
glm::vec2 SizeInPoints(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

// Needs a current context, so it can only be asked once the constructor has made one.
bool RendersInSoftware() {
    return core::Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
}

// Handles editing keys and paste; typed characters arrive as SDL_TEXTINPUT instead. Holding Back
// posts it once, while the other keys repeat.
void PostKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> kKeys = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End}};
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return Input::Post(TextEvent{text.get()});
    }
    const auto found = kKeys.find(event.keysym.sym);
    if (found == kKeys.end() || (event.repeat && found->second == Key::Back)) return;
    Input::Post(KeyEvent{found->second, (event.keysym.mod & KMOD_SHIFT) != 0});
}

}  // namespace

// The driver hints must come before SDL_InitSubSystem, which reads them. The override priority
// makes the offscreen choice win over the environment variable.
Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would also report each touch as a mouse event, and Handle would post it
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A test that never polls for events must still end on an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
    // SDL falls back on this driver, and the game would then run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        // The destructor does not run for a constructor that throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw core::Error("there is no display; SDL_VIDEODRIVER=offscreen runs without one");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Options& options)
    : video_(options.offscreen),
      window_(Open(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    GlObject::ContextChanged();
    // Seen along +z with y up, the front of a triangle runs clockwise.
    glFrontFace(GL_CW);
    SDL_GL_SetSwapInterval(1);
    // Software rendering goes without multisampling because of its cost, except for offscreen
    // captures that ask to be smooth.
    samples_ =
        (options.offscreen && options.smooth_captures) || !RendersInSoftware() ? kSamples : 0;
    Screen::SetNativeSize(DrawableSize(window_.get()));
}

// This runs before the members are destroyed, so the context still exists at the call.
Window::~Window() { GlObject::ContextChanged(); }

void Window::Run(const std::function<bool()>& keep_running) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_frame = Clock::now();
    while (PollEvents() && keep_running()) {
        FireDueTimers();
        World::RunFrame();
        if (!minimized_) Draw();
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
        // The deadline advances by a fixed step, so short frames keep an even pace. At 60 a
        // second, a frame of 10 ms sleeps about 6.7 ms; one of 50 ms moves the deadline to now, so
        // no burst of frames follows to catch up.
        next_frame =
            std::max(next_frame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(next_frame);
    }
}

// Returns false on a quit request, leaving later events in the queue and the size and pause state
// untouched.
bool Window::PollEvents() {
    FollowTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    Screen::SetNativeSize(DrawableSize(window_.get()));
    const bool minimized = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
    // Listeners hear only of a change, not of the state on every poll.
    if (std::exchange(minimized_, minimized) != minimized) {
        Device::Paused().Set(minimized);
        World::NotifyPause(minimized);
    }
    return true;
}

void Window::Handle(const SDL_Event& event) {
    using enum PointerEvent::Action;
    const auto post_finger = [&](PointerEvent::Action action) {
        // The mask gives 0 to 1048575 and the addition 1 to 1048576, so an id is always positive:
        // finger 1048577 becomes 2.
        const int id = 1 + static_cast<int>(event.tfinger.fingerId & (kFingerIds - 1));
        Input::Post(PointerEvent{action, ToScreen({event.tfinger.x, event.tfinger.y}), id});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Post(PointerEvent{event.button.state == SDL_PRESSED ? Down : Up,
                                            MouseToScreen(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION:
            return Input::Post(PointerEvent{Move, MouseToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return Input::Post(WheelEvent{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                          event.wheel.preciseY});
        case SDL_FINGERDOWN: return post_finger(Down);
        case SDL_FINGERMOTION: return post_finger(Move);
        case SDL_FINGERUP: return post_finger(Up);
        case SDL_KEYDOWN: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return Input::Post(TextEvent{event.edit.text, true});
    }
}

// Takes shares of the window measured from the top left. On a screen of 800 by 600, (0.25, 0.25)
// becomes (200, 450).
glm::vec2 Window::ToScreen(glm::vec2 share) {
    return glm::vec2(share.x, 1 - share.y) * glm::vec2(Screen::Size());
}

glm::vec2 Window::MouseToScreen(int x, int y) const {
    return ToScreen(glm::vec2(x, y) / SizeInPoints(window_.get()));
}

// Acts only when Input's wish to type differs from SDL's state, so text input is not restarted on
// every poll.
void Window::FollowTyping() {
    const std::optional<Vec2> position = Input::TypingAt();
    if (position.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!position) return SDL_StopTextInput();

    // The reverse of MouseToScreen: (200, 450) on a screen of 800 by 600 lands at (100, 75) in a
    // window of 400 by 300.
    const Vec2 share = *position / Vec2(Screen::Size());
    const glm::ivec2 point = Vec2(share.x, 1 - share.y) * SizeInPoints(window_.get());
    const SDL_Rect caret{point.x, point.y, 1, 1};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&caret);
}

void Window::DrawIntoTarget() {
    // The target is made on first use and again whenever the screen size changes.
    if (!target_ || target_->Size() != Screen::Size()) {
        target_ = std::make_unique<FrameTarget>(Screen::Size(), samples_);
    }
    target_->Bind();
    Rendering::DrawFrame();
}

void Window::Draw() {
    DrawIntoTarget();
    target_->Present(DrawableSize(window_.get()));
    SDL_GL_SwapWindow(window_.get());
}

Image Window::Capture() {
    DrawIntoTarget();
    return target_->Read();
}

}  // namespace engine
