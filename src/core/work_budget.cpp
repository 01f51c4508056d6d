/*
 * Keeps a thread's open budgets as a stack linked through `outer_`, with `innermost` at its top.
 * Opening and closing a budget push and pop it, and a charge walks outward from the top until it
 * runs out of budgets, meets a boundary or overspends one. The stack and the boundaries belong to
 * the thread; the handler is shared by all threads and therefore atomic.
 */
#include "core/work_budget.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "core/work_budget_apart.h"

namespace core {
namespace {

thread_local WorkBudget* innermost = nullptr;
/// The open budgets that `KeepWorkApart` made boundaries, seldom more than one.
thread_local std::vector<const WorkBudget*> boundaries;
std::atomic<UnbudgetedWorkHandler> unbudgeted_work_handler = nullptr;

bool IsBoundary(const WorkBudget* budget) {
    return std::ranges::find(boundaries, budget) != boundaries.end();
}

}  // namespace

WorkBudget::WorkBudget(std::string_view what, uint64_t units)
    : what_(what), units_(units), outer_(innermost) {
    innermost = this;
}

WorkBudget::~WorkBudget() {
    innermost = outer_;
    // Otherwise a later budget at the same address would be taken for a boundary.
    std::erase(boundaries, this);
}

void ChargeWork(uint64_t units, std::source_location caller) {
    if (innermost == nullptr) {
        if (const UnbudgetedWorkHandler handler = unbudgeted_work_handler.load()) handler(caller);
        return;
    }
    for (WorkBudget* budget = innermost; budget != nullptr; budget = budget->outer_) {
        // Compared before adding, so that a huge charge cannot wrap the count round.
        if (units > budget->units_ - budget->spent_) {
            // Marked as spent in full, so that code which catches the error cannot carry on with
            // smaller charges.
            budget->spent_ = budget->units_;
            throw WorkSpent(fmt::format("{} asks for more work than the {} units it may cost",
                                        budget->what_, budget->units_));
        }
        budget->spent_ += units;
        // Stops on both sides of a boundary: at the boundary itself, and at the budget just inside
        // it.
        if (IsBoundary(budget) || IsBoundary(budget->outer_)) break;
    }
}

UnbudgetedWorkHandler SetUnbudgetedWorkHandler(UnbudgetedWorkHandler handler) {
    return unbudgeted_work_handler.exchange(handler);
}

const WorkBudget* CurrentWorkBudget() { return innermost; }

void KeepWorkApart(const WorkBudget& budget) { boundaries.push_back(&budget); }

}  // namespace core
