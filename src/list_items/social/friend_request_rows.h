// Rows for a request that the player can accept or refuse.
#pragma once

#include "list_items/social/player_line.h"
#include "net/protocol/game/clan_records.h"
#include "net/protocol/game/social_records.h"

/// A friend request on the friends screen.
class IH_FriendAccept : public PlayerLine {
public:
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CFriendWait> packet);
    void Clear();
    /// Clears the row if it shows that user.
    bool IDCheckAndDelete(ObjectId ID);

    void OnClick_Accept();
    void OnClick_Reject();
    void OnClick_Info();

    static void Describe(engine::Schema<IH_FriendAccept>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CFriendWait> data;
};

/// Either a friend request or a request to join the clan. No screen uses it at present.
class IH_Accept : public engine::Component {
public:
    enum class opentype { Friend, Clan };

    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CFriendWait> packet);
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CReqUser> packet);
    void Clear();
    /// Clears the row if it shows that user's friend request.
    bool IDCheckAndDelete(ObjectId ID);

    void OnClick_Accept() { Answer(true); }
    void OnClick_Reject() { Answer(false); }

    static void Describe(engine::Schema<IH_Accept>& schema);

private:
    void Open(opentype type);
    void Answer(bool accept);

    opentype _opentype = opentype::Friend;
    NetworkLib::Shared<Protocol::CGamePacket::CFriendWait> fr_data;
    NetworkLib::Shared<Protocol::CGamePacket::CReqUser> clan_data;
    engine::Ref<engine::Object> GO_Friend, GO_Clan;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Fr_Nick, lb_Fr_Clan, lb_Clan_Nick, lb_Login;
};
