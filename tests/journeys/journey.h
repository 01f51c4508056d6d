// The fixture of a journey: the real client, played by touch, against a sandbox of its own.
#pragma once

#include "app/application.h"
#include "core/clock.h"
#include "core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "tests/journeys/partner.h"
#include "tests/sandbox/sandbox_process.h"

/// Game time moves only by frames, and stands still while the server is awaited. A step that
/// cannot be taken saves a screenshot and ends the journey. An error log line that was not
/// expected, or a missing text on the screen, fails it.
///
/// A widget is named by its object's name, after those of any ancestors that tell it apart:
/// "LH_Main/bt_Shop". Of several that can be touched, "#2" at the end picks the third.
class Journey : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 30;
    static constexpr double kDefaultPatience = 30;

    explicit Journey(SandboxOptions options = {});
    ~Journey() override;
    void TearDown() override;

    // The program

    void Launch(const std::string& profile = "default");
    /// Closes the game. Its files stay for the next `Launch`.
    void Quit();
    /// Launches unless running, and taps the title screen.
    void LogIn();
    void WaitForLobby();
    void EnterLobby();

    // Time, in seconds of game time

    void RunFrames(int frames = 1);
    void RunFor(double seconds);
    void RunUntil(const std::string& what, const std::function<bool()>& condition,
                  double patience = kDefaultPatience);
    /// From now on game time runs no faster than real time, as a battle on the server needs.
    void KeepRealTime();
    /// The servers answer nothing during these steps, and game time does not wait for them.
    void WithServersStalled(const std::function<void()>& steps);

    // Two players

    /// Has a second process run this same test, from its start, against the same sandbox. Its
    /// failures fail the journey.
    void StartSecondPlayer();
    static bool IsSecondPlayer();
    /// Runs frames until the other player has come to the same point, and gives the value that it
    /// brought. From their first meeting on, both keep real time.
    std::string Meet(const std::string& point, const std::string& value = "");

    // Eyes

    bool IsVisible(std::string_view widget) const;
    bool CanTouch(std::string_view widget) const;
    engine::Object& WaitFor(std::string_view widget, double patience = kDefaultPatience);
    void WaitUntilGone(std::string_view widget, double patience = kDefaultPatience);
    /// The visible texts, without colour tags: of the screen, or within one widget.
    std::vector<std::string> Texts(std::string_view widget = "") const;
    bool Sees(std::string_view part_of_a_text) const;
    void WaitForText(const std::string& part_of_a_text, double patience = kDefaultPatience);
    /// Saves build/screens/<journey>/<step>.png, or second-<step>.png. A control of the screen
    /// that a developer control would lie over fails the journey.
    void Capture(const std::string& step);
    engine::Window& GameWindow() { return game_->GetWindow(); }

    // Fingers. Points are screen pixels.

    /// Waits until a touch can reach the widget.
    engine::Vec2 PointOf(std::string_view widget);
    /// From layout units, centred and y up.
    static engine::Vec2 PointAt(engine::Vec2 layout_position);
    void Tap(std::string_view widget) { TapAt(PointOf(widget)); }
    void Tap(const engine::Object& widget);
    /// Taps the control that shows exactly this text.
    void TapText(const std::string& text);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Into the field that has the focus.
    void Type(std::string text);
    void Press(engine::Key key);

    // What the player holds

    /// The copies of all the cards in the list, or in the player cache.
    static int CardCopies(const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards);
    static int CardCopies();

    /// Error lines that contain this do not fail the journey.
    void AllowError(std::string part) { allowed_errors_.push_back(std::move(part)); }
    std::vector<std::string> UnexpectedErrors() const;
    /// Saves a screenshot and ends the journey.
    [[noreturn]] void GiveUp(const std::string& why);

    SandboxProcess sandbox;
    core::LogCapture log;
    /// For the next `Launch`. Off, a capture costs what a frame in a window does.
    bool smooth_captures = true;

private:
    void Send(engine::InputEvent event);
    void RunOneFrame();
    void AwaitServer();
    void AwaitRealTime();

    core::TemporaryFolder home_;
    core::ManualClock clock_;
    std::optional<Application> game_;
    std::vector<std::string> allowed_errors_;
    bool servers_stalled_ = false;
    /// Set while real time is kept.
    std::optional<std::chrono::steady_clock::time_point> next_frame_;
    std::optional<Partner> partner_;
};

/// The same with a level-50 player who owns every card.
class VeteranJourney : public Journey {
protected:
    VeteranJourney() : Journey({.preset = "veteran"}) {}
};
