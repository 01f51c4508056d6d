// The three mailboxes: purchases, rewards and friends' notes. A tab asks for its list whenever it
// is selected; after that, replies change the stored list and the rows in place.
#pragma once

#include "net/define/social_enums.h"
#include "net/protocol/game/mail_messages.h"
#include "ui/window.h"

class IH_CashMail;
class IH_ItemMail;
class IH_Mail;
class NUToggle;
namespace toolkit {
class Button;
class Grid;
class Label;
class ScrollView;
}  // namespace toolkit

class LH_Mail : public Window<LH_Mail> {
public:
    enum Tab : int { kPurchases, kRewards, kNotes };
    using CashList = NetworkLib::Shared<Protocol::CGamePacket::G_C_POST_CASH_ENTER>;
    using RewardList = NetworkLib::Shared<Protocol::CGamePacket::G_C_POST_REWARD_ENTER>;
    using FriendList = NetworkLib::Shared<Protocol::CGamePacket::G_C_POST_FRIEND_ENTER>;

    /// Takes a tab; without one it opens the first that has something new.
    void Show(const Args& args = {}) override;
    /// Takes a list reply. That of a tab which is not selected is ignored.
    void Reveal(const Args& args) override;
    void SelectTab(int idx);

    // A null reply empties all three tabs.
    void SetCashPostList(const CashList& packet);
    void SetRewardPostList(const RewardList& packet);
    void SetFriendPostList(const FriendList& packet);
    void SetFriendPostList(const NetworkLib::List<Protocol::CGamePacket::CPostFriend>& notes);
    void Clear();

    void Read_CashMail(ObjectId id, bool isRead);
    void Read_RewardMail(ObjectId id, bool isRead);
    void Read_MsgMail(ObjectId id, bool isRead);
    void Delete_CashMail(ObjectId id);
    void Delete_RewardMail(ObjectId id);
    void Delete_MsgMail(ObjectId id);
    void Delete_CashMailAll(const NetworkLib::List<ObjectId>& ids);
    void Delete_RewardMailAll();
    void Delete_MsgMailAll();

    void RefreshNew(NetDefine::NEW_NOTICE type, bool value);

    static void Describe(engine::Schema<LH_Mail>& schema);

    /// Each tab's last list, or null.
    CashList CashPostPacket;
    RewardList RewardPostPacket;
    FriendList FriendPostPacket;

private:
    void OnClick_Cash() { SwitchTo(kPurchases); }
    void OnClick_ItemMail() { SwitchTo(kRewards); }
    void OnClick_Mail() { SwitchTo(kNotes); }
    void OnClick_CashGetAll();
    void OnClick_GetAll();
    void OnClick_DeleteAll();
    void OnClick_Close() { Hide(); }
    void SwitchTo(Tab tab);

    template <typename Row>
    void Fill(Tab tab, std::vector<engine::Ref<Row>>& rows, const Row& original, const auto& mails);
    /// The mails in the tab's last list, shown or not.
    int MailCount(int tab) const;
    /// Lays out the selected tab after its list has changed, and updates its count and button.
    void RefreshTab(int count);
    void RefreshTab() { RefreshTab(MailCount(currentIdx)); }
    void RefreshButtonState();
    void SetCountText(int count, int maxCount);
    void RefreshAllNotice();
    void ClearNotice();

    engine::Ref<IH_CashMail> it_CashMail;
    engine::Ref<IH_ItemMail> it_ItemMail;
    engine::Ref<IH_Mail> it_Mail;
    // By tab.
    std::vector<engine::Ref<NUToggle>> tg_list;
    std::vector<engine::Ref<engine::Object>> contents;
    std::vector<engine::Ref<toolkit::ScrollView>> svMails;
    std::vector<engine::Ref<toolkit::Grid>> gdMails;

    engine::Ref<toolkit::Label> lb_Count;
    engine::Ref<engine::Object> go_Cash_New, go_Reward_New, go_Mail_New;
    engine::Ref<toolkit::Button> bt_CashGetAll, bt_GetAll, bt_DeletaAll;
    engine::Ref<toolkit::Label> lb_CashGetAll, lb_GetAll, lb_DeleteAll;

    std::vector<engine::Ref<IH_CashMail>> cashMails;
    std::vector<engine::Ref<IH_ItemMail>> itemMails;
    std::vector<engine::Ref<IH_Mail>> msgMails;
    int currentIdx = kPurchases;
};
