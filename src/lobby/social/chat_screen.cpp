/*
 * Turns chat messages and notices into rows of two tables, one public and one for the clan, and
 * sends what the player types. Show clears both tables, replays the stored history through the
 * same methods that add live messages, and reopens the last tab. Adding a row just sets
 * has_new_rows_; Update arranges the visible table once per frame, after it has polled the channel
 * prompt. Both tables reuse their oldest rows when they are full.
 */
#include "lobby/social/chat_screen.h"

#include "app/game_manager.h"
#include "app/word_checker.h"
#include "connection/chat_handlers.h"
#include "connection/chat_proxy.h"
#include "connection/game_proxy.h"
#include "core/clock.h"
#include "core/parse.h"
#include "core/text.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/social/chat_rows.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CChatPacket;
using engine::Include;
using QD::SB;

namespace {

constexpr int kMostRows = 100, kLongestMessage = 100;
constexpr double kAgeRefreshSeconds = 60;
constexpr int kTextNoSuchChannel = 180144, kTextSameChannel = 180145, kTextEnteredChannel = 180146;
constexpr int kTextNoClan = 180149, kTextTooLong = 180175;
constexpr int kTextChannel = 314918, kTextChannelHint = 314921;

/// A row at the table's end. A full table gives up its oldest row for it.
template <typename Row>
Row& NextRow(toolkit::Table& table, const Row& prototype) {
    engine::Object& rows = table.object();
    if (rows.ChildCount() >= kMostRows) {
        engine::Object& oldest = *rows.Child(0);
        // The oldest row can be of another kind, such as a notice where a message is wanted. One
        // of the right kind moves from index 0 to the end and is filled again; any other is
        // removed and a new row is created below.
        if (Row* row = oldest.Get<Row>()) {
            oldest.SetSiblingIndex(rows.ChildCount() - 1);
            return *row;
        }
        // Destruction waits for the frame's end, and more rows may come before that.
        oldest.SetActive(false);
        // Leaving the parent lowers ChildCount from 100 to 99 at once, so the new row brings it
        // back to 100 and the next call does not meet the same row again.
        oldest.SetParent(nullptr);
        oldest.Destroy();
    }
    return *NUItemFactory::CreateItem(prototype, rows, true);
}

void ClearBadge(NUNotice::Type kind) {
    NUNotice::Set(kind, false);
    NUNotice::Refresh(kind);
}

}  // namespace

void LH_Chat::Describe(engine::Schema<LH_Chat>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(ToggleList, GO_ToggleMain, tb_Normal, sv_Normal, tb_Clan, sv_Clan, Input_Msg,
           lb_Channel);
    FIELDS(go_New_Normal, go_New_Clan, IT_MyChat, IT_OtherChat, lb_Showoff);
    HANDLERS(OnToggle_Normal, OnToggle_Clan, OnClick_Channel, OnSubmit_Chat, OnChange_Input,
             OnClick_Close);
}
REGISTER_COMPONENT(LH_Chat);

void LH_Chat::Show(const Args& args) {
    Clear();
    // The flags outlive this window, which each lobby load builds anew.
    for (const auto kind : {NUNotice::Type::Chat, NUNotice::Type::Chat_Clan})
        RefreshNew(kind, NUNotice::NewData_Other.Get(kind));
    NIWindow::Show(args);

    for (const NiStub_Chat2C::CMsgQ& entry : NiStub_Chat2C::NormalMsgList) {
        // An entry holds a channel change, a message or a plain notice, tested in that order. A
        // channel of 0 means that it is no channel change.
        if (entry.channel != 0) {
            ChangeChannel(entry.channel);
        } else if (entry.Msg) {
            AddChat_Normal(*entry.Msg);
        } else if (!entry.simple.empty()) {
            AddString(StringType::Warrnnig, entry.simple);
        }
    }
    for (const auto& message : NiStub_Chat2C::ClanMsgList) AddChat_Clan(*message);
    // The replay above writes each past channel number to the label, so the current one is put
    // back afterwards.
    ShowCurrentChannel();
    OpenTab(type);
}

void LH_Chat::Clear() {
    for (const auto& table : {tb_Normal, tb_Clan}) {
        for (engine::Object* row : table->object().Children()) {
            ChatBubble* bubble = row->Get<ChatBubble>();
            bubble ? bubble->Clear() : row->SetActive(false);
        }
    }
    // With no last sender, the first message of the replay shows its name again.
    NormalLastChat = ClanLastChat = std::nullopt;
    CurPopupChat = nullptr;
    currentKeyboard = nullptr;
}

void LH_Chat::OpenTab(ChatType tab) {
    // Set first, because ArrangeCurrentTab reads it and the toggle handlers compare with it to see
    // whether the tab is open already.
    type = tab;
    const int page = static_cast<int>(tab);
    engine::ActivateOnly(GO_ToggleMain, page);
    ToggleList.at(page)->ToggleLook();
    ArrangeCurrentTab();
    (tab == ChatType::Clan ? sv_Clan : sv_Normal)->ResetPosition();
    ClearBadge(tab == ChatType::Clan ? NUNotice::Type::Chat_Clan : NUNotice::Type::Chat);
}

void LH_Chat::OnToggle_Normal() {
    if (type != ChatType::Normal) OpenTab(ChatType::Normal);
}

void LH_Chat::OnToggle_Clan() {
    // A ClanIdx equal to a default ObjectId means that the player has no clan.
    if (NiStub_G2C::UserInfo->ClanIdx == ObjectId()) {
        NL_Simple::ShowText(kTextNoClan);
        return ToggleList.at(0)->Toggle();
    }
    if (type == ChatType::Clan) return;
    Input_Msg->SetText("");
    // The public messages were on screen until now, so their badge goes as well; OpenTab clears
    // the clan's.
    ClearBadge(NUNotice::Type::Chat);
    OpenTab(ChatType::Clan);
}

void LH_Chat::ArrangeCurrentTab() {
    // Covers all rows added since the last call, so ten messages in one frame cost one layout.
    // Rows of the other tab wait until OpenTab arranges their table.
    has_new_rows_ = false;
    (type == ChatType::Clan ? tb_Clan : tb_Normal)->Reposition();
}

void LH_Chat::AddChat_Normal(const CHAT_C_MESSAGE_SEND& packet) {
    AddMessage(*tb_Normal, NormalLastChat, packet);
}

void LH_Chat::AddChat_Clan(const CHAT_C_CLAN_MESSAGE_RECV& packet) {
    AddMessage(*tb_Clan, ClanLastChat, packet);
}

void LH_Chat::AddMessage(toolkit::Table& table, std::optional<ObjectId>& last_sender,
                         const ChatLine& line) {
    const ObjectId sender = line.UserInfo->oiUserIdx;
    if (sender == NiStub_G2C::UserInfo->oiUserIdx) {
        NextRow(table, *IT_MyChat).SetMessage(line);
    } else {
        IH_OtherChat& row = NextRow(table, *IT_OtherChat);
        // The reused row may still be waiting for an answer about its former sender, which must
        // not land on the new one.
        if (CurPopupChat.get() == &row) CurPopupChat = nullptr;
        // The flag is true when the sender changes. Senders A, A, B, A give true, false, true,
        // true. It is also true when last_sender is empty, and after the player's own line, which
        // counts as a sender too.
        row.SetMessage(line, last_sender != sender);
    }
    last_sender = sender;
    has_new_rows_ = true;
}

void LH_Chat::AddString(StringType type, const std::string& text) {
    toolkit::Label& line = NextRow(*tb_Normal, *lb_Showoff);
    line.SetAlign(type == StringType::Showoff ? toolkit::Align::Left : toolkit::Align::Center);
    line.SetText(text);
    // A reused line may have been hidden by Clear.
    line.object().SetActive(true);
    // The notice breaks the run of messages, so the next one shows its sender even if that is the
    // same player as before.
    NormalLastChat.reset();
    has_new_rows_ = true;
}

void LH_Chat::ChangeChannel(int channel) {
    lb_Channel->SetText(core::ToString(channel));
    AddString(StringType::Channel, SB::Make(kTextEnteredChannel, channel));
}

void LH_Chat::ChannelError(int maxChanel) {
    AddString(StringType::Warrnnig, SB::Make(kTextNoSuchChannel, maxChanel));
    ShowCurrentChannel();
}

void LH_Chat::ShowCurrentChannel() {
    lb_Channel->SetText(core::ToString(NiStub_G2C::ChatServerInfo->nChatChannel));
}

void LH_Chat::RefreshNew(NUNotice::Type kind, bool value) {
    if (kind == NUNotice::Type::Chat) go_New_Normal->SetActive(value);
    if (kind == NUNotice::Type::Chat_Clan) go_New_Clan->SetActive(value);
}

void LH_Chat::PopupClear() {
    // Inactive rows are included because those on the hidden tab may have their buttons open too.
    for (IH_OtherChat* row : object().GetAllInChildren<IH_OtherChat>(Include::Inactive))
        row->ClosePopup();
}

void LH_Chat::Update() {
    keyboardupdate();
    timeupdate();
    // Comes last, so that a notice added by keyboardupdate is laid out in the same frame.
    if (has_new_rows_) ArrangeCurrentTab();
}

void LH_Chat::timeupdate() {
    if ((core::Clock::UtcNow() - lastupdatetime).TotalSeconds() < kAgeRefreshSeconds) return;
    lastupdatetime = core::Clock::UtcNow();
    for (ChatBubble* row : object().GetAllInChildren<ChatBubble>(Include::Inactive))
        row->TimeUpdate();
}

void LH_Chat::OnClick_Channel() {
    if (currentKeyboard) return;
    currentKeyboard = toolkit::Prompt::Open(
        {.title = SB::Make(kTextChannel), .hint = SB::Make(kTextChannelHint), .digits_only = true});
}

void LH_Chat::keyboardupdate() {
    if (!currentKeyboard || currentKeyboard->status == toolkit::Prompt::Status::Open) return;
    // Emptying the member first means that each prompt is handled once and that a new one can be
    // opened. A prompt that ended in any state but Done is dropped without a notice.
    const auto answered = std::exchange(currentKeyboard, nullptr);
    if (answered->status == toolkit::Prompt::Status::Done) OnSubmit_Channel(answered->text);
}

void LH_Chat::OnSubmit_Channel(const std::string& text) {
    // Text that does not parse counts as 0 and is ignored like any number below 1. There is no
    // upper limit here; ChannelError reports the highest channel.
    const int channel = core::TryParse<int>(text).value_or(0);
    if (channel <= 0) return;
    if (channel == NiStub_G2C::ChatServerInfo->nChatChannel)
        return AddString(StringType::Warrnnig, SB::Make(kTextSameChannel));
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHAT_SERVER_INFO(channel);
}

void LH_Chat::OnChange_Input() {
    if (core::TextLength(Input_Msg->Text()) <= kLongestMessage) return;
    // A text of 101 characters keeps its first 100. If SetText raises the change event again, the
    // length is then within the limit and the check above ends it.
    Input_Msg->SetText(core::TextPrefix(Input_Msg->Text(), kLongestMessage));
    NL_Simple::ShowText(kTextTooLong);
}

void LH_Chat::OnSubmit_Chat() {
    if (Input_Msg->Text().empty()) return;
    CChatUserInfo author;
    author.oiUserIdx = NiStub_G2C::UserInfo->oiUserIdx;
    author.bLeague = NiStub_G2C::UserInfo->bLeague;
    author.strNickName = NiStub_G2C::UserInfo->strNickName;
    const std::string text = CiWordChecker::GetReplacedWord_Normal(Input_Msg->Text());
    if (type == ChatType::Clan) {
        NiProxy_C2Chat::Request_C_CHAT_CLAN_MESSAGE_SEND(author, text);
    } else {
        NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND(author, text);
    }
    Input_Msg->SetText("");
}
