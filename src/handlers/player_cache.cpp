// The player's cards, items and stages in `NiStub_G2C`.
#include <algorithm>
#include <unordered_map>

#include "connection/message_work.h"
#include "core/log.h"
#include "data/client/card_records.h"
#include "data/client/stage_records.h"
#include "handlers/game_handlers.h"
#include "net/protocol/battle/records.h"

using namespace Protocol::CGamePacket;
using namespace Protocol::CPVPPacket;

namespace {

/// The `stageType` and `chapterType` of the campaign's own sequence.
constexpr int kNormalType = 1;

/// A list's records by one of their members, so that a reply of many records finds each in
/// constant time rather than by a walk of all held. The list stays what the screens read: the
/// index follows the changes made through the cache, and is built again from the list, keeping the
/// first record of each key, once the list has been changed around it (its length or its ends
/// differ from those it was built for) or a key has changed in place.
template <typename Record, typename Key>
class Index {
public:
    Index(const List<Record>& list, Key Record::*member) : list_(list), member_(member) {}

    Shared<Record> Find(const Key& key) {
        if (!IsCurrent()) Build();
        auto found = by_key_.find(key);
        if (found != by_key_.end() && (*found->second).*member_ != key) {
            Build();
            found = by_key_.find(key);
        }
        return found == by_key_.end() ? nullptr : found->second;
    }
    /// After `record` was appended to the list. An index that is not current stays so until it
    /// is searched, so that a reply that changes keys in place builds it once at most.
    void Appended(const Shared<Record>& record) {
        if (!IsCurrent(1)) return Changed();
        by_key_.try_emplace((*record).*member_, record);
        Remember();
    }
    /// After a record's key may have changed in place.
    void Changed() { length_ = kUnbuilt; }

private:
    static constexpr size_t kUnbuilt = SIZE_MAX;

    bool IsCurrent(size_t appended = 0) const {
        if (length_ == kUnbuilt || length_ + appended != list_.size()) return false;
        return length_ == 0 || (list_.front() == front_ && list_[length_ - 1] == back_);
    }
    void Remember() {
        length_ = list_.size();
        front_ = list_.empty() ? nullptr : list_.front();
        back_ = list_.empty() ? nullptr : list_.back();
    }
    void Build() {
        by_key_.clear();
        for (const auto& record : list_) by_key_.try_emplace((*record).*member_, record);
        Remember();
    }

    const List<Record>& list_;
    Key Record::*member_;
    std::unordered_map<Key, Shared<Record>> by_key_;
    size_t length_ = 0;
    Shared<Record> front_, back_;
};

Index<CInvenCardInfo, ObjectId> cards_by_id(NiStub_G2C::CardInven, &CInvenCardInfo::oiCardIdx);
Index<CInvenCardInfo, int> cards_by_ref(NiStub_G2C::CardInven, &CInvenCardInfo::nRefID);
Index<CInvenItemInfo, ObjectId> items_by_id(NiStub_G2C::ItemInven, &CInvenItemInfo::oiItemIdx);
Index<CInvenItemInfo, int> items_by_ref(NiStub_G2C::ItemInven, &CInvenItemInfo::nRefID);
Index<CChapterInfo, int> stages_by_number(NiStub_G2C::StageInven, &CChapterInfo::nStage);
Index<CChapterInfo, ObjectId> stages_by_id(NiStub_G2C::StageInven, &CChapterInfo::oiChapterIdx);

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
    CardInven.clear();
    ItemInven.clear();
    StageInven.clear();
    TutorialList.clear();
    YetList.reset();
}

bool NiStub_G2C::HasCard(int ref_id) { return cards_by_ref.Find(ref_id) != nullptr; }

Shared<CInvenCardInfo> NiStub_G2C::GetInvenCard(ObjectId id) { return cards_by_id.Find(id); }

Shared<CInvenCardInfo> NiStub_G2C::GetInvenCard(int deck, int ref_id) {
    for (const auto& card : CardInven) {
        if (card->nRefID == ref_id && IsInDeck(*card, deck)) return card;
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

Shared<CInvenItemInfo> NiStub_G2C::GetInvenItem(ObjectId id) { return items_by_id.Find(id); }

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
    ItemInven.push_back(record);
    items_by_id.Appended(record);
    items_by_ref.Appended(record);
    return true;
}

bool NiStub_G2C::SetInvenItem(const PInvenItemInfo& item) {
    return SetInvenItem(*item.ToGamePacket());
}

Shared<CChapterInfo> NiStub_G2C::GetInvenStage(ObjectId id) { return stages_by_id.Find(id); }

Shared<CChapterInfo> NiStub_G2C::GetInvenStage(int stage_id) {
    return stages_by_number.Find(stage_id);
}

List<CChapterInfo> NiStub_G2C::GetInvenStages(int chapter_id) {
    List<Stage> stages = StageInven;
    std::erase_if(stages, [&](const auto& stage) { return stage->nChapter != chapter_id; });
    return stages;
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
