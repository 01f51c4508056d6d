/*
 * Calls the analyzer's static reports and compares what they leave in the event journal, read back
 * in order as text.
 */
#include "platform/analyzer.h"

#include "handlers/game_handlers.h"
#include "net/protocol/battle/match_messages.h"
#include "tests/platform/platform_test_base.h"

namespace {

using Analyzer = PlatformTest;
using testing::ElementsAre;

TEST_F(Analyzer, ReportsEachFunnelStepOncePerDeviceAfterItsPredecessors) {
    for (int run = 0; run < 2; ++run) {
        CiAnalyzer::Analyzer_App_Launch();
        // Reported here without its two predecessors, which the expected list nevertheless holds
        // before it.
        CiAnalyzer::Analyzer_Funnel("tutorial_1st battle_completion");
        CiAnalyzer::Analyzer_Funnel(250109);
        CiAnalyzer::Analyzer_Funnel(250110);
        CiAnalyzer::Analyzer_Funnel("any other");
        // The restart keeps the profile's files, so the second run shows what is remembered: the
        // known steps appear once, while "any other" appears twice.
        StartProgram();
    }
    EXPECT_THAT(Journalled("funnel_f", "funnel_step"),
                ElementsAre("app_launch", "tutorial_opening_completion",
                            "tutorial_summon_completion", "tutorial_1st battle_completion",
                            "PVE_1_9_completion", "any other", "any other"));
}

TEST_F(Analyzer, KeepsALeagueChangeWithinTheLeagues) {
    Protocol::CPVPPacket::PVP_C_MATCH_RESULT result;
    for (const auto& [league, change] : {std::pair{3, 1}, {7, 1}, {3, 0}, {3, 2}, {0, 2}}) {
        NiStub_G2C::UserInfo->bLeague = league;
        result.bLeaguePromotion = change;
        CiAnalyzer::Analyzer_League_Promote(result);
        CiAnalyzer::Analyzer_League_Point_Get(result);
    }
    // Five cases leave four values: 3 with change 1 gives 4, 7 stays 7, change 0 adds nothing, 3
    // with change 2 gives 2, and 0 stays 0.
    EXPECT_THAT(Journalled("progression_f", "prog_major_balance"), ElementsAre("4", "7", "2", "0"));
}

}  // namespace
