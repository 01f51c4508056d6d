/*
 * Splits an enumeration's declaration text into name and value pairs once, then answers lookups
 * both ways by searching them in order. The names are views into that text, which must outlive the
 * table, as the literal that `NAMED_ENUM` passes does.
 */
#include "core/named_enum.h"

#include <algorithm>

#include "core/parse.h"
#include "core/text.h"

namespace core {

EnumTable::EnumTable(std::string_view declaration) {
    int value = -1;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma to drop, hence the cap.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const size_t equals = member.find('=');
        // "A, B = 5, C" gives 0, 5 and 6.
        value =
            equals == std::string_view::npos ? value + 1 : Parse<int>(member.substr(equals + 1));
        members_.emplace_back(Trim(member.substr(0, equals)), value);
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto found =
        std::ranges::find(members_, value, &std::pair<std::string_view, int>::second);
    return found == members_.end() ? std::string_view() : found->first;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &std::pair<std::string_view, int>::first);
    return found == members_.end() ? std::nullopt : std::optional(found->second);
}

std::string EnumTable::Names() const {
    std::string names;
    for (const auto& [name, value] : members_) names.append(names.empty() ? "" : ", ").append(name);
    return names;
}

}  // namespace core
