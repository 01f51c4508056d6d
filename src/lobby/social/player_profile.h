// A player's profile.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Info : public Window<LH_Info> {
public:
    enum class Opentype {
        My,
        Friend,
        FriendRequest,
        FriendAccept,
        Replay,
        ClanMember,
        ClanRanking,
        NoneBtn
    };

    void Show(const Args& = {}) override { NOT_BUILT(); }
};
