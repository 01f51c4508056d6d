/*
 * Extends the Socket.IO connection with what the game server's traffic needs. Outgoing packets
 * pass through `SendPacket`, which adds the last battle's result to a main-enter request. Replies
 * pass through `Decode`, which keeps the reconnect key, the battle login values and the replay
 * address, and ranks the lists. The battle values are static, so they are shared by all
 * connections of this class and outlive each of them.
 */
#include "connection/game_connection.h"

#include <algorithm>

#include "connection/ranker_store.h"
#include "engine/services/socket_io_client.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/game_messages.h"

namespace CltNet {
namespace {

using namespace Protocol::CGamePacket;
using NetDefine::GAME_MODE;
using NetDefine::GAME_RESULT;

/// Equal points share a rank: 900, 800, 800, 700 rank 1, 2, 2, 4. The own record takes the rank of
/// its row or of a row that it ties with, but never from the first row.
template <typename Row>
void Rank(List<Row>& rows, const Shared<Row>& own, int Row::*points, ObjectId Row::*id,
          bool ties_rank_the_unranked) {
    // Must come first: the sort and the loop dereference every row.
    std::erase(rows, nullptr);
    if (rows.empty()) return;
    // Highest points first. The sort is stable, so tied rows keep the order in which the server
    // sent them.
    std::ranges::stable_sort(rows, std::greater(), [&](const auto& row) { return *row.*points; });
    rows.front()->nRank = 1;
    for (int i = 1; i < core::Count(rows); ++i) {
        Row& row = *rows[i];
        const Row& above = *rows[i - 1];
        // A rank is the row's position, so a tie leaves a gap: for 50, 50, 50, 40 the last row has
        // `i` 3 and gets 4, not 2.
        row.nRank = row.*points == above.*points ? above.nRank : i + 1;
        if (!own) continue;
        // A rank of 0 means unranked here. Such a record gets a rank from a tie only if the flag
        // allows it: a clan does, while a player needs a row with the same id.
        const bool ties =
            *own.*points == row.*points && (own->nRank != 0 || ties_rank_the_unranked);
        if (ties || *own.*id == row.*id) own->nRank = row.nRank;
    }
}

void RankLists(CPacketUnit& reply) {
    if (auto* players = reply.As<G_C_PVP_ENTER>()) {
        Rank(players->listRankInfo, players->MyRankInfo, &CRankInfo::nPvpPoint,
             &CRankInfo::oiUserIdx,
             /*ties_rank_the_unranked=*/false);
    } else if (auto* clans = reply.As<G_C_CLAN_RANK_LIST>()) {
        Rank(clans->listClanRanking, clans->MyClanSummary, &CClanSummary::nClanPvpPoint,
             &CClanSummary::ClanIdx, /*ties_rank_the_unranked=*/true);
    }
}

}  // namespace

// The handlers hold a plain `this`, so the object must outlive any event that can still reach
// them.
void CCltSocketIONet::Create(const std::string& url) {
    SocketIoConnection::Create(url);
    SetEventOn(G_C_RECONNECT::kName,
               std::bind_front(&CCltSocketIONet::Response_G_C_RECONNECT, this));
    SetEventOn(G_C_KEEP_ALIVE::kName,
               std::bind_front(&CCltSocketIONet::Response_G_C_KEEP_ALIVE, this));
}

void CCltSocketIONet::SendPacket(CPacketUnit& message) {
    // Overwrites these fields whatever the caller put in them, which includes `bNewCard`.
    if (auto* enter = message.As<C_G_MAIN_ENTER>()) {
        enter->bGameMode = static_cast<uint8_t>(m_GameMode);
        enter->bGameResult = static_cast<uint8_t>(m_GameResult);
        enter->sPveWinCount = m_sPveWinCount;
        enter->bNewCard = m_bNewCard;
        // Clears the result so that the next main-enter does not report the same battle again.
        // `m_GameMode` is reset with it, so whoever needs the mode must read it before this.
        ResetResultGameData();
    }
    SocketIoConnection::SendPacket(message);
}

void CCltSocketIONet::Decode(const std::string& text, CPacketUnit& into) {
    SocketIoConnection::Decode(text, into);
    // A failed reply leaves the kept keys, battle values and replay address as they were, and its
    // lists unranked.
    if (into.sError != Protocol::ErrorNum::SUCCESS) return;
    KeepReconnectKey(into);
    KeepBattleLogin(into);
    RankLists(into);
    if (const auto* rankers = into.As<G_C_REPLAY_RANKER_LIST>()) {
        CAwsS3::strReplayUrl = rankers->strReplayUrl;
    }
}

void CCltSocketIONet::SetSocketOptionParam(const std::string& user,
                                           const std::string& reconnect_key) {
    // Without a manager the call does nothing, and the values are not remembered for later.
    if (Manager()) Manager()->SetQuery({{"UsK", user}, {"RK", reconnect_key}});
}

void CCltSocketIONet::SetResultGameData(const Protocol::CPVPPacket::PVP_C_MATCH_RESULT& result) {
    m_GameMode = GAME_MODE{result.bGameMode};
    m_GameResult = GAME_RESULT{result.bGameResult};
    m_bNewCard = result.bNewCard;
    m_sPveWinCount = result.sPveWinCount;
}

void CCltSocketIONet::ResetResultGameData() { SetResultGameData({}); }

void CCltSocketIONet::KeepReconnectKey(const CPacketUnit& reply) {
    // Generic because the two replies are different types with the same field names. `As` gives
    // null for a reply of another type, and the null test skips it.
    const auto keep = [this](const auto* login) {
        if (login)
            SetSocketOptionParam(login->oiUserIdx.ToString(),
                                 std::to_string(login->nGameReconnectKey));
    };
    keep(reply.As<G_C_LOGIN>());
    keep(reply.As<G_C_RECONNECT>());
}

void CCltSocketIONet::KeepBattleLogin(const CPacketUnit& reply) {
    // Copies what the three connect-start replies have in common; each branch then adds the values
    // of its own mode.
    const auto keep_common = [](const auto& start) {
        m_GameMode = GAME_MODE{start.bGameMode};
        m_nGameDbIdx = start.nGameDbIdx;
        m_nLogDbIdx = start.nLogDbIdx;
    };
    if (const auto* single = reply.As<G_C_SINGLE_CONNECT_START>()) {
        keep_common(*single);
    } else if (const auto* challenge = reply.As<G_C_CHALLENGE_CONNECT_START>()) {
        keep_common(*challenge);
        m_nChallengeID = challenge->nChallengeID;
    } else if (const auto* pvp = reply.As<G_C_PVP_CONNECT_START>()) {
        keep_common(*pvp);
        m_nPvpRank = pvp->nPvpRank;
        m_bPvpTuto = pvp->bPvpTuto;
        m_bPvpAi = pvp->bPvpAI;
        m_strPvpAiNickName = pvp->strOtherNickName;
        m_nPvpAiPoint = pvp->nOtherPvpPoint;
    }
}

// Decoding it is what renews the key.
void CCltSocketIONet::Response_G_C_RECONNECT(const std::string& text) {
    ToJsonObject<G_C_RECONNECT>(text);
}

void CCltSocketIONet::Response_G_C_KEEP_ALIVE(const std::string& text) {
    // A failed keep-alive stays unanswered. The answer needs a name because `SendPacket` takes a
    // non-const reference.
    if (ToJsonObject<G_C_KEEP_ALIVE>(text)->sError != Protocol::ErrorNum::SUCCESS) return;
    C_G_KEEP_ALIVE answer;
    SendPacket(answer);
}

}  // namespace CltNet
