// The details of an owned card, and what its next enhancement takes. It lies inside the deck editor
// and is no window of the stack. The top bar is hidden while it is open.
#pragma once

#include "list_items/cards/card_cell_base.h"
#include "ui/args.h"

class CardSheet;
namespace Protocol::CGamePacket {
struct G_C_DECOMPOSITION_START;
}

class LH_DlgCardD : public engine::Component {
public:
    enum class ButtonState { None, Info, Equip, Unequip, Back, Enhance, Awaken, Break };
    using BreakReply = NetworkLib::Shared<Protocol::CGamePacket::G_C_DECOMPOSITION_START>;

    /// The card, then whether to keep the side on display; otherwise it shows the details.
    void Show(const Args& args);
    /// Does nothing during the decomposition effect. It also clears the editor's selection.
    void Hide();
    bool IsOpen() const { return object().IsActiveInHierarchy(); }
    /// Redraws what depends on the card's level and count.
    void RefreshData();

    void Play_FX(bool value);
    /// Shows the particles gained, once the effect has ended.
    void Result_Break(BreakReply packet);

    void OnTap_Left();
    void OnTap_Right();
    void OnTap_Card() { SetBackInfo(!IsFrontSide); }
    void OnTap_Close() { Hide(); }
    void OnTap_Gold();

    static void Describe(engine::Schema<LH_DlgCardD>& schema);

    OwnedCard NetData;
    bool IsFrontSide = false;
    /// What each of the two buttons does.
    ButtonState LeftState = ButtonState::None, RightState = ButtonState::None;

private:
    void OnDisable() override;
    void Refresh(OwnedCard netData, bool keepCurrentSide);
    void Clear();
    void DrawLevel();
    void RefreshEnhanceState();
    void DrawRequirements();
    void SetBackInfo(bool isFront);
    void RefreshButtonState();
    engine::Routine PlayBreakEffect();
    engine::Routine ShowBreakResult(BreakReply packet);

    engine::Ref<CardSheet> sheet;
    engine::Ref<engine::Object> go_InputBlock;
    engine::Ref<toolkit::Label> lb_CurrentCount, lb_NextCount, lb_Money, lb_MaxEnhance;
    /// The first alone, or else the second with the third below it in the tree.
    engine::Ref<toolkit::Label> lb_CardCost, lb_NextCardCost, lb_CurrentCardCost;
    engine::Ref<toolkit::Button> bt_Money, bt_Left, bt_Right;
    engine::Ref<toolkit::Label> lb_Left, lb_Right;
    /// In seconds.
    float fxTime = 2.5f;

    int currEnhance = 0, nextEnhance = 0;
    bool isMaxEnhance = false, hasEnoughCard = false, hasEnoughGold = false;
    bool isBlockWindow = false;
    engine::RoutineHandle effect_;
};
