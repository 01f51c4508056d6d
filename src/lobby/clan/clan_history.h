// What has happened in the player's clan, oldest first, with a line where the unread part begins.
#pragma once

#include "ui/window.h"

class IH_HistoryMsg;
namespace toolkit {
class ScrollView;
class Table;
}  // namespace toolkit

class LH_ClanHistory : public Window<LH_ClanHistory> {
public:
    /// Takes the `G_C_CLAN_HISTORY` reply, and marks all of it as read.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<LH_ClanHistory>& schema);

private:
    static int func_Sorting(engine::Object& lhs, engine::Object& rhs);
    void OnClick_Close() { Hide(); }

    engine::Ref<IH_HistoryMsg> it_Msg, it_NewLine;
    engine::Ref<toolkit::Table> tb_List;
    engine::Ref<toolkit::ScrollView> sv_List;
    std::vector<engine::Ref<IH_HistoryMsg>> historyList;
};
