#include "list_items/pvp/player_labels.h"

#include "app/game_manager.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

constexpr int kTextNoClan = 200075;

void PlayerLabels::Describe(engine::Schema<PlayerLabels>& schema) {
    FIELDS(sp_Clan, lb_Nick, lb_Clan);
}
REGISTER_COMPONENT(PlayerLabels);

void PlayerLabels::Show(const std::string& nick, const std::string& clan, int clan_mark) {
    lb_Nick->SetText(nick);
    lb_Clan->SetText(ClanText(clan));
    MeGM::SetIcon(sp_Clan, clan_mark);
}

std::string PlayerLabels::ClanText(const std::string& clan) {
    return clan.empty() ? CiTextContainer::Get(kTextNoClan) : clan;
}
