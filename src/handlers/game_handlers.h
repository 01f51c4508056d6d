// The player's state as the game server last reported it, and what all its reply handlers share.
// The handlers themselves are in handlers/<feature>_replies.cpp; see "handlers/reply.h".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/stay_where.h"
#include "core/observable.h"
#include "net/define/constants.h"
#include "net/define/error_num.h"
#include "net/define/stage_enums.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/pvp_records.h"

struct DiCard;
struct DiStage;
namespace Protocol::CPVPPacket {
struct PChapterInfo;
struct PInvenCardInfo;
struct PInvenItemInfo;
}  // namespace Protocol::CPVPPacket

/// For the main thread. Lookups that find nothing give null. Cards, items and stages are found by
/// their ids in constant time; the lists change only through the functions below, and a reply
/// changes their records only through these and the records that the lookups hand it, so that
/// `ApplyWhole` can undo what a refused reply did at the cost of what it changed.
class NiStub_G2C {
public:
    template <typename T>
    using Shared = NetworkLib::Shared<T>;
    template <typename T>
    using List = NetworkLib::List<T>;
    using Card = Protocol::CGamePacket::CInvenCardInfo;
    using Item = Protocol::CGamePacket::CInvenItemInfo;
    using Stage = Protocol::CGamePacket::CChapterInfo;

    static constexpr int kDeckCount = 3;
    static constexpr int16_t kNotInDeck = -1;
    static bool IsDeckIndex(int deck) { return deck >= 0 && deck < kDeckCount; }

    // The most records that the cache keeps of what servers send, ten times what a veteran owns:
    // 5,000 cards, 20,000 item stacks and every stage of the tables. A reply that would keep more
    // is refused as one that cannot be read (connection/message_work.h).
    static constexpr size_t kMostCards = 50'000;
    static constexpr size_t kMostItems = 200'000;
    static constexpr size_t kMostStages = 20'000;
    // The most tutorial steps, PVP reward cubes and opening times of the shop's two time cubes
    // that it keeps: ten times the steps that the tutorial has and the slots that the cubes fill.
    // Every reply copies these lists to put them back if it is refused, so they are bounded as
    // tightly as that.
    static constexpr size_t kMostTutorialSteps = 10 * ToInt(NetDefine::TUTORIAL_INDEX::MAX);
    static constexpr size_t kMostRewardCubes = 10 * NetDefine::PVP_REWARD::SLOT_COUNT;
    static constexpr size_t kMostFreeCubeTimes = 10 * 2;

    /// Empties the cache and attaches every handler to a new game-server connection.
    static void Init();
    /// Handles one event of that connection.
    static void Dispatch(std::string_view event, const std::string& text);
    /// Shows the error's text and hides the wait indicator.
    static void ShowError_Simple(Protocol::ErrorNum error);
    /// Forgets the records. The nickname and the observable values stay until the next lobby entry.
    static void Clear();
    /// Runs `handle`, the handling of one reply or match result, and keeps what it changed in the
    /// cache only when it returns true. When it returns false, as a refused reply does, or throws,
    /// every field is put back as it was, the records that screens hold included, so that the reply
    /// leaves the cache as one that cannot be read does.
    static bool ApplyWhole(const std::function<bool()>& handle);
    /// Forgets the cards, the items or the stages alone, as a lobby entry that refills them does.
    static void ClearCards();
    static void ClearItems();
    static void ClearStages();

    // Cards. A cached card is a copy with exactly `kDeckCount` deck slots. `Add` raises the count
    // of a card that is there and `Set` overwrites it; both are true for a new card.
    static bool HasCard(int ref_id);
    static Shared<Card> GetInvenCard(ObjectId id);
    /// The card of that table row, if it is in that deck.
    static Shared<Card> GetInvenCard(int deck, int ref_id);
    static bool AddInvenCard(const Card& card);
    static bool AddInvenCard(const Protocol::CPVPPacket::PInvenCardInfo& card);
    static bool SetInvenCard(const Card& card);
    static bool SetInvenCard(const Protocol::CPVPPacket::PInvenCardInfo& card);
    /// Deck slots from a server, cut or padded to one per deck.
    static List<int16_t> DeckSlots(const List<int16_t>& received);
    /// The sum of the enhancement levels in the main deck, or in one deck.
    static int GetCardStarPower();
    static float GetDeckPower(int deck);
    static void PrepareYetList();
    static void RemoveCardFromYetList(int ref_id);

    // Items. `Add` and `Set` are true when the player had none of the item before.
    static Shared<Item> GetInvenItem(ObjectId id);
    static int GetInvenItemCount(int ref_id);
    static bool AddInvenItem(const Item& item);
    static bool AddInvenItem(const Protocol::CPVPPacket::PInvenItemInfo& item);
    static bool SetInvenItem(const Item& item);
    static bool SetInvenItem(const Protocol::CPVPPacket::PInvenItemInfo& item);

    // Stages
    static Shared<Stage> GetInvenStage(ObjectId id);
    static Shared<Stage> GetInvenStage(int stage_id);
    static List<Stage> GetInvenStages(int chapter_id);
    static bool IsPlayableChapter(int chapter_id);
    static int GetStarCollectCount(int chapter_id);
    /// Overwrites the record of the same stage, or else keeps `stage` itself.
    static void SetInvenStage(const Shared<Stage>& stage, bool sort = false);
    static void SetInvenStage(const Protocol::CPVPPacket::PChapterInfo& stage);
    static void SortInvenStage();
    /// Makes the list end with the stage to play next, under the empty id if it is unplayed.
    static void RefreshNextStage();

    // The normal chapters and stages of the tables, in ascending order.
    static std::vector<int> GetChapterIdxList();
    static std::shared_ptr<DiStage> GetFirstStage();
    static std::shared_ptr<DiStage> GetLastStage();
    /// The first stage when `stage_id` is no normal stage.
    static std::shared_ptr<DiStage> GetNextStage(int stage_id);

    // The player. These five are current, while `UserInfo` keeps the values of the lobby entry.
    static inline core::Observable<int> MyEXP_RP;
    static inline core::Observable<int16_t> MyLevel_RP;
    static inline core::Observable<int16_t> MyEnergy_RP;
    static inline core::Observable<uint64_t> MyGold_RP;
    static inline core::Observable<uint64_t> MyCash_RP;
    static inline std::string MyNick;
    static inline int16_t MyBattlePoint = 0;
    static Shared<Protocol::CGamePacket::CUserInfo> UserInfo;
    static Shared<Protocol::CGamePacket::CRankInfo> MyPVPInfo;
    static Shared<Protocol::CGamePacket::CCahtServerInfo> ChatServerInfo;

    static List<Card> CardInven;
    static List<Item> ItemInven;
    static List<Stage> StageInven;
    /// Empty once the tutorial is complete.
    static List<Protocol::CGamePacket::CTutoInfo> TutorialList;
    /// The available cards that the player lacks. Unset until the first card is cached.
    static inline std::optional<std::vector<std::shared_ptr<DiCard>>> YetList;

    // The opponent of the battle being started
    static inline std::string YourNick;
    static inline int16_t YourLevel = 0;
    static inline int YourProfileID = 0;
    static inline int YourClanMarkID = 0;
    static inline std::string YourClan;

    /// Where the lobby opens the next time.
    static inline QD::StayWhere WhereAmI = QD::StayWhere::Lobby;
    static inline int NextChapter = 0;
    static inline int NextStage = 0;
    static inline int LastChapter = 0;
    static inline int LastStage = 0;
    static inline int PrimaryDeck = 0;
    /// Half the last round trip, in seconds.
    static inline float LastPing = 0;

    // Local times for notifications. The lists are null until a reply has carried them.
    static inline core::DateTime tEnergyFull;
    static inline core::DateTime tBattleCube;
    static List<core::DateTime> tFreeCubeList;
    static List<Protocol::CGamePacket::CPvpRewardItem> cPVPRewardList;
};
