// Lists everything that mails or friends' presents have just brought.
#pragma once

#include "ui/window.h"

class IH_GetBox;
namespace toolkit {
class Grid;
class Label;
class ScrollView;
}  // namespace toolkit

class LH_GetBox : public Window<LH_GetBox> {
public:
    /// With the reply that `Show` takes after the type.
    enum TYPE : int {
        CASH_ONE = 1,    ///< `G_C_POST_CASH_RECV`
        CASH_ALL = 2,    ///< `G_C_POST_CASH_ALL_RECV`
        MAIL_ONE = 3,    ///< `G_C_POST_REWARD_RECV`
        MAIL_ALL = 4,    ///< `G_C_POST_REWARD_ALL_RECV`
        FRIEND_ONE = 5,  ///< `G_C_FRIEND_PRESENT_RECV`
        FRIEND_ALL = 6,  ///< `G_C_FRIEND_PRESENT_RECV_ALL`
    };

    /// Charges the message being handled for every row that `Show` will fill for `reply`, before
    /// any of them, and makes the rows that it lacks, hidden, or is refused there. A handler that
    /// changes another window before showing the gains pays first, so that a reply refused leaves
    /// that window as it was. `Show` then charges that reply nothing more.
    void PayFor(TYPE type, const Arg& reply);
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void OnClick_Close() { Hide(); }
    void OnClick_OK() { Hide(); }

    static void Describe(engine::Schema<LH_GetBox>& schema);

    /// The rows that a reply asks for, the most that a list shows or not, and the reply.
    struct Asked {
        size_t rows = 0;
        std::shared_ptr<const void> reply;
    };

private:
    template <typename Reply>
    void ListMail(const Arg& argument);
    template <typename Reply>
    void ListPresents(const Arg& argument);
    static Asked RowsAskedFor(TYPE type, const Arg& reply);
    /// Null past the most rows of a list.
    IH_GetBox* NextRow();
    void ClearRows();

    engine::Ref<IH_GetBox> it_GetBox;
    engine::Ref<toolkit::Label> lb_Title;
    engine::Ref<toolkit::ScrollView> sv_Items;
    engine::Ref<toolkit::Grid> gd_Items;

    /// Every row made so far. They are used again.
    std::vector<engine::Ref<IH_GetBox>> itemList;
    size_t rows_in_use_ = 0;
    /// The reply whose rows have been paid for, while it lives.
    std::weak_ptr<const void> paid_for_;
};
