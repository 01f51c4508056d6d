// The replies about a player's profile, and about changes to the player's own.
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/home/home_screen.h"
#include "lobby/social/player_profile.h"
#include "net/protocol/game/player_messages.h"
#include "ui/popups/nickname_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr int kTextPictureChanged = 180077, kTextNicknameChanged = 180078;

// Registered with own_errors, so a failure arrives here too and has to be told apart from a
// profile worth revealing.
void Response_G_C_PLAYER_INFO(G_C_PLAYER_INFO& reply) {
    HideWaitIndicator();
    if (Succeeded(reply)) return LH_Info::Instance()->Reveal({reply});
    // A profile that is already up is hidden before the error shows; where none is active there is
    // nothing to hide.
    if (const auto profile = LH_Info::IfActive()) profile->Hide();
    NiStub_G2C::ShowError_Simple(reply.sError);
}
REGISTER_REPLY(G_C_PLAYER_INFO, .own_errors = true);

// Runs on success alone, because without own_errors the route shows the error itself. The cached
// picture id is written before the lobby redraws, as Refresh is given no id.
void Response_G_C_PLAYER_PROFILE_CHANGE(G_C_PLAYER_PROFILE_CHANGE& reply) {
    NiStub_G2C::UserInfo->nProfileID = reply.nProfileID;
    LH_Info::Instance()->ProfileChange(reply.nProfileID);
    LH_Main::Instance()->Refresh();
    NL_Simple::ShowBriefText(kTextPictureChanged);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_PLAYER_PROFILE_CHANGE);

void Response_G_C_PLAYER_NICKNAME_CHANGE(G_C_PLAYER_NICKNAME_CHANGE& reply) {
    HideWaitIndicator();
    // A shortage of diamonds becomes an offer to buy some. The nickname popup is not hidden on
    // this path or on the other errors.
    if (reply.sError == Protocol::ErrorNum::NOT_ENOUGH_CASH)
        return NL_YN::Instance()->Show({NL_YN::Q_BUY_CASH});
    if (!Succeeded(reply)) return NiStub_G2C::ShowError_Simple(reply.sError);

    NiStub_G2C::MyNick = NiStub_G2C::UserInfo->strNickName = reply.strNickName;
    NiStub_G2C::UserInfo->ResetItem->nRefNickNameInitItem = reply.nRefNextNickNameInitItem;
    LH_Info::Instance()->NickChange(reply.strNickName);
    LH_Main::Instance()->RefreshMainInfo();
    NL_Nick::Instance()->Hide();
    // A change paid for with an item skips the diamond bookkeeping.
    if (!reply.bItemUse) SpendDiamonds(reply.ulDia, {"profile", "change"});
    NL_Simple::ShowBriefText(kTextNicknameChanged);
}
REGISTER_REPLY(G_C_PLAYER_NICKNAME_CHANGE, .own_errors = true);

}  // namespace
