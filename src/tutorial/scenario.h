// The base of a tutorial step's script: one routine from its first word to its last tap, made of
// named steps. A pattern such as a whole talk goes by the name of its first step.
#pragma once

#include <source_location>

#include "toolkit/motion/tween.h"
#include "tutorial/tool_set.h"
#include "tutorial/tutorial_manager.h"

class NIWindow;

namespace TUTO {

// The words that every script uses
using engine::NextFrame;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

class TBase : public engine::Component {
public:
    using Index = NetDefine::TUTORIAL_INDEX;
    using Factory = TBase& (*)(engine::Object& host);

    /// `where` is the source that registers it, which a second scenario of the index names.
    static bool Register(Index index, Factory factory,
                         std::source_location where = std::source_location::current());
    static bool Exists(Index index);
    static TBase& AddTo(engine::Object& host, Index index);

    /// Shuts the ordinary interface, and starts the script.
    void Run();
    /// Undoes what the scenario has changed outside the overlay, however it ends.
    virtual void Exit();

    /// The name of the last step that has begun.
    std::string_view CurrentStep() const { return step_; }
    /// The reward cube that the PVP screen is to show for this lesson, or null.
    virtual NetworkLib::Shared<Protocol::CGamePacket::CPvpRewardItem> LessonCube() const {
        return nullptr;
    }

protected:
    using Action = TU_Scene::FuncOnFinish;

    static constexpr float kTalkY = -125;
    static constexpr Vec2 kButtonSize{200, 200};

    /// The script. It ends by stopping the tutorial, and throws if it cannot go on.
    virtual Routine run() = 0;

    static TManager& Manager() { return *TManager::Instance(); }
    static TTool& Tools() { return *Manager().Tools; }

    /// Gives `work`, for the caller to await, and notes its name for the log.
    Routine Step(const char* name, Routine work);
    /// Calls an operation that takes a callback after `arguments`, and waits for the call back.
    static Routine Do(auto operation, auto... arguments) {
        const auto done = std::make_shared<bool>(false);
        std::invoke(operation, arguments..., Action([done] { *done = true; }));
        while (!*done) co_await engine::NextFrame();
    }

    // Patterns
    /// The adviser says it on a tinted screen, and waits for "next".
    static Routine Talk(int text_id, float y = kTalkY);
    static Routine Talk(std::string text, float y = kTalkY);
    /// The same over rows of a screen, which stand aside while it is said.
    Routine Talk(int text_id, toolkit::RowsAside rows);
    /// The same, but the tint stays.
    static Routine TalkAndStayTinted(std::string text, float y = kTalkY);
    /// Frames a rectangle of the screen, explains it, and waits for "next".
    static Routine Focus(Vec2 position, Vec2 size, float box_y, int text_id);
    /// The rest of that, for a frame that is open.
    static Routine ExplainFocus(float box_y, int text_id);
    /// Types the text into the explanation box, which stays open.
    static Routine Explain(float box_y, int text_id);
    static Routine CloseExplanation();
    /// Waits for a tap on a marked place, which plays that effect of the sound manager.
    static Routine PressThis(Vec2 position, Vec2 size = kButtonSize);
    static Routine PressThis(Vec2 position, Vec2 size, int sound);

    /// The first steps of a talk, up to the tap on "next", which leave the box open.
    static Routine TalkUntilNext(std::string text, float y);
    /// Moves the rows out of the adviser's way, or back.
    void MoveAside(const toolkit::RowsAside& rows, bool aside);
    /// The same, and waits until they are there. Rows that are destroyed meanwhile are passed over.
    Routine StandAside(toolkit::RowsAside rows, bool aside);

    // Waits
    /// For something that needs the server's answer, or for the popup of its refusal or silence.
    static Routine AwaitReplyOrFailure(std::function<bool()> has_come);
    /// The same, but a failure throws.
    static Routine AwaitReply(std::function<bool()> has_come);
    /// Until the home screen is shown and the curtain has lifted.
    static Routine AwaitHomeScreen();
    static bool IsCurtainDown();

    /// Lets a window take touches while the rest of the interface is shut.
    void LendToOverlay(engine::Ref<NIWindow> window);
    void ReturnWindows();

private:
    std::string_view step_ = "run";
    /// Each with the layer that it came from.
    std::vector<std::pair<engine::Ref<NIWindow>, int>> lent_;
    /// Those that have been moved aside, which `Exit` puts back if the lesson stops mid-talk.
    toolkit::RowsAside aside_;
};

}  // namespace TUTO

#define REGISTER_SCENARIO(Scenario, index)                     \
    [[maybe_unused]] static const bool registered_##Scenario = \
        TBase::Register(NetDefine::TUTORIAL_INDEX::index,      \
                        [](engine::Object& host) -> TBase& { return host.Add<Scenario>(); })
