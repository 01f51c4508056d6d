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

    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void OnClick_Close() { Hide(); }
    void OnClick_OK() { Hide(); }

    static void Describe(engine::Schema<LH_GetBox>& schema);

private:
    template <typename Reply>
    void ListMail(const Arg& argument);
    template <typename Reply>
    void ListPresents(const Arg& argument);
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
};
