// A slot for a cube won in a match. The cube waits until it is activated, counts down, and can then
// be opened; diamonds open it at any time.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/pvp_records.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_RewardP : public engine::Component {
public:
    enum class STATE { EMPTY, READY, LOCK, ACTIVE, OPEN };
    using Cube = NetworkLib::Shared<Protocol::CGamePacket::CPvpRewardItem>;

    /// `ready` says that no other cube is counting down.
    void SetData(const Cube& netData, bool ready);
    void Clear();
    void EnableFX(bool enable) { go_FX->SetActive(enable); }
    void OnClick_This();

    /// One diamond for every ten minutes begun, counting whole seconds; none once the time is up.
    static int64_t CostToOpen(core::TimeSpan remaining);

    static void Describe(engine::Schema<IH_RewardP>& schema);

    Cube NetData;
    STATE currentState = STATE::EMPTY;

private:
    void Update() override;
    void Enter(STATE state);
    void func_active();

    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<engine::Object> go_Empty, go_Ready, go_Lock, go_Active, go_Open, go_FX;
    engine::Ref<toolkit::Label> lb_ReadyTime, lb_LockTime, lb_ActiveTime, lb_ActiveCost;
};
