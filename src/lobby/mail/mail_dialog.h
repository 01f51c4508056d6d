// One opened mail. Its button takes the attachments, or deletes a friend's note.
#pragma once

#include "net/protocol/game/mail_messages.h"
#include "ui/window.h"

class IH_ItemM;
namespace toolkit {
class Grid;
class Label;
class Widget;
}  // namespace toolkit

class LH_DlgMail : public Window<LH_DlgMail> {
public:
    enum class Type { Cash, Reward, Message };

    /// Takes the type, and the reply that opened the mail.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<LH_DlgMail>& schema);

    Type MailType = Type::Cash;
    /// Only that of `MailType` is set.
    NetworkLib::Shared<Protocol::CGamePacket::G_C_POST_CASH_OPEN> CashMail;
    NetworkLib::Shared<Protocol::CGamePacket::G_C_POST_REWARD_OPEN> RewardMail;
    NetworkLib::Shared<Protocol::CGamePacket::G_C_POST_FRIEND_OPEN> MsgMail;

private:
    void OnClick_Get();
    void OnClick_Close();
    void Clear();
    void ShowNote();
    /// `mail` is a purchase or a reward.
    void ShowParcel(const auto& mail, const std::string& contents, const std::string& time);

    engine::Ref<toolkit::Label> lb_Title, lb_Sender;
    // A note
    engine::Ref<toolkit::Widget> wg_Mail;
    engine::Ref<toolkit::Label> lb_Contents, lb_Remain;
    // A purchase or a reward
    engine::Ref<toolkit::Widget> wg_ItemMail;
    engine::Ref<toolkit::Label> lb_ContentsIM, lb_Warning;
    std::vector<engine::Ref<IH_ItemM>> itemList;
    engine::Ref<toolkit::Grid> gd_Items;
};
