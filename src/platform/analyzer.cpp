/*
 * Turns moments of play into named events with fields for the services behind `SDKManager`. The
 * public methods build their events at the call, from their arguments and sometimes from the
 * inventory or the user's record, and pass them to small helpers that hand the sending to
 * `MessageWork`. Steps meant to go out once are marked in the device's preferences, under the
 * step's own name or the name of an enum value. Tutorial steps also pull in the steps before them,
 * so that a device's events form an unbroken chain.
 */
#include "platform/analyzer.h"

#include <algorithm>

#include "connection/message_work.h"
#include "engine/services/preferences.h"
#include "handlers/game_handlers.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/game/enhance_messages.h"
#include "net/protocol/game/player_records.h"
#include "platform/service_manager.h"
#include "tutorial/tutorial_manager.h"

namespace {

using NetDefine::LEAGUE_TYPE;
using Protocol::CPVPPacket::PVP_C_MATCH_RESULT;
using ZV::VALUE::AttributionEventType;
using ZV::VALUE::EventCheckType;

constexpr int kFirstFunnelStage = 250101;
constexpr int kLastFunnelStage = 250109;

// `predecessor` is the `name` of the step to be reported ahead of this one, empty for the step
// that starts the chain.
struct TutorialStep {
    std::string_view name;
    std::string_view predecessor;
};

// Each predecessor stands higher in the table, so following them comes to an end. The last two
// rows share one, so either can be reported without the other. The names double as preference
// keys: renaming a step makes devices that have reported it report it again.
constexpr TutorialStep kTutorialSteps[] = {
    {"tutorial_opening_completion", ""},
    {"tutorial_summon_completion", "tutorial_opening_completion"},
    {"tutorial_1st battle_completion", "tutorial_summon_completion"},
    {"tutorial_1st cube open_completion", "tutorial_1st battle_completion"},
    {"tutorial_Final battle_completion", "tutorial_1st cube open_completion"},
    {"tutorial_Final cube open_completion", "tutorial_Final battle_completion"},
    {"tutorial_createprofile_completion", "tutorial_Final cube open_completion"},
    {"tutorial_autobattle_completion", "tutorial_createprofile_completion"},
    {"tutorial_upgrade_completion", "tutorial_createprofile_completion"},
};

// What a server's message reports goes out once the message has been taken whole, so that one
// refused halfway has reported nothing (connection/message_work.h).

void Report(const std::string& event, VPA::FieldMap fields) {
    // Event and fields are kept by value, since the work may run after the caller's own strings
    // are gone.
    MessageWork::OnceHandled([event, fields = std::move(fields)] {
        SDKManager::Instance()->ReportTallyCustomEvent(event, fields);
    });
}

void Attribute(AttributionEventType type) {
    MessageWork::OnceHandled([type] { SDKManager::Instance()->AttributionTrackEvent(type); });
}

/// True the first time that this device asks about the key.
bool FirstTime(std::string_view key) {
    if (engine::Preferences::Has(key)) return false;
    // The mark waits along with the report: a message refused halfway leaves the key unset, and
    // the step is still reported when it comes again. The key is copied because the view may not
    // outlive this call.
    MessageWork::OnceHandled([key = std::string(key)] { engine::Preferences::SetInt(key, 1); });
    return true;
}

// The key is the name of the enum value, not the step's text, so rewording the step does not make
// devices report it again.
void ReportStepOnce(EventCheckType check, const std::string& step) {
    if (FirstTime(EnumName(check))) CiAnalyzer::Analyzer_Funnel(step);
}

void ReportEconomy(const char* event, const std::string& source, const std::string& action,
                   const std::string& currency, int amount, int total) {
    Report(event, {{"source", source},
                   {"action", action},
                   {"virtual_currency", currency},
                   {"virtual_currency_amount", amount},
                   {"virtual_currency_balance", total}});
}

/// Steps on the small and the large scale: experience and levels, or copies and enhancements.
struct Progress {
    int minor;
    int major;
};

/// A `target` or `minor_balance` without a value is left out.
void ReportProgress(const char* type, const std::string& source, const std::string& action,
                    const VPA::FieldValue& target, Progress advancement,
                    const VPA::FieldValue& minor_balance, int major_balance) {
    Report("progression_f", {{"prog_type", type},
                             {"source", source},
                             {"action", action},
                             {"target", target},
                             {"prog_minor_advancement", advancement.minor},
                             {"prog_major_advancement", advancement.major},
                             {"prog_minor_balance", minor_balance},
                             {"prog_major_balance", major_balance}});
}

}  // namespace

void CiAnalyzer::Analyzer_App_Launch() {
    ReportStepOnce(EventCheckType::FIRSH_LAUNCH, "app_launch");
}

void CiAnalyzer::Analyzer_Asset_Download_Start() {
    ReportStepOnce(EventCheckType::DOWNLOAD_START, "asset_dl_start");
}

void CiAnalyzer::Analyzer_Asset_Download_Mid() {
    ReportStepOnce(EventCheckType::DOWNLOAD_MID, "asset_dl_mid_completion");
}

void CiAnalyzer::Analyzer_Asset_Download_Complete() {
    // Checked here instead of through `ReportStepOnce`, because the attribution event has to be
    // held to one time as well.
    if (!FirstTime(EnumName(EventCheckType::DOWNLOAD_COMPLETE))) return;
    Attribute(AttributionEventType::DOWNLOAD_COMPLETE);
    Analyzer_Funnel("asset_dl_completion");
}

void CiAnalyzer::Analyzer_Funnel(const std::string& step) {
    const auto tutorial = std::ranges::find(kTutorialSteps, step, &TutorialStep::name);
    if (tutorial != std::end(kTutorialSteps)) {
        // Runs even when this step was reported before, as each step on the way makes its own
        // check. On a new device `tutorial_1st battle_completion` sends opening, summon and
        // battle, in that order; with opening already marked, only the last two.
        if (!tutorial->predecessor.empty()) Analyzer_Funnel(std::string(tutorial->predecessor));
        if (!FirstTime(step)) return;
    }
    // Names outside the table arrive here unchecked; callers that want them once ask `FirstTime`
    // themselves.
    Report("funnel_f", {{"funnel_step", step}});
}

void CiAnalyzer::Analyzer_Funnel(int stage_id) {
    if (stage_id < kFirstFunnelStage || stage_id > kLastFunnelStage) return;
    // Stage 250103 gives 250103 - 250101 + 1 = 3, hence `PVE_1_3_completion`; the last one,
    // 250109, gives 9.
    const std::string step = core::Format("PVE_1_{0}_completion", stage_id - kFirstFunnelStage + 1);
    if (FirstTime(step)) Analyzer_Funnel(step);
}

void CiAnalyzer::Analyzer_PVE_Start(const std::string& target, int level,
                                    const std::string& challenge_id) {
    // The start, card, end and abandon events share the name `challenge_f`; type, source and
    // action tell them apart, and the challenge id lets the events of one battle be joined.
    Report("challenge_f", {{"challenge_type", "pve"},
                           {"source", "mission"},
                           {"action", "mission start"},
                           {"target", target},
                           {"player_rating", level},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVE_Card(int ref_id, int slot_id, const std::string& target, int level,
                                   int card_level, const std::string& challenge_id) {
    // Here source and action carry numbers as text, not words: a `ref_id` of 1200 and a `slot_id`
    // of 3 go out as "1200" and "3".
    Report("challenge_f", {{"challenge_type", "pve"},
                           {"source", std::to_string(ref_id)},
                           {"action", std::to_string(slot_id)},
                           {"target", target},
                           {"player_rating", level},
                           {"c_card_level", card_level},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVE_End(const std::string& target, int result, int level,
                                  const std::string& challenge_id) {
    Report("challenge_f", {{"challenge_type", "pve"},
                           {"source", "pve"},
                           {"action", "end"},
                           {"target", target},
                           {"result_is_win", result},
                           {"player_rating", level},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVE_Abandon(const std::string& target, int level,
                                      const std::string& challenge_id) {
    // Carries no `result_is_win`: the action is the sign that the battle was not finished.
    Report("challenge_f", {{"challenge_type", "pve"},
                           {"source", "pve"},
                           {"action", "abandon"},
                           {"target", target},
                           {"player_rating", level},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVP_Start(int target, int level, int pvp_points,
                                    const std::string& challenge_id) {
    Attribute(AttributionEventType::PVP_START);
    Report("challenge_f", {{"challenge_type", "pvp"},
                           {"source", "pvp"},
                           {"action", "start"},
                           {"target", target},
                           {"player_rating", level},
                           {"challenge_rating", pvp_points},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVP_Card(int ref_id, int slot_id, int target, int level, int pvp_points,
                                   int card_level, const std::string& challenge_id) {
    Report("challenge_f", {{"challenge_type", "pvp"},
                           {"source", std::to_string(ref_id)},
                           {"action", std::to_string(slot_id)},
                           {"target", target},
                           {"player_rating", level},
                           {"challenge_rating", pvp_points},
                           {"c_card_level", card_level},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVP_End(int target, int result, int level, int pvp_points,
                                  int gained_points, const std::string& challenge_id) {
    // `result_is_win` holds the outcome and `result` the points gained, two fields that are easy
    // to mix up.
    Report("challenge_f", {{"challenge_type", "pvp"},
                           {"source", "pvp"},
                           {"action", "end"},
                           {"target", target},
                           {"result_is_win", result},
                           {"player_rating", level},
                           {"challenge_rating", pvp_points},
                           {"result", gained_points},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVP_Abandon(int target, int level, int pvp_points,
                                      const std::string& challenge_id) {
    Report("challenge_f", {{"challenge_type", "pvp"},
                           {"source", "pvp"},
                           {"action", "abandon"},
                           {"target", target},
                           {"player_rating", level},
                           {"challenge_rating", pvp_points},
                           {"c_challenge_id", challenge_id}});
}

void CiAnalyzer::Analyzer_PVP_Match_Status(int status) {
    const auto tutorial = TUTO::TManager::Instance();
    // Without a tutorial manager there is no scenario to leave out, so the status is reported.
    if (tutorial && tutorial->IsInPvpScenario()) return;
    Report("c_match_status_client_f", {{"c_match_status", status}});
}

void CiAnalyzer::Analyzer_EXP_Up(const std::string& source, int exp, int level, int increase) {
    // A gain of 50 that leaves 120 experience at level 7 sends advancements 50 and 0 with balances
    // 120 and 7.
    ReportProgress("zv_core", source, "xp gain", {}, {increase, 0}, exp, level);
}

void CiAnalyzer::Analyzer_LevelUp(const std::string& source, int exp, int level, int increase) {
    ReportProgress("zv_core", source, "level up", {}, {0, increase}, exp, level);
}

void CiAnalyzer::Analyzer_Card_Get(const std::string& source, const std::string& action,
                                   const Protocol::CGamePacket::CInvenCardInfo& card) {
    // The balances are those the card record itself carries, so they are only as fresh as that
    // record.
    ReportProgress("card", source, action, std::to_string(card.nRefID), {1, 0}, card.sCount,
                   card.bEnhance);
}

void CiAnalyzer::Analyzer_Card_Get(const std::string& source, const std::string& action,
                                   const Protocol::CPVPPacket::PInvenCardInfo& card) {
    // The count is taken from the inventory at the time of the call, so it depends on whether the
    // new card has been entered yet.
    const int owned = NiStub_G2C::GetInvenItemCount(card.nRefID);
    ReportProgress("card", source, action, std::to_string(card.nRefID), {1, 0}, owned,
                   card.bEnhance);
}

void CiAnalyzer::Analyzer_Card_Upgrade(const Protocol::CGamePacket::G_C_ENHANCE_START& reply,
                                       int used_count) {
    const auto card = NiStub_G2C::GetInvenCard(reply.oiSelectedCardIdx);
    // The reply names the card by its inventory index, and without the card there is no reference
    // id to report.
    if (!card) return;
    // Copies used are the small step and one enhancement the large one: 10 used, 5 left and
    // enhancement 3 send advancements 10 and 1 with balances 5 and 3.
    ReportProgress("card", "barracks", "card upgrade", std::to_string(card->nRefID),
                   {used_count, 1}, reply.sCount, reply.bEnhance);
}

void CiAnalyzer::Analyzer_League_Promote(const PVP_C_MATCH_RESULT& result) {
    const bool promoted = result.bLeaguePromotion == NetDefine::PVP_LEAGUE_PROMOTION::PROMOTE;
    if (!promoted && result.bLeaguePromotion != NetDefine::PVP_LEAGUE_PROMOTION::DEMOTE) return;
    // Read as the league before the change, so this has to run before the user's record takes the
    // new one.
    const int league = NiStub_G2C::UserInfo->bLeague;
    // The steps stop at both ends: a promotion in `CHAMPION` stays there, and so does a demotion
    // in `NONE`.
    const int new_league = promoted ? std::min(league + 1, ToInt(LEAGUE_TYPE::CHAMPION))
                                    : std::max(league - 1, ToInt(LEAGUE_TYPE::NONE));
    ReportProgress("league", "pvp", "promote", league, {result.ResultInfo.nGetPvpPoint, 1}, {},
                   new_league);
}

void CiAnalyzer::Analyzer_League_Point_Get(const PVP_C_MATCH_RESULT& result) {
    const auto& mine = result.ResultInfo;
    if (mine.nGetPvpPoint == 0) return;
    // The change is a minor advancement, yet the total goes in the major balance; the minor one is
    // left out.
    ReportProgress("league_points", "pvp", "end", {}, {mine.nGetPvpPoint, 0}, {}, mine.nPvpPoint);
}

void CiAnalyzer::Analyzer_First_League_Entry(LEAGUE_TYPE league) {
    switch (league) {
        case LEAGUE_TYPE::SILVER: return Attribute(AttributionEventType::PVP_LEAGUE_2);
        case LEAGUE_TYPE::GOLD: return Attribute(AttributionEventType::PVP_LEAGUE_3);
        case LEAGUE_TYPE::PLATINUM: return Attribute(AttributionEventType::PVP_LEAGUE_4);
        case LEAGUE_TYPE::CRISTAL: return Attribute(AttributionEventType::PVP_LEAGUE_5);
        default: return;
    }
}

void CiAnalyzer::Analyzer_Tutorial(NetDefine::TUTORIAL_INDEX index) {
    if (index == NetDefine::TUTORIAL_INDEX::CREATE_NICK)
        Attribute(AttributionEventType::TUTO_COMPLETE);
    if (index == NetDefine::TUTORIAL_INDEX::AUTO_GAME)
        Attribute(AttributionEventType::TUTO_ALL_COMPLETE);
}

void CiAnalyzer::Analyzer_Join_Guild() { Attribute(AttributionEventType::JOIN_GUILD); }

void CiAnalyzer::Analyzer_Account_Info(const std::string& email) {
    Report("c_account_info_client_f", {{"account_info", email}});
}

void CiAnalyzer::Analyzer_Economy_Source(const std::string& source, const std::string& action,
                                         const std::string& currency, int amount, int total) {
    ReportEconomy("econ_source_f", source, action, currency, amount, total);
}

void CiAnalyzer::Analyzer_Economy_Sink(const std::string& source, const std::string& action,
                                       const std::string& currency, int amount, int total) {
    ReportEconomy("econ_sink_f", source, action, currency, amount, total);
}

void CiAnalyzer::Analyzer_Buy_Cash(const std::string& product_id, const std::string& receipt_id) {
    const ZV::IAPProduct product = SDKManager::Instance()->GetIAPProduct(product_id);
    // The product was looked up beforehand and is copied in, so both services and the report below
    // describe the same one.
    MessageWork::OnceHandled([product] {
        SDKManager& services = *SDKManager::Instance();
        services.AttributionRevenueEvent(ZV::VALUE::ATTRIBUTION_REVENUE_TOKEN(), product);
        services.OfferWallTrackPurchase(product);
    });
    const auto if_known = [](const std::string& text) {
        // An empty text becomes a field without a value, which tells an unknown price apart from a
        // blank one.
        return text.empty() ? VPA::FieldValue() : text;
    };
    // Unlike the three texts from the product, the receipt id goes out even when it is empty.
    Report("purchase_f", {{"displayed_price", if_known(product.price)},
                          {"price_locale", if_known(product.currencyCode)},
                          {"iap_sku", if_known(product.productId)},
                          {"receipt_id", receipt_id},
                          {"price", product.priceAmountMicros}});
}

void CiAnalyzer::Analyzer_First_Buy_Cash() { Attribute(AttributionEventType::FIRST_PURCHAGE); }

void CiAnalyzer::Analyzer_Cash_Spend() { Attribute(AttributionEventType::CURRENCY_SPEND); }

void CiAnalyzer::Analyzer_Cube_Open() { Attribute(AttributionEventType::GACHA_PULLS); }

void CiAnalyzer::Analyzer_Shop_Buy_CubeResult(
    int /*cube_id*/, const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& /*cards*/) {
    // One opening counts as one event, whatever the cube and however many cards it gave.
    Analyzer_Cube_Open();
}
