// The running game: its settings, the player's folders, the window, the sound and the first scene.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/constants.h"

namespace engine {
class AudioDevice;
class Window;
}  // namespace engine

/// One exists at a time.
class Application {
public:
    struct Options {
        std::filesystem::path settings;
        /// Each profile is a separate player, with folders of its own.
        std::string profile = "default";
        std::string scene = QD::CONST::LogoScene;
        /// Needs no display and makes no sound.
        bool offscreen = false;
        /// Off, an offscreen frame costs what one in a window does.
        bool smooth_captures = true;
    };

    /// Throws `core::Error`, with one line that says what is wrong. The scene is loaded by the
    /// first frame.
    explicit Application(const Options& options);
    /// Unloads everything, which also closes the connections.
    ~Application();

    /// Until the window is closed or the player quits. Whoever steps the frames by hand calls
    /// `engine::World::RunFrame` instead.
    void Run();
    engine::Window& GetWindow() { return *window_; }

    static void RequestQuit() { quit_requested_ = true; }
    static bool IsQuitRequested() { return quit_requested_; }

private:
    static inline bool quit_requested_ = false;

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::AudioDevice> audio_;
};
