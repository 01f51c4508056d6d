// One card of a side in a replay: its cost and cooldown, and a flash when it is played.
#pragma once

#include "engine/engine.h"

class BiCommand;
namespace toolkit {
class Label;
class Sprite;
class TweenPlayer;
}  // namespace toolkit

class IH_Replay : public engine::Component {
public:
    /// Without a command, or for a card that has no picture, the slot is empty.
    void SetData(std::shared_ptr<BiCommand> command);
    void Clear();
    void Use();

    static void Describe(engine::Schema<IH_Replay>& schema);

    /// Null for an empty slot.
    std::shared_ptr<BiCommand> target;

private:
    void Update() override;
    void ShowWait(float seconds);
    void ClearWait();
    void RefreshCost();
    void RefreshReady();
    void RefreshEnable();

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type, sp_Cool, sp_Use;
    engine::Ref<toolkit::Label> lb_Cool, lb_Cost;
    engine::Ref<toolkit::TweenPlayer> TW_Play;
};
