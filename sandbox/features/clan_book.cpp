#include "sandbox/features/clan_book.h"

#include "net/protocol/game/chat_server_messages.h"
#include "sandbox/servers/game_server.h"

namespace sandbox {
namespace {

constexpr size_t kKeptHistory = 50;

struct ClanBook : CNetObjTypeBase {
    static constexpr char kKey[] = "clans";
    List<Clan> clans;
    NET_RECORD(ClanBook, clans);
};

struct ScriptedClan {
    const char* name;
    int emblem;
    CLAN_JOIN_COND condition;
    const char* notice;
};

constexpr ScriptedClan kScriptedClans[] = {
    {"Apex Wardens", 3, CLAN_JOIN_COND::COND_1800, "Seasoned commanders only."},
    {"Night Relay", 7, CLAN_JOIN_COND::PERM, "Apply, and tell us about your deck."},
    {"Open Hangar", 11, CLAN_JOIN_COND::AUTO, "Everyone is welcome. Come on in!"},
};
constexpr Standing kScriptedMembers[] = {Standing::ELDER, Standing::MEMBER};

std::vector<Account*> Associates(const Clan& clan, bool admitted) {
    std::vector<Account*> accounts = Accounts::All();
    std::erase_if(accounts, [&](const Account* account) {
        return account->user.ClanIdx != clan.info.ClanIdx || IsInClan(account->user) != admitted;
    });
    return accounts;
}

}  // namespace

std::vector<Account*> Clan::Members() const { return Associates(*this, true); }

std::vector<Account*> Clan::Applicants() const { return Associates(*this, false); }

Shared<CClanInfo> Clan::Describe() const {
    const auto described = CopyOf(info);
    for (const Account* member : Members()) {
        ++described->nMemCnt;
        described->nClanPvpPoint += member->user.nPvpPoint;
    }
    return described;
}

Shared<CClanSummary> Clan::Summarise() const {
    const auto described = Describe();
    const auto summary = New<CClanSummary>();
    summary->ClanIdx = info.ClanIdx;
    summary->strClanName = info.strClanName;
    summary->nMarkId = info.nMarkId;
    summary->bJoinCondition = info.bJoinCondition;
    summary->nMemCnt = described->nMemCnt;
    summary->nClanPvpPoint = described->nClanPvpPoint;
    summary->nRank = 1 + std::ranges::count_if(Clans(), [&](const auto& other) {
                         return other->Describe()->nClanPvpPoint > described->nClanPvpPoint;
                     });
    return summary;
}

void Clan::Note(CLAN_HISTORY_TYPE event, const std::string& name, const std::string& second_name) {
    CClanHistoryNode& line = history.AddNew();
    line.Type = ToInt(event);
    line.Name1 = name;
    line.Name2 = second_name;
    if (history.size() > kKeptHistory) history.erase(history.begin());
}

List<Clan>& Clans() { return Store::Common<ClanBook>().clans; }

Clan* FindClan(ObjectId id) {
    return FindBy(
        Clans(), [](const auto& clan) { return clan->info.ClanIdx; }, id);
}

Clan* FindClan(std::string_view name) {
    return FindBy(
        Clans(), [](const auto& clan) { return clan->info.strClanName; }, name);
}

Clan& FoundClan(Account& master, const std::string& name, int emblem, CLAN_JOIN_COND condition,
                const std::string& notice) {
    Clan& clan = Clans().AddNew();
    clan.info.ClanIdx = ObjectId::GenerateNewId();
    clan.info.strClanName = name;
    clan.info.nMarkId = emblem;
    clan.info.bJoinCondition = ToInt(condition);
    clan.info.strMsg = notice;
    SetStanding(master, clan, Standing::MASTER);
    clan.Note(CLAN_HISTORY_TYPE::CREATE, master.user.strNickName);
    return clan;
}

void SetStanding(Account& account, const Clan& clan, Standing standing) {
    CUserInfo& user = account.user;
    const bool was_in = IsInClan(user);
    const CClanInfo info = standing == Standing::NONE ? CClanInfo{} : clan.info;
    user.bUserClanState = ToInt(standing);
    user.ClanIdx = info.ClanIdx;
    user.strClanName = info.strClanName;
    user.nClanMarkId = info.nMarkId;
    // The clan's badge depends on who has applied, and on who may answer.
    PushBadges(account);
    for (Account* member : clan.Members()) {
        if (member != &account) PushBadges(*member);
    }
    if (was_in == IsInClan(user)) return;
    G_C_CHAT_CLAN_UPDATE_REQ update;
    update.NewClanIdx = user.ClanIdx;
    Push(account, update);
}

void SeedClans() {
    const std::vector<Account*> players = Accounts::All();
    size_t next = 0;
    for (const auto& [name, emblem, condition, notice] : kScriptedClans) {
        Clan& clan = FoundClan(*players.at(next++), name, emblem, condition, notice);
        for (const Standing standing : kScriptedMembers) {
            Account& member = *players.at(next++);
            SetStanding(member, clan, standing);
            clan.Note(CLAN_HISTORY_TYPE::JOIN, member.user.strNickName);
        }
    }
}

}  // namespace sandbox
