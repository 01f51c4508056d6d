/*
 * Fills a popup with one challenge's rewards and entry price, then asks the server to start it.
 * Show keeps the offer in `received` and looks its id up in the challenge table; an unknown id or
 * an empty reward list is logged and nothing is opened. OnClick_Start takes price and id from
 * `received`, so Show has to run first.
 */
#include "lobby/challenge/challenge_info.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/reward/challenge_table.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/pvp/challenge_reward.h"
#include "toolkit/toolkit.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"

namespace {

constexpr int kTextWins = 200055;
constexpr const char* kBlue = "[0F97FFFF]";
constexpr const char* kGrey = "[5B688FFF]";

/// The words after the number take the colour.
std::string WinsText(int wins, const char* color) {
    return QD::SB::Make(kTextWins, core::ToString(wins) + color);
}

}  // namespace

void LH_ChallengeInfo::Describe(engine::Schema<LH_ChallengeInfo>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Win, lb_Cost, go_Cost, go_Free, it_Item, it_ItemList, lb_WinList);
    HANDLERS(OnClick_Start, OnClick_Close);
}
REGISTER_COMPONENT(LH_ChallengeInfo);

void LH_ChallengeInfo::Show(const Args& args) {
    received = args.Get<decltype(received)>(0);
    const auto data = CSingleton<PVPServer::CTableChallenge>::Instance().Find(received->nRefID);
    if (!data) return core::LogError("There is no challenge {}", received->nRefID);
    const auto& steps = data->m_listProvideItem;
    if (steps.empty()) return core::LogError("The challenge {} has no rewards", data->m_nRefID);
    NIWindow::Show(args);
    lb_Title->SetTextId(data->m_nNameIndex);
    lb_Win->SetText(WinsText(data->m_nRequireWinCount, kBlue));
    it_Item->SetItem(steps.back());
    // The shortest list sets the count: six steps with five item slots and five labels fill five.
    const size_t shown = std::min({steps.size(), it_ItemList.size(), lb_WinList.size()});
    for (size_t index = 0; index < shown; ++index) {
        it_ItemList[index]->SetItem(steps[index]);
        // The leading code colours the number, the one inside WinsText the words after it: for 3
        // wins, a blue "3" and grey words.
        lb_WinList[index]->SetText(kBlue + WinsText(steps[index].m_nProvideTime, kGrey));
    }
    go_Cost->SetActive(received->nCost > 0);
    go_Free->SetActive(received->nCost <= 0);
    lb_Cost->SetText(core::ToString(received->nCost));
}

void LH_ChallengeInfo::OnClick_Start() {
    // `cmp_less` compares by value even across signedness. Cash equal to the price is enough: 100
    // pays for 100, 99 does not.
    if (std::cmp_less(NiStub_G2C::MyCash_RP.Value(), received->nCost))
        return NL_YN::Instance()->Show({NL_YN::Q_BUY_CASH});
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHALLENGE_PROC(received->nRefID);
}
