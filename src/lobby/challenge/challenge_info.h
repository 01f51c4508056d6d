// Describes one challenge, with its five reward steps, and starts it.
#pragma once

#include "net/protocol/game/player_records.h"
#include "ui/window.h"

class IH_ItemC;
namespace toolkit {
class Label;
}

class LH_ChallengeInfo : public Window<LH_ChallengeInfo> {
public:
    /// Takes the `CChallengeMode`.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<LH_ChallengeInfo>& schema);

private:
    void OnClick_Start();
    void OnClick_Close() { Hide(); }

    engine::Ref<toolkit::Label> lb_Title, lb_Win, lb_Cost;
    engine::Ref<engine::Object> go_Cost, go_Free;
    /// The final reward.
    engine::Ref<IH_ItemC> it_Item;
    /// By step.
    std::vector<engine::Ref<IH_ItemC>> it_ItemList;
    std::vector<engine::Ref<toolkit::Label>> lb_WinList;

    NetworkLib::Shared<Protocol::CGamePacket::CChallengeMode> received;
};
