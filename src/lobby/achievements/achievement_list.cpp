/*
 * Builds the achievement rows and reveals them once the layout has settled. Fill gives each
 * achievement a row, while FillChains gives one to each chain and moves it to the step the player
 * has reached. Both make the rows from the tables first and then lay the server's entries over
 * them. MakeRows starts a frame count, and Update ends it by placing the rows, showing the panel
 * and setting the scroll bar. Conceal does not start that count, so a concealed list needs a fill
 * to appear again.
 */
#include "lobby/achievements/achievement_list.h"

#include "core/log.h"
#include "engine/templates/schema.h"
#include "list_items/achievements/achievement_row.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"

namespace {

using NetDefine::ACHIEVE_TYPE;
using Records = std::vector<std::shared_ptr<DiAchieve>>;

// Updates that pass before the list is shown: the count reaches 1, 2 and 3 without effect, and the
// fourth update reveals it.
constexpr int kSettlingFrames = 3;
/// The handle's length and look, whether or not the list is long enough to scroll.
constexpr float kScrollingHandleHeight = 1074, kIdleHandleHeight = 882;
constexpr float kIdleHandleAlpha = 0.5f;

/// In order of their ids.
Records AchievementsOf(std::initializer_list<ACHIEVE_TYPE> types) {
    Records records = CiContainer<DiAchieve>::GetValues();
    std::erase_if(records, [&](const auto& record) {
        return std::ranges::count(types, static_cast<ACHIEVE_TYPE>(record->AchieveType)) == 0;
    });
    return records;
}

std::optional<size_t> IndexOf(const Records& records, int ref_id) {
    // The projection works on shared pointers because std::invoke dereferences them to reach the
    // member.
    const auto found = std::ranges::find(records, ref_id, &DiAchieve::refID);
    if (found == records.end()) return std::nullopt;
    return found - records.begin();
}

struct ChainPlace {
    int first_id = 0;
    /// From 1.
    int step = 0;
};

/// Nothing for an unknown achievement, a broken chain or a cyclic one.
std::optional<ChainPlace> PlaceInChain(const Records& records, int ref_id) {
    // Walks back through the preconditions until one is 0. If 30 requires 20 and 20 requires 10,
    // id 30 gives first_id 10 and step 3. A chain without a loop has no more steps than there are
    // records, so the limit ends a cyclic one.
    for (int step = 1; step <= core::Count(records); ++step) {
        const auto index = IndexOf(records, ref_id);
        if (!index) break;
        if (records[*index]->PreCond == 0) return ChainPlace{ref_id, step};
        ref_id = records[*index]->PreCond;
    }
    return std::nullopt;
}

/// Rows without an achievement come last, so that every pair of rows compares consistently.
std::pair<bool, int> OrderOf(const engine::Object& row) {
    const IH_Achieve* shown = row.Get<IH_Achieve>();
    // True sorts after false, which puts the empty rows last.
    if (!shown || !shown->data) return {true, 0};
    return {false, shown->data->refID};
}

/// By the step that each row has reached.
int custom_sort(engine::Object& lhs, engine::Object& rhs) {
    // Turns the ordering into the -1, 0 or 1 of a comparison callback.
    const auto order = OrderOf(lhs) <=> OrderOf(rhs);
    return (order > 0) - (order < 0);
}

}  // namespace

void AchievementList::Describe(engine::Schema<AchievementList>& schema) {
    FIELDS(it_Achieve, sv_List, gr_List, sb_Achieve);
}
REGISTER_COMPONENT(AchievementList);

void AchievementList::Conceal() {
    sv_List->GetPanel().SetAlpha(0);
    sb_Achieve->SetAlpha(0);
}

void AchievementList::MakeRows(const Records& records) {
    FillList(
        rows_, records, gr_List->object(),
        [](IH_Achieve& row, const auto& record) { row.SetData(record); }, it_Achieve.get());
    frameCnt = 0;
}

void AchievementList::Fill(ACHIEVE_TYPE type, const Entries& entries) {
    const Records records = AchievementsOf({type});
    MakeRows(records);
    for (const auto& entry : entries) {
        // The index found in the records is used for the rows too, so both must keep the same
        // order. An entry that is not in the table is logged, and the rest still load.
        if (const auto index = IndexOf(records, entry->nAchieveRefID)) {
            rows_[*index]->SetData(entry, 0);
        } else {
            LogAchievementTableError();
        }
    }
}

void AchievementList::FillChains(std::initializer_list<ACHIEVE_TYPE> types, const Entries& entries,
                                 bool number_steps) {
    // Keeps the later steps as well, since PlaceInChain has to pass through them; the rows are
    // made from the first steps alone.
    const Records records = AchievementsOf(types);
    Records first_steps = records;
    std::erase_if(first_steps, [](const auto& record) { return record->PreCond != 0; });
    MakeRows(first_steps);
    gr_List->compare = custom_sort;

    // Reports the surplus and carries on. When two entries belong to one chain, the later one is
    // applied last to their common row.
    if (entries.size() > first_steps.size())
        core::LogError("서버 데이터 업데이트 도중 업적 갯수 초과");
    for (const auto& entry : entries) {
        if (const auto place = PlaceInChain(records, entry->nAchieveRefID)) {
            // The lookup has a result here: first_id comes from these records and has no
            // precondition, so it is among the first steps. A step of 0 is passed when steps are
            // not numbered.
            rows_[*IndexOf(first_steps, place->first_id)]->SetData(entry,
                                                                   number_steps ? place->step : 0);
        } else {
            core::LogError("업적 Base 탐색 과정에서 문제 발생");
        }
    }
}

void AchievementList::Update() {
    if (!frameCnt || ++*frameCnt <= kSettlingFrames) return;
    frameCnt.reset();
    // The rows are placed before the scroll position is reset and the content measured, as both
    // depend on where the rows lie.
    gr_List->Reposition();
    sv_List->ResetPosition();
    sv_List->GetPanel().SetAlpha(1);
    SetScrollBar();
}

void AchievementList::SetScrollBar() {
    // Content exactly as high as the visible area does not count as scrolling, so the handle is
    // then dimmed and takes the idle length.
    const bool scrolls = sv_List->ContentBounds().Size().y > sv_List->GetPanel().clip_size.y;
    sv_List->scroll_bar = sb_Achieve;
    sb_Achieve->SetAlpha(1);
    sb_Achieve->Foreground().SetAlpha(scrolls ? 1 : kIdleHandleAlpha);
    sb_Achieve->SetHandleLength(scrolls ? kScrollingHandleHeight : kIdleHandleHeight);
}
