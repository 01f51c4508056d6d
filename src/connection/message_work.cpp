#include "connection/message_work.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/log.h"
#include "core/work_budget_apart.h"

namespace MessageWork {
namespace {

using Effects = std::vector<std::function<void()>>;

/// The effects of the handling that runs, or null.
Effects* waiting_effects = nullptr;

}  // namespace

bool HandleWithin(std::string_view what, uint64_t units, const std::function<void()>& handle) {
    Effects effects;
    Effects* const outer = std::exchange(waiting_effects, &effects);
    try {
        const core::WorkBudget budget(what, units);
        core::KeepWorkApart(budget);
        handle();
    } catch (const core::WorkSpent& error) {
        waiting_effects = outer;
        core::LogError("[Error] : {} is refused : {}", what, error.what());
        return false;
    } catch (...) {
        waiting_effects = outer;
        throw;
    }
    waiting_effects = outer;
    for (auto& effect : effects) OnceHandled(std::move(effect));
    return true;
}

void OnceHandled(std::function<void()> effect) {
    if (waiting_effects) return waiting_effects->push_back(std::move(effect));
    effect();
}

void RefuseMore(std::string_view what, size_t most) {
    throw core::WorkSpent(fmt::format("{} would pass the {} that the client keeps", what, most));
}

void ChargeIfHandling(uint64_t units) {
    if (core::CurrentWorkBudget()) core::ChargeWork(units);
}

}  // namespace MessageWork
