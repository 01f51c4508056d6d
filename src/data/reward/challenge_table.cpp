/*
 * Reads a challenge with its five reward steps and answers which step a number of wins has earned.
 * The step lookups work on the list in column order, so it is filled once for each object, and a
 * second read would append five more steps.
 */
#include "data/reward/challenge_table.h"

#include "net/common/ex_check.h"

namespace BattleServer {

namespace {

int WinsOf(NetDefine::CHALLENGE_REQUIRE_WIN requirement) {
    if (requirement == NetDefine::CHALLENGE_REQUIRE_WIN::WIN_12) return 12;
    if (requirement == NetDefine::CHALLENGE_REQUIRE_WIN::WIN_15) return 15;
    // Any other requirement is reported and then counts as 0 wins.
    CommonSvr::CExCheck::AssertXA(false, "else");
    return 0;
}

}  // namespace

void CRefChallenge::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nNameIndex = _values["nameIndex"];
    m_nExplainIndex1 = _values["explainIndex1"];
    m_nExplainIndex2 = _values["explainIndex2"];
    m_nCost = _values["cost"];
    m_RequireWin = _values["requireWin"];
    m_nChallengeType = _values["challengeType"];
    m_ChallengeType = _values["challengeType"];
    // This uses the enum read above, so it has to follow that line.
    m_nRequireWinCount = WinsOf(m_RequireWin);
    for (const std::string step : {"1", "2", "3", "4", "5"}) {
        // The reward type is given twice because the item keeps it as an enum and as a number, in
        // the order its fields are declared.
        m_listProvideItem.push_back({_values["rewardType" + step], _values["rewardType" + step],
                                     _values["provideItem" + step],
                                     _values["provideQuantity" + step],
                                     _values["provideTime" + step]});
    }
}

int CRefChallenge::GetProvideTime(int nWin) const {
    return std::ranges::count(m_listProvideItem, nWin, &ChallengeRewardItem::m_nProvideTime) ? nWin
                                                                                             : 0;
}

int CRefChallenge::GetLastProvideTime() const {
    return m_listProvideItem.empty() ? 0 : m_listProvideItem.back().m_nProvideTime;
}

int CRefChallenge::GetNearProvideTime(int nWin) const {
    int reached = 0;
    for (const ChallengeRewardItem& step : m_listProvideItem) {
        // The last qualifying step in the list wins, not the largest, so the steps need ascending
        // win counts. With steps at 3, 6 and 9, 7 wins give 6 and 2 wins give 0.
        if (step.m_nProvideTime <= nWin) reached = step.m_nProvideTime;
    }
    return reached;
}

}  // namespace BattleServer
