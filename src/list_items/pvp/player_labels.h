// A player's name, clan and emblem, as the rows and dialogs about matches show them.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class PlayerLabels : public engine::Component {
public:
    void Show(const std::string& nick, const std::string& clan, int clan_mark);
    /// From any record with these three fields.
    void Show(const auto& player) {
        Show(player.strNickName, player.strClanName, player.sClanMark);
    }

    static void Describe(engine::Schema<PlayerLabels>& schema);

private:
    engine::Ref<toolkit::Sprite> sp_Clan;
    engine::Ref<toolkit::Label> lb_Nick, lb_Clan;
};
