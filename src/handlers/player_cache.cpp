// The player's cards, items and stages in `NiStub_G2C`.
#include <algorithm>

#include "connection/message_work.h"
#include "core/log.h"
#include "data/client/card_records.h"
#include "data/client/stage_records.h"
#include "handlers/game_handlers.h"
#include "net/protocol/battle/records.h"
#include "net/protocol/game/record_index.h"

using namespace Protocol::CGamePacket;
using namespace Protocol::CPVPPacket;

namespace {

/// The `stageType` and `chapterType` of the campaign's own sequence.
constexpr int kNormalType = 1;

RecordIndex<CInvenCardInfo, ObjectId> cards_by_id(NiStub_G2C::CardInven,
                                                  &CInvenCardInfo::oiCardIdx);
RecordIndex<CInvenCardInfo, int> cards_by_ref(NiStub_G2C::CardInven, &CInvenCardInfo::nRefID);
RecordIndex<CInvenItemInfo, ObjectId> items_by_id(NiStub_G2C::ItemInven,
                                                  &CInvenItemInfo::oiItemIdx);
RecordIndex<CInvenItemInfo, int> items_by_ref(NiStub_G2C::ItemInven, &CInvenItemInfo::nRefID);
RecordIndex<CChapterInfo, int> stages_by_number(NiStub_G2C::StageInven, &CChapterInfo::nStage);
RecordIndex<CChapterInfo, ObjectId> stages_by_id(NiStub_G2C::StageInven,
                                                 &CChapterInfo::oiChapterIdx);

/// What the replies being handled have changed in the cards, items and stages, newest last, to
/// be undone when one of them is refused. Its cost follows what a reply changes, not what the
/// cache holds: a record is kept as it was when a lookup hands it out, a list's length before its
/// first append, and its whole content only before a change that costs as much (emptying or
/// sorting it).
class Journal {
public:
    bool IsOpen() const { return !open_.empty(); }
    /// The innermost reply being handled, a number that no other is given.
    uint64_t Current() const { return open_.back().serial; }

    void Open() { open_.push_back({undo_.size(), ++serials_}); }
    /// Keeps what the innermost reply changed, for an outer one to undo.
    void Close() {
        open_.pop_back();
        if (open_.empty()) undo_.clear();
    }
    /// Undoes what the innermost reply changed.
    void Undo() {
        while (undo_.size() > open_.back().start) {
            const auto undo = std::move(undo_.back());
            undo_.pop_back();
            undo();
        }
        Close();
    }
    void Add(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

private:
    struct Opened {
        size_t start;
        uint64_t serial;
    };
    std::vector<std::function<void()>> undo_;
    std::vector<Opened> open_;
    uint64_t serials_ = 0;
};

Journal journal;

/// One of the cache's lists of records, with its indices, as the journal sees it.
template <typename Record>
class Watched {
public:
    Watched(List<Record>& list, std::initializer_list<RecordIndexOf<Record>*> indices)
        : list_(list), indices_(indices) {}

    /// Before a record is appended to the list.
    void Appending() {
        if (!journal.IsOpen() || IsKept()) return;
        Keep(list_.size(), /*whole=*/false, [this, length = list_.size()] {
            while (list_.size() > length) {
                const auto record = list_.back();
                list_.pop_back();
                for (auto* index : indices_) index->Popped(record);
            }
        });
    }
    /// Before the list is emptied or its records change places.
    void Reshaping() {
        if (!journal.IsOpen() || (IsKept() && whole_)) return;
        // Since its first append the list has only grown, so what it held before is its start.
        const size_t length = IsKept() ? kept_length_ : list_.size();
        Keep(length, /*whole=*/true,
             [this, before = List<Record>(list_.begin(), list_.begin() + length)] {
                 list_ = before;
                 for (auto* index : indices_) index->Changed();
             });
    }
    /// Keeps what `record`, which the cache hands out, holds, since whoever asked may change it.
    const Shared<Record>& Handing(const Shared<Record>& record) {
        if (!journal.IsOpen() || !record) return record;
        journal.Add([this, record, before = *record] {
            for (auto* index : indices_) index->Restoring(*record, before);
            *record = before;
        });
        return record;
    }

private:
    /// Whether the reply being handled has kept the list's shape already.
    bool IsKept() const { return kept_by_ == journal.Current(); }
    void Keep(size_t length, bool whole, std::function<void()> undo) {
        kept_by_ = journal.Current();
        kept_length_ = length;
        whole_ = whole;
        journal.Add(std::move(undo));
    }

    List<Record>& list_;
    std::vector<RecordIndexOf<Record>*> indices_;
    /// The reply that kept the list's shape, its length then, and whether it kept all of it.
    uint64_t kept_by_ = 0;
    size_t kept_length_ = 0;
    bool whole_ = false;
};

Watched<CInvenCardInfo> cards(NiStub_G2C::CardInven, {&cards_by_id, &cards_by_ref});
Watched<CInvenItemInfo> items(NiStub_G2C::ItemInven, {&items_by_id, &items_by_ref});
Watched<CChapterInfo> stages(NiStub_G2C::StageInven, {&stages_by_number, &stages_by_id});

/// A small record as it was: the one that the cache and the screens share, and what it held.
template <typename Record>
class KeptRecord {
public:
    explicit KeptRecord(const Shared<Record>& record)
        : record_(record), value_(record ? *record : Record()) {}

    /// Gives the record back what it held, and returns it.
    const Shared<Record>& PutBack() const {
        if (record_) *record_ = value_;
        return record_;
    }

private:
    Shared<Record> record_;
    Record value_;
};

/// A short list as it was, with what each of its records held.
template <typename Record>
class KeptList {
public:
    explicit KeptList(const List<Record>& list) : records_(list) {
        values_.reserve(list.size());
        for (const auto& record : list) values_.push_back(record ? *record : Record());
    }

    void PutBack(List<Record>& list) const {
        for (size_t i = 0; i < values_.size(); ++i) {
            if (records_[i]) *records_[i] = values_[i];
        }
        list = records_;
    }

private:
    List<Record> records_;
    std::vector<Record> values_;
};

/// The fields of the cache besides its cards, items and stages, which are few and small, as they
/// were when it was made.
class KeptFields {
public:
    void PutBack() const {
        using Cache = NiStub_G2C;
        Cache::UserInfo = user_.PutBack();
        reset_items_.PutBack();
        Cache::MyPVPInfo = ranking_.PutBack();
        Cache::ChatServerInfo = chat_server_.PutBack();
        tutorial_.PutBack(Cache::TutorialList);
        Cache::YetList = yet_;
        rewards_.PutBack(Cache::cPVPRewardList);
        Cache::tFreeCubeList = free_cubes_;
        Cache::tEnergyFull = energy_full_;
        Cache::tBattleCube = battle_cube_;
        Cache::MyNick = nick_;
        Cache::MyBattlePoint = battle_point_;
        Cache::YourNick = your_nick_;
        Cache::YourLevel = your_level_;
        Cache::YourProfileID = your_profile_;
        Cache::YourClanMarkID = your_clan_mark_;
        Cache::YourClan = your_clan_;
        Cache::WhereAmI = where_;
        Cache::NextChapter = next_chapter_;
        Cache::NextStage = next_stage_;
        Cache::LastChapter = last_chapter_;
        Cache::LastStage = last_stage_;
        Cache::PrimaryDeck = primary_deck_;
        Cache::LastPing = last_ping_;
        // Last, so that the screens which they tell find the rest as it was.
        Cache::MyEXP_RP.Set(exp_);
        Cache::MyLevel_RP.Set(level_);
        Cache::MyEnergy_RP.Set(energy_);
        Cache::MyGold_RP.Set(gold_);
        Cache::MyCash_RP.Set(cash_);
    }

private:
    using Cache = NiStub_G2C;
    KeptRecord<CUserInfo> user_{Cache::UserInfo};
    KeptRecord<CRestItem> reset_items_{Cache::UserInfo ? Cache::UserInfo->ResetItem : nullptr};
    KeptRecord<CRankInfo> ranking_{Cache::MyPVPInfo};
    KeptRecord<CCahtServerInfo> chat_server_{Cache::ChatServerInfo};
    KeptList<CTutoInfo> tutorial_{Cache::TutorialList};
    decltype(Cache::YetList) yet_ = Cache::YetList;
    KeptList<CPvpRewardItem> rewards_{Cache::cPVPRewardList};
    List<core::DateTime> free_cubes_ = Cache::tFreeCubeList;
    core::DateTime energy_full_ = Cache::tEnergyFull;
    core::DateTime battle_cube_ = Cache::tBattleCube;
    std::string nick_ = Cache::MyNick;
    int16_t battle_point_ = Cache::MyBattlePoint;
    std::string your_nick_ = Cache::YourNick;
    int16_t your_level_ = Cache::YourLevel;
    int your_profile_ = Cache::YourProfileID;
    int your_clan_mark_ = Cache::YourClanMarkID;
    std::string your_clan_ = Cache::YourClan;
    QD::StayWhere where_ = Cache::WhereAmI;
    int next_chapter_ = Cache::NextChapter;
    int next_stage_ = Cache::NextStage;
    int last_chapter_ = Cache::LastChapter;
    int last_stage_ = Cache::LastStage;
    int primary_deck_ = Cache::PrimaryDeck;
    float last_ping_ = Cache::LastPing;
    int exp_ = Cache::MyEXP_RP.Value();
    int16_t level_ = Cache::MyLevel_RP.Value();
    int16_t energy_ = Cache::MyEnergy_RP.Value();
    uint64_t gold_ = Cache::MyGold_RP.Value();
    uint64_t cash_ = Cache::MyCash_RP.Value();
};

/// What the reply being handled is charged for a record that the cache takes.
void ChargeRecord() { MessageWork::ChargeIfHandling(MessageWork::kRecordKept); }

/// Refuses a record that would pass the list's bound.
template <typename Record>
void MakeRoom(const List<Record>& list, size_t most, std::string_view what) {
    if (list.size() >= most) MessageWork::RefuseMore(what, most);
}

bool IsInDeck(const CInvenCardInfo& card, int deck) {
    return card.sDeck.Get(deck, NiStub_G2C::kNotInDeck) >= 0;
}

std::vector<std::shared_ptr<DiStage>> NormalStages() {
    auto stages = CiContainer<DiStage>::GetValues();
    std::erase_if(stages, [](const auto& stage) { return stage->stageType != kNormalType; });
    return stages;
}

/// False, and nothing added, for a stage whose sheet names no chapter: it cannot be entered.
bool AppendUnplayed(const DiStage& row) {
    if (!row.parent) {
        core::LogError("[에러] : 챕터가 없는 스테이지 : {}", row.refID);
        return false;
    }
    const auto stage = New<CChapterInfo>();
    stage->nChapter = row.parent->refID;
    stage->nStage = row.refID;
    NiStub_G2C::SetInvenStage(stage, /*sort=*/true);
    NiStub_G2C::NextChapter = stage->nChapter;
    NiStub_G2C::NextStage = stage->nStage;
    return true;
}

}  // namespace

void NiStub_G2C::Clear() {
    WhereAmI = QD::StayWhere::Lobby;
    UserInfo = New<CUserInfo>();
    MyPVPInfo = New<CRankInfo>();
    ChatServerInfo = New<CCahtServerInfo>();
    ClearCards();
    ClearItems();
    ClearStages();
    TutorialList.clear();
    YetList.reset();
}

bool NiStub_G2C::ApplyWhole(const std::function<bool()>& handle) {
    const KeptFields fields;
    journal.Open();
    const auto put_back = [&] {
        journal.Undo();
        fields.PutBack();
    };
    bool applied = false;
    try {
        applied = handle();
    } catch (...) {
        put_back();
        throw;
    }
    applied ? journal.Close() : put_back();
    return applied;
}

void NiStub_G2C::ClearCards() {
    cards.Reshaping();
    CardInven.clear();
}

void NiStub_G2C::ClearItems() {
    items.Reshaping();
    ItemInven.clear();
}

void NiStub_G2C::ClearStages() {
    stages.Reshaping();
    StageInven.clear();
}

bool NiStub_G2C::HasCard(int ref_id) { return cards_by_ref.Find(ref_id) != nullptr; }

Shared<CInvenCardInfo> NiStub_G2C::GetInvenCard(ObjectId id) {
    return cards.Handing(cards_by_id.Find(id));
}

Shared<CInvenCardInfo> NiStub_G2C::GetInvenCard(int deck, int ref_id) {
    for (const auto& card : CardInven) {
        if (card->nRefID == ref_id && IsInDeck(*card, deck)) return cards.Handing(card);
    }
    return nullptr;
}

bool NiStub_G2C::AddInvenCard(const Card& card) {
    const auto cached = GetInvenCard(card.oiCardIdx);
    if (!cached) return SetInvenCard(card);
    ChargeRecord();
    cached->sCount += card.sCount;
    return false;
}

bool NiStub_G2C::AddInvenCard(const PInvenCardInfo& card) {
    return AddInvenCard(*card.ToGamePacket());
}

bool NiStub_G2C::SetInvenCard(const Card& card) {
    ChargeRecord();
    if (!YetList) PrepareYetList();
    if (const auto cached = GetInvenCard(card.oiCardIdx)) {
        const int ref_id = cached->nRefID;
        *cached = card;
        cached->sDeck = DeckSlots(card.sDeck);
        if (cached->nRefID != ref_id) cards_by_ref.Changed();
        return false;
    }
    MakeRoom(CardInven, kMostCards, "the player's cards");
    RemoveCardFromYetList(card.nRefID);
    const auto record = New<Card>();
    *record = card;
    record->sDeck = DeckSlots(card.sDeck);
    cards.Appending();
    CardInven.push_back(record);
    cards_by_id.Appended(record);
    cards_by_ref.Appended(record);
    return true;
}

bool NiStub_G2C::SetInvenCard(const PInvenCardInfo& card) {
    return SetInvenCard(*card.ToGamePacket());
}

List<int16_t> NiStub_G2C::DeckSlots(const List<int16_t>& received) {
    List<int16_t> slots = received;
    slots.resize(kDeckCount, kNotInDeck);
    return slots;
}

int NiStub_G2C::GetCardStarPower() { return core::Truncate(GetDeckPower(UserInfo->sMainDeck)); }

float NiStub_G2C::GetDeckPower(int deck) {
    float power = 0;
    for (const auto& card : CardInven) {
        if (IsInDeck(*card, deck)) power += card->bEnhance;
    }
    return power;
}

void NiStub_G2C::PrepareYetList() {
    YetList = CiContainer<DiCard>::GetValues();
    std::erase_if(*YetList, [](const auto& row) { return row->availableType == 0; });
}

void NiStub_G2C::RemoveCardFromYetList(int ref_id) {
    if (YetList) std::erase_if(*YetList, [&](const auto& row) { return row->refID == ref_id; });
}

Shared<CInvenItemInfo> NiStub_G2C::GetInvenItem(ObjectId id) {
    return items.Handing(items_by_id.Find(id));
}

int NiStub_G2C::GetInvenItemCount(int ref_id) {
    const auto item = items_by_ref.Find(ref_id);
    return item ? item->nCount : 0;
}

bool NiStub_G2C::AddInvenItem(const Item& item) {
    const auto cached = GetInvenItem(item.oiItemIdx);
    if (!cached) return SetInvenItem(item);
    ChargeRecord();
    const bool had_none = cached->nCount < 1;
    cached->nCount = core::Truncate(static_cast<double>(cached->nCount) + item.nCount);
    return had_none;
}

bool NiStub_G2C::AddInvenItem(const PInvenItemInfo& item) {
    return AddInvenItem(*item.ToGamePacket());
}

bool NiStub_G2C::SetInvenItem(const Item& item) {
    ChargeRecord();
    if (const auto cached = GetInvenItem(item.oiItemIdx)) {
        const bool had_none = cached->nCount < 1;
        const int ref_id = cached->nRefID;
        *cached = item;
        if (cached->nRefID != ref_id) items_by_ref.Changed();
        return had_none;
    }
    MakeRoom(ItemInven, kMostItems, "the player's items");
    const auto record = New<Item>();
    *record = item;
    items.Appending();
    ItemInven.push_back(record);
    items_by_id.Appended(record);
    items_by_ref.Appended(record);
    return true;
}

bool NiStub_G2C::SetInvenItem(const PInvenItemInfo& item) {
    return SetInvenItem(*item.ToGamePacket());
}

Shared<CChapterInfo> NiStub_G2C::GetInvenStage(ObjectId id) {
    return stages.Handing(stages_by_id.Find(id));
}

Shared<CChapterInfo> NiStub_G2C::GetInvenStage(int stage_id) {
    return stages.Handing(stages_by_number.Find(stage_id));
}

List<CChapterInfo> NiStub_G2C::GetInvenStages(int chapter_id) {
    List<Stage> of_chapter = StageInven;
    std::erase_if(of_chapter, [&](const auto& stage) { return stage->nChapter != chapter_id; });
    for (const auto& stage : of_chapter) stages.Handing(stage);
    return of_chapter;
}

bool NiStub_G2C::IsPlayableChapter(int chapter_id) { return !GetInvenStages(chapter_id).empty(); }

int NiStub_G2C::GetStarCollectCount(int chapter_id) {
    int stars = 0;
    for (const auto& stage : GetInvenStages(chapter_id)) stars += stage->bStarScore;
    return stars;
}

void NiStub_G2C::SetInvenStage(const Shared<Stage>& stage, bool sort) {
    ChargeRecord();
    if (const auto cached = GetInvenStage(stage->nStage)) {
        *cached = *stage;
        stages_by_id.Changed();
    } else {
        MakeRoom(StageInven, kMostStages, "the player's stages");
        stages.Appending();
        StageInven.push_back(stage);
        stages_by_number.Appended(stage);
        stages_by_id.Appended(stage);
    }
    if (sort) SortInvenStage();
}

void NiStub_G2C::SetInvenStage(const PChapterInfo& stage) {
    SetInvenStage(stage.ToGamePacket(), /*sort=*/true);
}

void NiStub_G2C::SortInvenStage() {
    stages.Reshaping();
    std::ranges::stable_sort(StageInven, {}, [](const auto& stage) { return stage->nStage; });
    // Stages that share a record id may have changed places between ends that stayed.
    stages_by_id.Changed();
}

void NiStub_G2C::RefreshNextStage() {
    if (StageInven.empty()) {
        if (const auto first = GetFirstStage()) return static_cast<void>(AppendUnplayed(*first));
        return core::LogError("[에러] : Stage 정보를 담은 컨테이너에 문제가 있음..");
    }
    const auto last = StageInven.back();
    if (!last->oiChapterIdx.IsEmpty()) {
        const auto next = GetNextStage(last->nStage);
        if (next && AppendUnplayed(*next)) return;
    }
    NextChapter = last->nChapter;
    NextStage = last->nStage;
}

std::vector<int> NiStub_G2C::GetChapterIdxList() {
    std::vector<int> ids;
    for (const auto& chapter : CiContainer<DiChapter>::GetValues()) {
        if (chapter->chapterType == kNormalType) ids.push_back(chapter->refID);
    }
    return ids;
}

std::shared_ptr<DiStage> NiStub_G2C::GetFirstStage() {
    const auto stages = NormalStages();
    return stages.empty() ? nullptr : stages.front();
}

std::shared_ptr<DiStage> NiStub_G2C::GetLastStage() {
    const auto stages = NormalStages();
    return stages.empty() ? nullptr : stages.back();
}

std::shared_ptr<DiStage> NiStub_G2C::GetNextStage(int stage_id) {
    const auto stages = NormalStages();
    const auto found =
        std::ranges::find(stages, stage_id, [](const auto& stage) { return stage->refID; });
    if (found == stages.end()) return GetFirstStage();
    return found + 1 == stages.end() ? nullptr : found[1];
}
