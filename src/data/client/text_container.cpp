/*
 * Keeps two maps for the whole program: texts by id, and error codes that lead to text ids. An
 * error message therefore takes two lookups, and the downloaded table fills only the first map.
 */
#include "data/client/text_container.h"

#include <unordered_map>

#include "core/seeded_hash.h"
#include "data/table/text_table.h"

namespace {

/// Keyed by the ids of the downloaded text table.
std::unordered_map<int, std::string, core::SeededHash<int>> container;
std::unordered_map<int, int, core::SeededHash<int>> errorCodeContainer;

}  // namespace

std::string CiTextContainer::Get(int id) {
    const auto found = container.find(id);
    return found == container.end() ? std::string(notfounderror) : found->second;
}

// Either lookup can miss: a code with no entry, or one whose text id has no text, ends in
// `notfounderror`.
std::string CiTextContainer::GetErrorMsg(Protocol::ErrorNum errorCode) {
    const auto found = errorCodeContainer.find(ToInt(errorCode));
    return found == errorCodeContainer.end() ? std::string(notfounderror) : Get(found->second);
}

void CiTextContainer::Add(int id, std::string value) { container[id] = std::move(value); }

void CiTextContainer::Add(int errorCode, int textID) { errorCodeContainer[errorCode] = textID; }

void CiTextContainer::AddTable(std::string_view json) {
    PVPServer::ReadTextTable(json, [](int id, std::string text) { Add(id, std::move(text)); });
}

// Error codes that point to this id stay, and then give `notfounderror`.
void CiTextContainer::Remove(int id) { container.erase(id); }

void CiTextContainer::RemoveErrorCode(int id) { errorCodeContainer.erase(id); }

void CiTextContainer::Clear() {
    container = {};
    errorCodeContainer = {};
}
