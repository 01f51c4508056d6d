#include "core/work_budget.h"

#include <fmt/format.h>

namespace core {
namespace {

thread_local WorkBudget* innermost = nullptr;

}  // namespace

WorkBudget::WorkBudget(std::string_view what, uint64_t units)
    : what_(what), units_(units), outer_(innermost) {
    innermost = this;
}

WorkBudget::~WorkBudget() { innermost = outer_; }

void ChargeWork(uint64_t units) {
    for (WorkBudget* budget = innermost; budget != nullptr; budget = budget->outer_) {
        // Compared before adding, so that a huge charge cannot wrap the count round.
        if (units > budget->units_ - budget->spent_) {
            budget->spent_ = budget->units_;
            throw WorkSpent(fmt::format("{} asks for more work than the {} units it may cost",
                                        budget->what_, budget->units_));
        }
        budget->spent_ += units;
    }
}

const WorkBudget* CurrentWorkBudget() { return innermost; }

}  // namespace core
