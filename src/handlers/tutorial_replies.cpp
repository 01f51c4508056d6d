// The game server's word that a tutorial step is recorded, which for most steps starts it.
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "lobby/home/home_screen.h"
#include "lobby/social/player_profile.h"
#include "net/protocol/game/tutorial_messages.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popups/nickname_popup.h"

using namespace Protocol::CGamePacket;
using Step = NetDefine::TUTORIAL_INDEX;

namespace {

// The account's own record takes the name too: the player's chat lines and the profile that the
// home screen opens carry it, and would go without a name until the next lobby entry.
void TakeNickname(const std::string& nickname) {
    NiStub_G2C::MyNick = NiStub_G2C::UserInfo->strNickName = nickname;
    if (const auto profile = LH_Info::Instance()) profile->NickChange(nickname);
    if (const auto home = LH_Main::Instance()) home->RefreshMainInfo();
    NL_Nick::Instance()->IsSuccess = true;
    HideWaitIndicator();
}

void Response_G_C_TUTORIAL_EVENT(const Shared<G_C_TUTORIAL_EVENT>& reply) {
    const auto tutorial = TUTO::TManager::Instance();
    // Opened first, so that a refused or unreadable reply leaves nothing blocked.
    tutorial->BlockInput(/*ui=*/false, /*tutorial=*/false);
    if (!Succeeded(*reply)) return NiStub_G2C::ShowError_Simple(reply->sError);

    for (const auto& entry : NiStub_G2C::TutorialList) {
        if (entry->nTutoID == reply->nTutoID) entry->bComplete = true;
    }
    const Step step{reply->nTutoID};
    if (step == Step::CREATE_NICK) {
        TakeNickname(reply->strNickName);
    } else if (step != Step::PVP_1_WIN && step != Step::PVP_2_WIN) {
        tutorial->PlayTutorial(step, reply);
    }
    // The answer to a reported win may come after its lesson has ended.
    if (tutorial->IsPlaying) tutorial->BlockInput(/*ui=*/true, /*tutorial=*/false);
}
REGISTER_REPLY(G_C_TUTORIAL_EVENT, .own_errors = true, .vital = true,
               .details = LOG_DETAILS(G_C_TUTORIAL_EVENT, " >> {0}", Step{reply.nTutoID}));

}  // namespace
