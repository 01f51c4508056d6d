// The replies about the energy that stages cost.
#include "core/clock.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/home/top_bar.h"
#include "net/protocol/game/action_point_messages.h"
#include "platform/analyzer.h"
#include "ui/level_span.h"
#include "ui/popups/ok_popup.h"
#include "ui/text_builder.h"

using namespace Protocol::CGamePacket;

namespace {

// Spacing of the points after the next one; the wait for the next point itself comes from the
// reply.
constexpr int kSecondsPerPoint = 360;
constexpr int kTextEnergyBought = 220261;

void Response_G_C_ACTION_PVE(G_C_ACTION_PVE& reply) {
    NiStub_G2C::MyEnergy_RP.Set(reply.sActionCount);
    // Zero or negative once the energy is at or above its maximum; the countdown is then 0
    // whatever seconds the reply carries.
    const int missing = reply.sMaxActionCount - reply.sActionCount;
    const int to_next_point = missing > 0 ? reply.nRemineSecond : 0;
    NP_Top::SetPveAction(to_next_point);
    // The next point comes after the reply's countdown and each further one 360 seconds later.
    // With 27 of 30 points and 100 seconds to go, 3 are missing, so the energy is full in (3 - 1)
    // * 360 + 100 = 820 seconds. A countdown of 0 stores a default time instead.
    NiStub_G2C::tEnergyFull =
        to_next_point == 0
            ? core::DateTime()
            : core::Clock::Now().AddSeconds((missing - 1.0) * kSecondsPerPoint + to_next_point);
}
REGISTER_REPLY(G_C_ACTION_PVE,
               .details = LOG_DETAILS(G_C_ACTION_PVE, " : {0} / {1} <= {2}", reply.sActionCount,
                                      reply.sMaxActionCount, reply.nRemineSecond));

void Response_G_C_ACTION_PVE_BUY(G_C_ACTION_PVE_BUY& reply) {
    // The reply carries the diamonds that are left, not the price, which SpendDiamonds works out
    // from the cached balance.
    SpendDiamonds(reply.ulDia, {"pve", "purchase"});
    NiStub_G2C::MyEnergy_RP.Set(reply.sActionCount);
    // Below the figure for the player's level the running countdown stays as it is.
    if (reply.sActionCount >= Levels().EnergyByLevel(NiStub_G2C::MyLevel_RP.Value())) {
        NP_Top::SetPveAction(0);
    }
    NL_OK::Instance()->Show(
        {NL_OK::NONE, QD::SB::Make(kTextEnergyBought, reply.sPreActionCount, reply.sActionCount)});
    CiAnalyzer::Analyzer_Economy_Source("pve", "purchase", "energy",
                                        reply.sActionCount - reply.sPreActionCount,
                                        reply.sActionCount);
}
REGISTER_REPLY(G_C_ACTION_PVE_BUY,
               .details = LOG_DETAILS(G_C_ACTION_PVE_BUY, " : {0} => {1}", reply.sPreActionCount,
                                      reply.sActionCount));

}  // namespace
