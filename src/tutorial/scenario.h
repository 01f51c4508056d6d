// The base of a tutorial step's script, which is one routine from its first word to its last tap.
#pragma once

#include "tutorial/tool_set.h"
#include "tutorial/tutorial_manager.h"

class NIWindow;

namespace TUTO {

class TBase : public engine::Component {
public:
    using Routine = engine::Routine;
    using Step = TManager::Step;
    using Factory = TBase& (*)(engine::Object& host);

    static bool Register(Step step, Factory factory);
    static bool Exists(Step step);
    static TBase& AddTo(engine::Object& host, Step step);

    /// Starts with the ordinary interface shut. The tutorial stops when it ends or throws.
    virtual Routine Run() = 0;
    /// Undoes what the scenario has changed outside the overlay, however it ends.
    virtual void Exit() { ReturnWindows(); }
    /// The reward cube that the PVP screen is to show for this lesson, or null.
    virtual NetworkLib::Shared<Protocol::CGamePacket::CPvpRewardItem> LessonCube() const {
        return nullptr;
    }

protected:
    static TManager& Manager() { return *TManager::Instance(); }
    static TTool& Tools() { return *Manager().Tools; }

    /// Waits for something that needs the server's answer, and throws if the server refuses.
    static Routine AwaitReply(std::function<bool()> has_come);
    /// Until the home screen is shown and the curtain has lifted.
    static Routine AwaitHomeScreen();
    static bool IsCurtainDown();

    /// Lets a window take touches while the rest of the interface is shut.
    void LendToOverlay(engine::Ref<NIWindow> window);
    void ReturnWindows();

private:
    /// Each with the layer that it came from.
    std::vector<std::pair<engine::Ref<NIWindow>, int>> lent_;
};

}  // namespace TUTO

#define REGISTER_SCENARIO(Scenario, step)                      \
    [[maybe_unused]] static const bool registered_##Scenario = \
        TBase::Register(NetDefine::TUTORIAL_INDEX::step,       \
                        [](engine::Object& host) -> TBase& { return host.Add<Scenario>(); })
