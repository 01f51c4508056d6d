// The player's cards, items and stages in `NiStub_G2C`.
#include <algorithm>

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

template <typename Record, typename Key>
Shared<Record> Find(const List<Record>& records, Key Record::*member, const Key& key) {
    const auto found =
        std::ranges::find(records, key, [&](const auto& record) { return *record.*member; });
    return found == records.end() ? nullptr : *found;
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

bool NiStub_G2C::HasCard(int ref_id) { return Find(CardInven, &Card::nRefID, ref_id) != nullptr; }

Shared<CInvenCardInfo> NiStub_G2C::GetInvenCard(ObjectId id) {
    return Find(CardInven, &Card::oiCardIdx, id);
}

Shared<CInvenCardInfo> NiStub_G2C::GetInvenCard(int deck, int ref_id) {
    for (const auto& card : CardInven) {
        if (card->nRefID == ref_id && IsInDeck(*card, deck)) return card;
    }
    return nullptr;
}

bool NiStub_G2C::AddInvenCard(const Card& card) {
    const auto cached = GetInvenCard(card.oiCardIdx);
    if (!cached) return SetInvenCard(card);
    cached->sCount += card.sCount;
    return false;
}

bool NiStub_G2C::AddInvenCard(const PInvenCardInfo& card) {
    return AddInvenCard(*card.ToGamePacket());
}

bool NiStub_G2C::SetInvenCard(const Card& card) {
    if (!YetList) PrepareYetList();
    const auto cached = GetInvenCard(card.oiCardIdx);
    if (!cached) RemoveCardFromYetList(card.nRefID);
    Card& record = cached ? *cached : CardInven.AddNew();
    record = card;
    record.sDeck = DeckSlots(card.sDeck);
    return !cached;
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
    return Find(ItemInven, &Item::oiItemIdx, id);
}

int NiStub_G2C::GetInvenItemCount(int ref_id) {
    const auto item = Find(ItemInven, &Item::nRefID, ref_id);
    return item ? item->nCount : 0;
}

bool NiStub_G2C::AddInvenItem(const Item& item) {
    const auto cached = GetInvenItem(item.oiItemIdx);
    if (!cached) return SetInvenItem(item);
    const bool had_none = cached->nCount < 1;
    cached->nCount = core::Truncate(static_cast<double>(cached->nCount) + item.nCount);
    return had_none;
}

bool NiStub_G2C::AddInvenItem(const PInvenItemInfo& item) {
    return AddInvenItem(*item.ToGamePacket());
}

bool NiStub_G2C::SetInvenItem(const Item& item) {
    const auto cached = GetInvenItem(item.oiItemIdx);
    Item& record = cached ? *cached : ItemInven.AddNew();
    const bool had_none = record.nCount < 1;
    record = item;
    return had_none;
}

bool NiStub_G2C::SetInvenItem(const PInvenItemInfo& item) {
    return SetInvenItem(*item.ToGamePacket());
}

Shared<CChapterInfo> NiStub_G2C::GetInvenStage(ObjectId id) {
    return Find(StageInven, &Stage::oiChapterIdx, id);
}

Shared<CChapterInfo> NiStub_G2C::GetInvenStage(int stage_id) {
    return Find(StageInven, &Stage::nStage, stage_id);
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
    if (const auto cached = GetInvenStage(stage->nStage)) {
        *cached = *stage;
    } else {
        StageInven.push_back(stage);
    }
    if (sort) SortInvenStage();
}

void NiStub_G2C::SetInvenStage(const PChapterInfo& stage) {
    SetInvenStage(stage.ToGamePacket(), /*sort=*/true);
}

void NiStub_G2C::SortInvenStage() {
    std::ranges::stable_sort(StageInven, {}, [](const auto& stage) { return stage->nStage; });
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
