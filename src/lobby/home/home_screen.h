// The lobby's home screen, at the bottom of the window stack: the player, the main deck and the
// menu. Its object is active exactly while no other main window lies over it.
#pragma once

#include "net/protocol/game/player_records.h"
#include "ui/notice_badge.h"
#include "ui/window.h"

class IH_CardM;
class NU_ScrollView;
namespace toolkit {
class Button;
class Label;
class Sprite;
class TextInput;
}  // namespace toolkit

class LH_Main : public Window<LH_Main> {
public:
    void Backward() override;
    void Forward() override;

    // These redraw from the player cache.
    void Refresh();
    void RefreshMainInfo();
    void RefreshMainDeck();
    /// Only the cell that holds this very record.
    void RefreshMainDeckCard(
        const NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>& netData);
    void RefreshLockedFunction();
    void RefreshMonthlyPkg();
    /// `date` is the days left. A negative `minLevel` keeps the last one. Draws nothing.
    void SetMonthlyPkgInfo(bool buy, int date, int minLevel);

    void RefreshAllNotice();
    void RefreshNotice(NetDefine::NEW_NOTICE type);
    void RefreshNotice(NUNotice::Type type, bool value);
    void RefreshNew_PVP();
    void ClearNotice();

    void OnTap_Profile();
    void OnTap_PVP();
    void OnPress_PVP();
    void OnTap_PVE();
    void OnTap_Deck();
    void OnTap_Shop();
    void OnTap_Warehouse();
    void OnTap_Friend();
    void OnTap_Clan();
    void OnTap_Event();
    void OnTap_Challenge();
    void OnTap_MonthlyPkg();
    void OnSubmit_Cheat();

    static void Describe(engine::Schema<LH_Main>& schema);

    engine::Ref<toolkit::Button> bt_Shop, bt_Deck, bt_Mission, bt_PVP, bt_Challenge, bt_Clan;

private:
    void OnCreate() override;
    void OnFocusCard(engine::Object& cell);

    engine::Ref<toolkit::Label> lb_Nick, lb_Clan, lb_League, lb_PVP, lb_Challenge, lb_MonthlyPkg;
    engine::Ref<toolkit::Sprite> sp_Clan, sp_League, sp_Btn_Deck, sp_Btn_Clan, sp_PVP, sp_Challenge;
    /// A button is locked exactly while its marker shows.
    engine::Ref<toolkit::Sprite> sp_Lock_Deck, sp_Lock_PVP, sp_Lock_Clan, sp_Lock_Challenge;
    engine::Ref<NU_ScrollView> nsv_MainDeck;
    /// By deck slot.
    std::vector<engine::Ref<IH_CardM>> mainDeckCards;
    engine::Ref<engine::Object> go_DeckSelect, go_PVPActive, go_PVPClick, go_Cheat;
    engine::Ref<engine::Object> new_Deck, new_Mission, new_Friend, new_Clan, new_PVP, new_Shop;
    engine::Ref<toolkit::Button> bt_MonthlyPkg;
    engine::Ref<toolkit::TextInput> in_Cheat;

    bool b_mission_New = false;
    bool bMonthlyPkgBuy = false;
    int nMonthlyDate = 0;
    int nMonthlyMinLevel = 0;
};
