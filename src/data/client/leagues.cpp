/*
 * Keeps the leagues in the order of adding and finds one by id or by points. The search by points
 * expects `needPoint` to rise along the list, which is not sorted here. Season rows are merged
 * into leagues that are already loaded.
 */
#include "data/client/leagues.h"

void DiLeague::SetRawData(const RecordFields& values) {
    values.Read(1, refID, needPoint, maxPoint, demoteScore);
    gameRewards.clear();
    for (const size_t position : {7, 10, 13, 16, 19})
        gameRewards.push_back(values.As<int>(position));
    values.Read(24, resetItemID);
}

void DiLeague::AddSeasonData(const RecordFields& values) {
    seasonType = seasonRewards = seasonQuantity = {};
    // Each position starts a triple of type, reward and quantity; field 1 is the league's id,
    // which `Merge` reads.
    for (const size_t position : {2, 5, 8}) {
        values.Read(position, seasonType.emplace_back(), seasonRewards.emplace_back(),
                    seasonQuantity.emplace_back());
    }
}

void CiLeagueContainer::Add(std::shared_ptr<DiLeague> value) {
    // `Get` returns a copy of the pointer, so the value to erase does not lie in the vector being
    // changed.
    std::erase(container, Get(value->refID));
    container.push_back(std::move(value));
}

void CiLeagueContainer::Merge(const RecordFields& values) {
    if (const auto league = Get(values.As<int>(1))) league->AddSeasonData(values);
}

std::shared_ptr<DiLeague> CiLeagueContainer::Get(int refID) {
    const auto found = std::ranges::find(container, refID, &DiLeague::refID);
    return found == container.end() ? nullptr : *found;
}

// With `needPoint` 0, 100 and 300, 150 points give index 1. An empty list also gives 0, so callers
// check for that before indexing.
size_t CiLeagueContainer::IndexByPoint(int point) {
    size_t index = 0;
    while (index + 1 < container.size() && container[index + 1]->needPoint <= point) ++index;
    return index;
}

std::shared_ptr<DiLeague> CiLeagueContainer::GetLeagueByPoint(int point) {
    return container.empty() ? nullptr : container[IndexByPoint(point)];
}

int CiLeagueContainer::GetLeagueIDByPoint(int point) {
    return container.empty() ? 0 : GetLeagueByPoint(point)->refID;
}

std::string CiLeagueContainer::GetStringNextLeaguePoint(int point) {
    const size_t next = IndexByPoint(point) + 1;
    // In that example the text is "299". The subtraction is done in 64 bits, so the smallest `int`
    // cannot overflow.
    return next < container.size() ? std::to_string(int64_t{container[next]->needPoint} - 1) : "";
}
