// The shop's free cubes: two that come with time, and one that three wins fill.
#pragma once

#include "engine/engine.h"
#include "list_items/shop/shop_display.h"
#include "net/protocol/game/shop_messages.h"

namespace toolkit {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace toolkit

class IH_FreeCube : public engine::Component {
public:
    void SetData(const Protocol::CGamePacket::G_C_SHOP_ENTER& shop);
    void Refresh(const Protocol::CGamePacket::G_C_SHOP_FREECUBE_OPEN& opened);
    /// Makes the first time cube available.
    void SetTutorialDummyData();
    void Clear();

    void OnClick_Free1();
    void OnClick_Free2();

    static void Describe(engine::Schema<IH_FreeCube>& schema);

    engine::Ref<toolkit::Button> bt_Free1, bt_Free2;
    /// An opening is waiting for its reply.
    bool packetSended = false;

private:
    void Update() override;

    void TakeState(const std::vector<core::DateTime>& time_cubes, core::DateTime win_cube,
                   int16_t wins);
    void DrawTimeCubes();
    void DrawWinCube();
    void EndWinCoolDown();

    std::vector<engine::Ref<toolkit::Sprite>> spriteList;
    std::vector<engine::Ref<toolkit::Label>> labelList;
    engine::Ref<toolkit::Label> lb_Free1Open, lb_Free1RemainTime, lb_Free2Open, lb_Free2RemainTime,
        lb_Free2Count;
    engine::Ref<engine::Object> go_Free1Enable, go_Free2Enable;
    engine::Ref<toolkit::Sprite> sp_Free2Cube;
    engine::Ref<toolkit::ProgressBar> pb_Free2Gage;

    /// When each slot fills, earliest first. A slot without a time never does.
    std::vector<core::DateTime> free1ResetTime;
    /// The end of the win cube's cool-down, while there is one.
    std::optional<core::DateTime> free2ResetTime;
    int currentFree1Count = 0;
    /// Wins so far.
    int currentFree2Count = 0;
    /// The time cube's and the win cube's countdowns, which rewrite their labels once a second.
    Countdown free1NextAccessTime, free2NextAccessTime;
    bool isInitialized = false;
};
