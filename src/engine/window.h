// The game's window, with its OpenGL context and its input. One exists at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/render/screen.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class FrameTarget;

class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size = Screen::kDefaultSize;
        /// Needs no display; `Capture` shows what it would.
        bool offscreen = false;
        /// Off, an offscreen window spares a software rasteriser multisampling, as a real one does.
        bool smooth_captures = true;
    };

    /// Throws `core::Error` when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window();

    /// Runs and shows frames at the target frame rate, until the window is closed or
    /// `keep_running` says no.
    void Run(const std::function<bool()>& keep_running = [] { return true; });

    /// Hands what has happened to `Input` and `World`. False once the window has been closed.
    bool PollEvents();
    void Draw();
    /// Draws the world as it is now.
    Image Capture();

private:
    /// SDL's video system, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void FollowTyping();
    void DrawIntoTarget();
    /// From shares of the window, y down.
    static glm::vec2 ToScreen(glm::vec2 share);
    glm::vec2 MouseToScreen(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<FrameTarget> target_;
    int samples_ = 0;
    bool minimized_ = false;
};

}  // namespace engine
