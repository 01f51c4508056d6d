/*
 * Writes a player's name, clan and emblem into their widgets, so that a row can hold this one
 * component and replace all three with one call.
 */
#include "list_items/pvp/player_labels.h"

#include "app/game_manager.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

void PlayerLabels::Describe(engine::Schema<PlayerLabels>& schema) {
    FIELDS(sp_Clan, lb_Nick, lb_Clan);
}
REGISTER_COMPONENT(PlayerLabels);

void PlayerLabels::Show(const std::string& nick, const std::string& clan, int clan_mark) {
    lb_Nick->SetText(nick);
    lb_Clan->SetText(QD::UI::ClanText(clan));
    MeGM::SetIcon(sp_Clan, clan_mark);
}
