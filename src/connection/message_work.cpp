#include "connection/message_work.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/main_thread.h"
#include "core/work_budget_apart.h"

namespace MessageWork {

namespace {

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
    try {
        const core::WorkBudget budget(what, units);
        core::KeepWorkApart(budget);
        const AtExit count([&] { spent = budget.Spent(); });
        handle();
        return true;
    } catch (const core::WorkSpent& error) {
        spent = units;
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
