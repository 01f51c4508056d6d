#include "data/client/text_container.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/parse.h"

namespace {

std::unordered_map<int, std::string> container;
std::unordered_map<int, int> errorCodeContainer;

}  // namespace

std::string CiTextContainer::Get(int id) {
    const auto found = container.find(id);
    return found == container.end() ? std::string(notfounderror) : found->second;
}

std::string CiTextContainer::GetErrorMsg(Protocol::ErrorNum errorCode) {
    const auto found = errorCodeContainer.find(ToInt(errorCode));
    return found == errorCodeContainer.end() ? std::string(notfounderror) : Get(found->second);
}

void CiTextContainer::Add(int id, std::string value) { container[id] = std::move(value); }

void CiTextContainer::Add(int errorCode, int textID) { errorCodeContainer[errorCode] = textID; }

void CiTextContainer::AddTable(std::string_view json) {
    try {
        // Ordered, because a later table's text replaces an earlier one's.
        const auto document = nlohmann::ordered_json::parse(json);
        for (const auto& table : document.at("NewDataSet")) {
            for (const auto& entry : table) {
                Add(core::Parse<int>(entry.at("refid").get<std::string>()),
                    entry.at("text").get<std::string>());
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw core::ParseError(error.what());
    }
}

void CiTextContainer::Remove(int id) { container.erase(id); }

void CiTextContainer::RemoveErrorCode(int id) { errorCodeContainer.erase(id); }

void CiTextContainer::Clear() {
    container = {};
    errorCodeContainer = {};
}
