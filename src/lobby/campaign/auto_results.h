// Presents what auto battles have brought: the drops, the experience and the gold, one after the
// other. It cannot be closed until it has finished.
#pragma once

#include "net/protocol/game/campaign_messages.h"
#include "toolkit/motion/tween.h"
#include "ui/window.h"

namespace toolkit {
class Button;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Widget;
}  // namespace toolkit
class IH_GetA;

class LH_DlgAuto : public Window<LH_DlgAuto> {
public:
    /// Takes the level and the experience before the runs, the gold gained, and the reply, which
    /// the player cache has taken in already; then the ids of the cards new to the player, and
    /// whether the levels gained have added their energy to the cached energy (true when left out).
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void OnTap_OK() { Hide(); }

    static void Describe(engine::Schema<LH_DlgAuto>& schema);

    /// The presentation has ended.
    bool IsProcessed = false;
    NetworkLib::Shared<Protocol::CGamePacket::G_C_SINGLE_AUTO_REG> received;
    /// The results, which rise above the auto-battle lesson's closing talk while it is said.
    toolkit::RowsAside rowsAside;

private:
    void OnDisable() override { IsProcessed = false; }

    void FillTiles();
    /// Null past the most rows of a list.
    IH_GetA* Tile(int index);
    /// `share` is of the current level.
    void ShowExp(float share);

    engine::Routine Present();
    /// The opening effect, then the results fading in over it.
    engine::Routine update_fx();
    engine::Routine update_result();
    engine::Routine winAction();
    engine::Routine OpenTiles();
    engine::Routine RaiseExp();
    engine::Routine FillExpBar(int level, int from_exp, int to_exp);
    engine::Routine CountGold();

    engine::Ref<IH_GetA> it_Reward;
    engine::Ref<engine::Object> go_Coin, go_InputBlock;
    /// The opening scene, and the results.
    engine::Ref<toolkit::Widget> wg_Scene, wg_Root;
    engine::Ref<toolkit::Label> lb_Count, lb_Title, lb_Level, lb_Percent, lb_GainExp, lb_Coin;
    engine::Ref<toolkit::ScrollView> sv_Items;
    engine::Ref<toolkit::Grid> gd_Items;
    engine::Ref<toolkit::Button> bt_Close, bt_OK;
    engine::Ref<toolkit::ProgressBar> pb_Exp;
    /// Its children are the dots under the bar, which light up as the bar passes them.
    engine::Ref<engine::Object> tr_Exp;
    /// The opening's length in seconds.
    float fxEndTime = 3;

    std::vector<engine::Ref<IH_GetA>> itemList;
    int filled_tiles_ = 0;
    int16_t beforeLv = 0;
    int beforeExp = 0;
    uint64_t getCoin = 0;
    /// False for runs that leave the energy alone, whatever levels they gain.
    bool levelsGiveEnergy = true;
};
