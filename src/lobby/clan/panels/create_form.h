// The form that founds a clan. Only a name that the server has approved is ever sent.
#pragma once

#include "list_items/clan/clan_display.h"

namespace toolkit {
class Button;
class TextInput;
}  // namespace toolkit

class GH_ClanCreate : public engine::Component {
public:
    void Clear(bool deactive);
    void SetData(bool active);
    /// The name that the server approved; empty when it refused.
    void SetClanName(const std::string& name);
    /// An unknown id leaves the clan without an emblem.
    void SetClanMark(int refID);

    static void Describe(engine::Schema<GH_ClanCreate>& schema);

private:
    enum class Completeness { Complete = 0, NoName = -1, NoEmblem = -2 };

    void SetJoinCondition(NetDefine::CLAN_JOIN_COND cond);
    Completeness CheckAllInputComplete() const;

    void OnChange_ClanName();
    void OnClick_Confirm();
    void OnClick_ClanMark();
    void OnSubmit_Introduce();
    void OnClick_Left() { SetJoinCondition(PreviousCondition(ClanJoinCondition)); }
    void OnClick_Right() { SetJoinCondition(NextCondition(ClanJoinCondition)); }
    void OnClick_Create();

    /// Empty until approved, and again after any edit.
    std::string ClanName;
    int ClanMarkID = 0;
    NetDefine::CLAN_JOIN_COND ClanJoinCondition = NetDefine::CLAN_JOIN_COND::AUTO;

    engine::Ref<toolkit::TextInput> in_ClanName, in_Introduce;
    engine::Ref<toolkit::Button> bt_Confirm;
    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<toolkit::Label> lb_JoinCondition;
};
