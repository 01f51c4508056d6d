/*
 * Makes new accounts and fills them by preset. `CreatePlayer` starts from `AddAccount`, then names
 * the player, deals the tutorial deck and adds what the preset asks for. `SeedScriptedPlayers`
 * fills an empty store with twelve accounts that get random decks instead, and then seeds the
 * clans. The default preset and the path of the one-time file are shared variables, so
 * `SetDefaultPreset` has to run before `TakeNextPreset` for its choice to count.
 */
#include "sandbox/state/presets.h"

#include <fmt/core.h>

#include "core/files.h"
#include "core/text.h"
#include "sandbox/features/campaign.h"
#include "sandbox/features/clan_book.h"
#include "sandbox/features/ranking.h"
#include "sandbox/features/tutorial.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

struct Fortune {
    int16_t level;
    int gold;
    int diamonds;
};

constexpr Fortune kNewcomer{1, 1000, 100};
constexpr Fortune kVeteran{50, 500'000, 5000};
constexpr int kVeteranCopies = 60;
constexpr int kVeteranItems = 5;
constexpr int kVeteranStages = 12;
constexpr uint8_t kVeteranEnhancement = 3;

struct ScriptedPlayer {
    const char* nickname;
    int16_t level;
    int points;
};

constexpr ScriptedPlayer kScriptedPlayers[] = {
    {"Halcyon", 48, 2450},  {"IronVesper", 44, 2210}, {"별빛사령관", 41, 2030},
    {"Quillon", 37, 1880},  {"Marrow", 33, 1740},     {"NovaLark", 29, 1610},
    {"푸른번개", 24, 1480}, {"Tessellate", 19, 1390}, {"Bramble", 15, 1300},
    {"Okoro", 12, 1240},    {"Pixelwren", 10, 1200},  {"Juniper", 10, 1150},
};

Preset default_preset = Preset::fresh;
std::filesystem::path preset_file;

// Experience is set along with the level because `GainExperience` works the level out from total
// experience and would undo a level set alone. `MaxEnergy` reads `sLevel`, so the level is stored
// first.
void SetLevel(Account& account, int16_t level) {
    account.user.sLevel = level;
    account.user.nExp =
        Required(Table<CTableLvExp>().Find(level), ErrorNum::INVALID_LEVEL).m_nBeforeExp;
    account.energy = MaxEnergy(account);
    account.energy_time = Clock::Now();
}

/// Puts a card into the same slot of all three decks.
CInvenCardInfo& Equip(Account& account, int card_id, int slot) {
    GainCard(account, card_id, 1);
    // `GainCard` returns a record for replies, so the account's own card is looked up to be
    // changed.
    CInvenCardInfo& card = *FindBy(account.cards, &CInvenCardInfo::nRefID, card_id);
    card.sDeck.assign(kDeckCount, slot < Const::SlotCountMax ? slot : kNoSlot);
    return card;
}

Account& AddAccount(const std::string& publisher_id, const Fortune& fortune) {
    Account& account = Accounts::Add(publisher_id);
    CUserInfo& user = account.user;
    user.ulGold = fortune.gold;
    user.ulDia = fortune.diamonds;
    user.nProfileID = Table<CTableCard>().DEFAULT_PROFILED_ID;
    user.ResetItem->nRefAutoGameInitItem = ResetRow(ITEM_PRODUCT_TYPE::AUTO_GAME_INIT).m_nRefID;
    user.ResetItem->nRefManufactureInitItem =
        ResetRow(ITEM_PRODUCT_TYPE::MANUFACTURE_INIT).m_nRefID;
    user.ResetItem->nRefNickNameInitItem = ResetRow(ITEM_PRODUCT_TYPE::NICKNAME_INIT).m_nRefID;
    SetLevel(account, fortune.level);
    SetPvpPoints(account, DS::INIT_PVP_POINT);
    return account;
}

void MakeVeteran(Account& account) {
    for (const int card_id : CollectableCards()) GainCard(account, card_id, kVeteranCopies);
    // Runs after the cards are gained, and also overwrites the enhancement that the tutorial deck
    // came with.
    for (const auto& card : account.cards) card->bEnhance = kVeteranEnhancement;
    for (const auto& [id, item] : Table<CTableItem_Item>().dicItemItem()) {
        const bool is_kept =
            item->m_Function == ITEM_FUNCTION::USE || item->m_Function == ITEM_FUNCTION::SELL;
        if (is_kept && !IsCubeItem(id)) GainItem(account, id, kVeteranItems);
    }
    const std::vector<StagePlace> stages = CampaignStages();
    for (int i = 0; i < std::min(kVeteranStages, core::Count(stages)); ++i) {
        RecordStars(account, stages[i], kMaxStars);
    }
}

void DealRandomDeck(Account& account) {
    int slot = 0;
    // `RandomDeck` repeats no card, so each keeps its own slot; a repeated one would move to the
    // later slot. `cards[0]` is the card of slot 0 only because the account had no cards before.
    for (const int card_id : RandomDeck()) Equip(account, card_id, slot++);
    account.user.nProfileID = account.cards[0]->nRefID;
}

}  // namespace

void SetDefaultPreset(Preset preset, const std::filesystem::path& once_file) {
    default_preset = preset;
    preset_file = once_file;
}

Preset TakeNextPreset() {
    const std::string name = core::ReadTextFile(preset_file).value_or("");
    std::error_code ignored;
    // The file is removed before its name is parsed, so a misspelt name is used up too and the
    // default applies. The error code keeps a failed removal from throwing.
    remove(preset_file, ignored);
    return core::ParseEnum<Preset>(core::Trim(name)).value_or(default_preset);
}

Account& CreatePlayer(const std::string& publisher_id, Preset preset) {
    Account& account = AddAccount(publisher_id, preset == Preset::veteran ? kVeteran : kNewcomer);
    // Takes the lowest free number: with Pilot1 and Pilot2 in use, the third round sets Pilot3 and
    // ends the loop.
    for (int number = 1; account.user.strNickName.empty(); ++number) {
        const std::string nickname = fmt::format("Pilot{}", number);
        if (!Accounts::FindByNickname(nickname)) account.user.strNickName = nickname;
    }
    for (const auto& [id, row] : Table<CTableTutorialPlayerDeck>().dicTutorialPlayerDeck()) {
        Equip(account, id, row->m_bSlot).bEnhance = row->m_bEnhance;
    }
    if (preset == Preset::fresh) BeginTutorial(account);
    if (preset == Preset::veteran) MakeVeteran(account);
    // Raised last, so that listeners find the account filled. Scripted players do not raise it.
    Raise(account, Welcomed{});
    return account;
}

void SeedScriptedPlayers() {
    if (!Accounts::All().empty()) return;
    for (const auto& [nickname, level, points] : kScriptedPlayers) {
        Account& account = AddAccount(fmt::format("scripted/{}", nickname), {level, 0, 0});
        account.scripted = true;
        account.user.strNickName = nickname;
        account.member_code = fmt::format("{}", 1000 + Accounts::All().size());
        // Three wins in five at each level: level 48 gives 144 wins and 96 losses.
        account.user.sPvpWin = static_cast<int16_t>(level * 3);
        account.user.sPvpLoss = static_cast<int16_t>(level * 2);
        // Replaces the starting points that `AddAccount` gave, so it has to come after that call.
        SetPvpPoints(account, points);
        DealRandomDeck(account);
    }
    SeedClans();
}

}  // namespace sandbox
