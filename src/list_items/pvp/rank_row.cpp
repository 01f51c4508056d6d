/*
 * Draws one ranking line and opens the player's profile on a tap. SetData stores the record even
 * when it is null, which disables the tap, and then hides the row with its old texts still in
 * place. Name, clan and emblem are left to the PlayerLabels component.
 */
#include "list_items/pvp/rank_row.h"

#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/social/player_profile.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"

namespace {

constexpr std::array kMedalColors{"[EAD6B1FF]", "[E1E1E1FF]", "[B38171FF]"};
constexpr std::array kMedals{"frame_rand_gold", "frame_rand_silver", "frame_rand_bronze"};
constexpr const char* kPlainColor = "[97B9F1FF]";

}  // namespace

void IH_RankUser::Describe(engine::Schema<IH_RankUser>& schema) {
    FIELDS(player, sp_Select, sp_Tag, sp_Equal, lb_Rank, lb_Score);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_RankUser);

void IH_RankUser::SetData(const Rank& netData) {
    NetData = netData;
    object().SetActive(netData != nullptr);
    if (!netData) return;

    const int rank = netData->nRank;
    // Ranks 1 to 3 get a medal, and rank 3 reads index 2 of both arrays. Rank 4, like 0 or less,
    // takes the plain colour and no tag.
    const bool medal = rank >= 1 && rank <= core::Count(kMedalColors);
    // The colour is a prefix in the text itself: rank 1 becomes [EAD6B1FF]1.
    lb_Rank->SetText(QD::SB::Make("{0}{1}", medal ? kMedalColors[rank - 1] : kPlainColor, rank));
    sp_Tag->object().SetActive(medal);
    if (medal) sp_Tag->SetName(kMedals[rank - 1]);
    sp_Equal->object().SetActive(true);
    // Marks the user's own line. It is set both ways, so a reused row loses the mark.
    sp_Select->object().SetActive(netData->oiUserIdx == NiStub_G2C::UserInfo->oiUserIdx);
    player->Show(netData->strNickName, netData->strClanName, netData->nClanMarkId);
    lb_Score->SetText(std::to_string(netData->nPvpPoint));
}

void IH_RankUser::OnClick_This() {
    if (!NetData) return;
    LH_Info::Instance()->Show(
        {LH_Info::Opentype::NoneBtn, NetData->oiUserIdx, NetData->strNickName});
}
