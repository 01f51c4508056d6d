// The game server's replies about the chat's channels, and the badge flags that it pushes.
#include "app/scenes/lobby_scene.h"
#include "connection/chat_handlers.h"
#include "connection/chat_proxy.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "connection/socket_io_connection.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "list_items/social/chat_rows.h"
#include "lobby/social/chat_screen.h"
#include "net/protocol/game_messages.h"
#include "ui/notice_badge.h"

using namespace Protocol::CGamePacket;

namespace {

// The chat server's answer hides the wait indicator. After a disconnection, it also logs in to the
// server that the cache names by then.
void Response_G_C_CHAT_SERVER_INFO(G_C_CHAT_SERVER_INFO& reply) {
    if (reply.sError == Protocol::ErrorNum::NOT_EXIST_CHANNEL) {
        LH_Chat::Instance()->ChannelError(reply.nMaxChannel);
        return HideWaitIndicator();
    }
    if (!Succeeded(reply)) return NiStub_G2C::ShowError_Simple(reply.sError);
    CCahtServerInfo& current = *NiStub_G2C::ChatServerInfo;
    const bool is_linked = CiNetworkMgr::chatClient && CiNetworkMgr::chatClient->IsOpen();
    if (is_linked && current.strPubChatUrl == reply.strPubChatUrl)
        return NiProxy_C2Chat::Request_C_CHAT_CHANGE_CHANNEL(reply.nChatChannel);
    current.strPubChatUrl = reply.strPubChatUrl;
    current.nChatChannel = reply.nChatChannel;
    if (is_linked) return NiProxy_C2Chat::Request_C_CHAT_PUB_DISCONNECT();
    // Without a link no answer would come.
    NiStub_Chat2C::MoveToCachedServer();
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CHAT_SERVER_INFO, .own_errors = true);

void Response_G_C_FRIEND_CHECK(G_C_FRIEND_CHECK& reply) {
    const auto screen = LH_Chat::Instance();
    if (const auto row = screen ? std::exchange(screen->CurPopupChat, nullptr) : nullptr)
        row->PopUP(true, reply.bIsFriend, false);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_FRIEND_CHECK);

void Response_G_C_NOTICE(G_C_NOTICE& reply) {
    NUNotice::Set(reply.listNotice);
    const auto lobby = SH_Main::Instance();
    if (lobby && lobby->object().IsActiveInHierarchy()) NUNotice::RefreshAll(reply.listNotice);
    NiProxy_C2G::Request_C_G_Notice(NUNotice::GetNoticeListFromDic());
}
REGISTER_REPLY(G_C_NOTICE, .pushed = true);

void Response_G_C_CHAT_CLAN_UPDATE_REQ(G_C_CHAT_CLAN_UPDATE_REQ& reply) {
    NiProxy_C2Chat::Request_C_CHAT_CLAN_UPDATE(reply.NewClanIdx);
}
REGISTER_REPLY(G_C_CHAT_CLAN_UPDATE_REQ);

}  // namespace
