// The lobby's chat, with a tab for the public channel and one for the clan. It is rebuilt from the
// chat handlers' history each time it opens; the player's own lines appear when they are echoed.
#pragma once

#include "net/protocol/chat_messages.h"
#include "ui/notice_badge.h"
#include "ui/window.h"

class IH_MyChat;
class IH_OtherChat;
class NUToggle;
namespace toolkit {
class Label;
class ScrollView;
class Table;
class TextInput;
struct Prompt;
}  // namespace toolkit

class LH_Chat : public Window<LH_Chat> {
public:
    enum class ChatType { Normal, Clan };
    /// The kind of a notice between the public messages. `Showoff` lines are left-aligned, the
    /// others centred.
    enum class StringType { Showoff = 0, Warrnnig = 1, Channel = 2 };

    void Show(const Args& args = {}) override;

    void AddChat_Normal(const Protocol::CChatPacket::CHAT_C_MESSAGE_SEND& packet);
    void AddChat_Clan(const Protocol::CChatPacket::CHAT_C_CLAN_MESSAGE_RECV& packet);
    void ChangeChannel(int channel);
    void ChannelError(int maxChanel);
    void RefreshNew(NUNotice::Type kind, bool value);
    /// Closes the buttons about a sender, on every row.
    void PopupClear();

    bool IsPublicTabShown() const { return IsShown() && type == ChatType::Normal; }
    bool IsClanTabShown() const { return IsShown() && type == ChatType::Clan; }

    static void Describe(engine::Schema<LH_Chat>& schema);

    /// The row that waits to hear whether its sender is a friend.
    engine::Ref<IH_OtherChat> CurPopupChat;

private:
    void Update() override;

    void OnToggle_Normal();
    void OnToggle_Clan();
    void OnClick_Channel();
    void OnSubmit_Chat();
    void OnChange_Input();
    void OnClick_Close() { Hide(); }
    void OnSubmit_Channel(const std::string& text);

    /// Hides every row. Each counts towards its table's limit until it is used again.
    void Clear();
    void OpenTab(ChatType tab);
    void AddMessage(toolkit::Table& table, std::optional<ObjectId>& last_sender,
                    const Protocol::CChatPacket::ChatLine& line);
    /// A notice between the public messages.
    void AddString(StringType type, const std::string& text);
    void ShowCurrentChannel();
    /// A table grows upwards from its newest row, so a reader who has scrolled back stays there.
    void ArrangeCurrentTab();
    void timeupdate();
    void keyboardupdate();

    /// Public, then clan.
    std::vector<engine::Ref<NUToggle>> ToggleList;
    std::vector<engine::Ref<engine::Object>> GO_ToggleMain;
    engine::Ref<toolkit::Table> tb_Normal, tb_Clan;
    engine::Ref<toolkit::ScrollView> sv_Normal, sv_Clan;
    engine::Ref<toolkit::TextInput> Input_Msg;
    engine::Ref<engine::Object> go_New_Normal, go_New_Clan;
    engine::Ref<IH_MyChat> IT_MyChat;
    engine::Ref<IH_OtherChat> IT_OtherChat;
    engine::Ref<toolkit::Label> lb_Channel, lb_Showoff;

    ChatType type = ChatType::Normal;
    /// The sender of each tab's last row, whose next message needs no name.
    std::optional<ObjectId> NormalLastChat, ClanLastChat;
    std::shared_ptr<const toolkit::Prompt> currentKeyboard;
    bool has_new_rows_ = false;
    core::DateTime lastupdatetime;
};
