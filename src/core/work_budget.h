// The work that one load of outside data may cost, counted as it goes, so that a file that stays
// within every size limit still cannot ask for hours or gigabytes through repeats, shared children
// or nested copies.
//
// A load (a bundle, the table pack, a picture, a template) opens a budget for as long as it runs;
// every loop whose trip count comes from the data calls `ChargeWork` with what one trip costs. A
// unit is about a byte that the trip makes or keeps (a copied entry, a vertex, a YAML node and a
// decoded sample each charge their size), or one small step of work where it keeps nothing (a
// pixel sampled, an edge compared), so that a budget is at once a bound on memory and on time.
// Charge before the work, so that a spent budget stops it before it is done. Budgets nest: a
// picture's budget inside a bundle's charges both, so each holds on its own. When any open budget
// is spent, `ChargeWork` throws `WorkSpent`, a `ParseError`, and the load fails the way a damaged
// file does.
//
// A new decoder of outside data opens nothing of its own when it runs inside one of these loads,
// and charges its loops; a new kind of load opens a budget sized from its heaviest real content
// with a wide margin. docs/formats.md lists each budget beside what real content spends of it.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "core/error.h"

namespace core {

/// Thrown when a load has used up its budget. It names the load.
struct WorkSpent : ParseError {
    using ParseError::ParseError;
};

/// A budget of work units for one load, current on this thread while it lives. It is made on the
/// stack of the function that runs the load and must be destroyed on the thread that made it, in
/// the reverse order of opening.
class WorkBudget {
public:
    /// Opens `units` of work for the load `what` ("bundle units.bundle", "the table pack").
    WorkBudget(std::string_view what, uint64_t units);
    ~WorkBudget();
    WorkBudget(const WorkBudget&) = delete;
    WorkBudget& operator=(const WorkBudget&) = delete;

    uint64_t Spent() const { return spent_; }
    uint64_t Units() const { return units_; }
    const std::string& What() const { return what_; }

private:
    friend void ChargeWork(uint64_t units, std::source_location caller);

    std::string what_;
    uint64_t units_;
    uint64_t spent_ = 0;
    WorkBudget* outer_;
};

/// Charges `units` to every budget open on this thread, innermost first, and throws `WorkSpent`
/// naming the first one that they overspend. With no budget open it costs nothing in the game, but
/// tells the handler of `SetUnbudgetedWorkHandler` where it was called: a loader of outside data
/// opens a budget before it decodes, and one that forgets leaves the work unbounded.
void ChargeWork(uint64_t units, std::source_location caller = std::source_location::current());

/// Called by a `ChargeWork` that finds no budget open, with the place that called it. The tests
/// make it a failure of the running test and the fuzz targets a crash, so that a load that forgot
/// its budget is found; the game installs none, and there such work is silent.
using UnbudgetedWorkHandler = void (*)(const std::source_location& caller);
/// Returns the handler that it replaces. Null installs none.
UnbudgetedWorkHandler SetUnbudgetedWorkHandler(UnbudgetedWorkHandler handler);

/// The innermost budget open on this thread, or null.
const WorkBudget* CurrentWorkBudget();

}  // namespace core
