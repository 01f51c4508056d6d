// The one place where the game reports what the player does, one operation per moment.
#pragma once

#include <string>

#include "net/define/social_enums.h"
#include "net/define/stage_enums.h"
#include "net/packet/fields.h"

namespace Protocol::CGamePacket {
// Declared only: the methods take these by reference, so users of this header need not pull in the
// message definitions.
struct CInvenCardInfo;
struct G_C_ENHANCE_START;
}  // namespace Protocol::CGamePacket
namespace Protocol::CPVPPacket {
struct PInvenCardInfo;
struct PMatchTeamInfo;
struct PVP_C_MATCH_RESULT;
}  // namespace Protocol::CPVPPacket

// All methods are static and the class holds no state. What a device has reported lives in its
// preferences, so clearing those lets the one-time steps go out again.
class CiAnalyzer {
public:
    // Steps that a device reports once
    static void Analyzer_App_Launch();
    static void Analyzer_Asset_Download_Start();
    static void Analyzer_Asset_Download_Mid();
    // Also sends an attribution event, unlike the two steps before it.
    static void Analyzer_Asset_Download_Complete();
    /// A tutorial step is reported once, after those that lead to it; any other step every time.
    static void Analyzer_Funnel(const std::string& step);
    /// Reports the first clear of a stage of the first chapter.
    static void Analyzer_Funnel(int stage_id);

    // Battles
    static void Analyzer_PVE_Start(const std::string& target, int level,
                                   const std::string& challenge_id);
    static void Analyzer_PVE_Card(int ref_id, int slot_id, const std::string& target, int level,
                                  int card_level, const std::string& challenge_id);
    // `result` goes out unchanged as `result_is_win`; nothing here turns an outcome into that
    // flag.
    static void Analyzer_PVE_End(const std::string& target, int result, int level,
                                 const std::string& challenge_id);
    static void Analyzer_PVE_Abandon(const std::string& target, int level,
                                     const std::string& challenge_id);
    // Sends two events at every start, one for attribution and one for the battle.
    static void Analyzer_PVP_Start(int target, int level, int pvp_points,
                                   const std::string& challenge_id);
    static void Analyzer_PVP_Card(int ref_id, int slot_id, int target, int level, int pvp_points,
                                  int card_level, const std::string& challenge_id);
    // `gained_points` is the change from this match and `pvp_points` the rating sent beside it;
    // neither is worked out from the other.
    static void Analyzer_PVP_End(int target, int result, int level, int pvp_points,
                                 int gained_points, const std::string& challenge_id);
    static void Analyzer_PVP_Abandon(int target, int level, int pvp_points,
                                     const std::string& challenge_id);
    // Sends nothing while the tutorial plays its PVP scenario.
    static void Analyzer_PVP_Match_Status(int status);

    // Progress
    static void Analyzer_EXP_Up(const std::string& source, int exp, int level, int increase);
    // `increase` counts levels here; a gain in experience needs its own call to `Analyzer_EXP_Up`.
    static void Analyzer_LevelUp(const std::string& source, int exp, int level, int increase);
    // Call it once per copy, as each call counts one.
    static void Analyzer_Card_Get(const std::string& source, const std::string& action,
                                  const Protocol::CGamePacket::CInvenCardInfo& card);
    static void Analyzer_Card_Get(const std::string& source, const std::string& action,
                                  const Protocol::CPVPPacket::PInvenCardInfo& card);
    // Sends nothing when the selected card is not in the inventory, so call it while the card is
    // still there.
    static void Analyzer_Card_Upgrade(const Protocol::CGamePacket::G_C_ENHANCE_START& reply,
                                      int used_count);
    // Covers demotions as well as promotions; a result with neither sends nothing.
    static void Analyzer_League_Promote(const Protocol::CPVPPacket::PVP_C_MATCH_RESULT& result);
    // A match that moved no points sends nothing.
    static void Analyzer_League_Point_Get(const Protocol::CPVPPacket::PVP_C_MATCH_RESULT& result);
    // Does not check that the entry is the first; the caller has to. Leagues other than `SILVER`,
    // `GOLD`, `PLATINUM` and `CRISTAL` send nothing.
    static void Analyzer_First_League_Entry(NetDefine::LEAGUE_TYPE league);
    // Only `CREATE_NICK` and `AUTO_GAME` send anything.
    static void Analyzer_Tutorial(NetDefine::TUTORIAL_INDEX index);
    static void Analyzer_Join_Guild();
    static void Analyzer_Account_Info(const std::string& email);

    // Economy
    static void Analyzer_Economy_Source(const std::string& source, const std::string& action,
                                        const std::string& currency, int amount, int total);
    // The amount is sent with the sign it is given; the event name alone marks it as spending.
    static void Analyzer_Economy_Sink(const std::string& source, const std::string& action,
                                      const std::string& currency, int amount, int total);
    /// After every purchase that the game server credits, restored ones included.
    static void Analyzer_Buy_Cash(const std::string& product_id, const std::string& receipt_id);
    // Sends its event at every call, so the caller has to know that the purchase is the first.
    static void Analyzer_First_Buy_Cash();
    static void Analyzer_Cash_Spend();
    static void Analyzer_Cube_Open();
    static void Analyzer_Shop_Buy_CubeResult(
        int cube_id, const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards);

    // Moments that no service asks for at present
    static void Analyzer_Initalize() {}
    // These bodies are empty: a call sends nothing and ignores its arguments. A body added here
    // takes effect wherever the game already calls the method.
    static void Analyzer_StartSession() {}
    static void Analyzer_EndSession() {}
    static void Analyzer_Menu_PVP() {}
    static void Analyzer_Menu_Mission() {}
    static void Analyzer_Menu_Warehouse() {}
    static void Analyzer_Menu_Shop() {}
    static void Analyzer_Menu_EditDeck() {}
    static void Analyzer_Menu_ChangeProfile() {}
    static void Analyzer_Menu_PVPRanking() {}
    static void Analyzer_Menu_PVPRecord() {}
    static void Analyzer_Menu_Replay() {}
    static void Analyzer_Menu_Friend() {}
    static void Analyzer_Equip_Card() {}
    static void Analyzer_Equip_Card(int /*card_id*/) {}
    // The forward declaration is enough while the body leaves the team untouched; reading its
    // fields would need the full type.
    static void Analyzer_PVP_DeckInfo(const Protocol::CPVPPacket::PMatchTeamInfo& /*team*/) {}
    static void Analyzer_PVP_UserRanking(int /*ranking*/) {}
    static void Analyzer_Mission_Result(int /*chapter_id*/, int /*stage_id*/, bool /*won*/) {}
    static void Analyzer_PVP_ReceiveRankingReward() {}
    static void Analyzer_PVP_ReceiveCube() {}
    static void Analyzer_PVP_RestoreCubeKey() {}
    static void Analyzer_Run_Mission_Results() {}
    static void Analyzer_Run_Mission_Results_Replay() {}
    static void Analyzer_Run_Mission_Results_Next() {}
    static void Analyzer_PVE_Disconnect() {}
    static void Analyzer_PVP_Disconnect() {}
};
