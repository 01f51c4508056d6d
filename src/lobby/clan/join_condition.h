// The dialogs in which a clan's master changes who may join.
#pragma once

#include "list_items/clan/clan_display.h"
#include "ui/window.h"

/// Steps through the conditions, and sends the one shown. It stays open when it has sent.
template <typename Dialog>
class JoinConditionDialog : public Window<Dialog> {
public:
    /// Takes the clan's present condition.
    void Show(const Args& args = {}) override;

protected:
    void SetJoinCondition(NetDefine::CLAN_JOIN_COND cond);
    void Send();
    void OnClick_Left() { SetJoinCondition(PreviousCondition(CurrentJoinCondition)); }
    void OnClick_Right() { SetJoinCondition(NextCondition(CurrentJoinCondition)); }
    void OnClick_Close() { this->Hide(); }

private:
    virtual engine::Ref<toolkit::Label> Explanation() const = 0;

    NetDefine::CLAN_JOIN_COND CurrentJoinCondition = NetDefine::CLAN_JOIN_COND::AUTO;
};

/// The clan screen opens it, and closes it when the server has agreed.
class LH_ClanJoinCondition : public JoinConditionDialog<LH_ClanJoinCondition> {
public:
    static void Describe(engine::Schema<LH_ClanJoinCondition>& schema);

private:
    engine::Ref<toolkit::Label> Explanation() const override { return lb_JoinCondition; }
    void OnClick_OK() { Send(); }

    engine::Ref<toolkit::Label> lb_JoinCondition;
};

/// No screen opens it at present, and only its close button closes it.
class LH_DlgClanCond : public JoinConditionDialog<LH_DlgClanCond> {
public:
    static void Describe(engine::Schema<LH_DlgClanCond>& schema);

private:
    engine::Ref<toolkit::Label> Explanation() const override { return lb_Cond; }
    void OnClick_Change() { Send(); }

    engine::Ref<toolkit::Label> lb_Cond;
};
