// The rows of the three mailboxes, and the cell that shows one attachment. A null record clears
// any of them.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/mail_messages.h"

namespace toolkit {
class Button;
class Label;
class Sprite;
}  // namespace toolkit

/// What every mail's row shows: title, sender, a time and the mark of an unread mail.
class MailRow : public engine::Component {
public:
    void SetState(bool isRead);

    static void Describe(engine::Schema<MailRow>& schema);

protected:
    void Draw(const std::string& title, const std::string& sender, const std::string& time,
              bool is_read);
    void Blank();
    /// Sends a request for the mail behind the wait indicator, unless input is blocked.
    static void Ask(void (*request)(ObjectId), ObjectId mail);

    engine::Ref<toolkit::Button> bt_This;

private:
    engine::Ref<toolkit::Label> lb_Title, lb_Nick, lb_Time;
    engine::Ref<toolkit::Sprite> sp_New;
};

/// A row that also shows what is attached.
class ParcelRow : public MailRow {
public:
    static void Describe(engine::Schema<ParcelRow>& schema);

protected:
    /// Several attachments show as a package, with that count.
    void DrawAttachments(const NetworkLib::List<Protocol::CGamePacket::CPostItemInfo>& attachments,
                         int package_count);
    void Blank();

private:
    engine::Ref<toolkit::Button> bt_Get;
    engine::Ref<toolkit::Label> lb_Count;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Frame;
};

/// A purchase.
class IH_CashMail : public ParcelRow {
public:
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CPostCash>& mail);
    void Clear();

    static void Describe(engine::Schema<IH_CashMail>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CPostCash> NetData;

private:
    void OnClick_Read();
    void OnClick_Get();
};

/// A reward, which expires.
class IH_ItemMail : public ParcelRow {
public:
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CPostReward>& mail);
    void Clear();

    static void Describe(engine::Schema<IH_ItemMail>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CPostReward> NetData;

private:
    void OnClick_Read();
    void OnClick_Get();
};

/// A friend's note.
class IH_Mail : public MailRow {
public:
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CPostFriend>& mail);
    void Clear();

    static void Describe(engine::Schema<IH_Mail>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CPostFriend> NetData;

private:
    void OnClick_Read();
};

class IH_ItemM : public engine::Component {
public:
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CPostItemInfo>& attachment);
    void Clear();

    static void Describe(engine::Schema<IH_ItemM>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CPostItemInfo> NetData;

private:
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Frame;
    engine::Ref<toolkit::Label> lb_Count, lb_Name;
};
