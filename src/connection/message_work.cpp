#include "connection/message_work.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/log.h"
#include "core/main_thread.h"
#include "core/work_budget_apart.h"

namespace MessageWork {
namespace {

using Effects = std::vector<std::function<void()>>;

/// The effects of the handling that runs, or null.
Effects* waiting_effects = nullptr;

/// Runs `done` however the scope ends.
template <typename F>
class AtExit {
public:
    explicit AtExit(F done) : done_(std::move(done)) {}
    ~AtExit() { done_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F done_;
};

}  // namespace

bool HandleWithin(std::string_view what, uint64_t units, const std::function<void()>& handle) {
    // The frame pays for what the handling spent however it ended, and for a refused message its
    // whole budget, so that a server that sends such messages is soon left behind by the frames.
    uint64_t spent = 0;
    const AtExit pay([&] { core::MainThread::Spend(spent); });
    Effects effects;
    Effects* const outer = std::exchange(waiting_effects, &effects);
    try {
        const core::WorkBudget budget(what, units);
        core::KeepWorkApart(budget);
        const AtExit count([&] { spent = budget.Spent(); });
        handle();
    } catch (const core::WorkSpent& error) {
        spent = units;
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
