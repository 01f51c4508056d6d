#include "connection/message_work.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/work_budget_apart.h"

namespace MessageWork {

bool HandleWithin(std::string_view what, uint64_t units, const std::function<void()>& handle) {
    try {
        const core::WorkBudget budget(what, units);
        core::KeepWorkApart(budget);
        handle();
        return true;
    } catch (const core::WorkSpent& error) {
        core::LogError("[Error] : {} is refused : {}", what, error.what());
        return false;
    }
}

void RefuseMore(std::string_view what, size_t most) {
    throw core::WorkSpent(fmt::format("{} would pass the {} that the client keeps", what, most));
}

void ChargeIfHandling(uint64_t units) {
    if (core::CurrentWorkBudget()) core::ChargeWork(units);
}

}  // namespace MessageWork
