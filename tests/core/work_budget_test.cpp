/*
 * Checks that work is charged to the budgets open at the time, which nest by scope, and that
 * overspending throws an error naming the budget that ran out. A boundary keeps the work of inner
 * budgets from those around it. Work charged with no budget open goes to a replaceable handler,
 * which in tests reports a failure at the calling line.
 */
#include "core/work_budget.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <limits>
#include <source_location>
#include <vector>

#include "core/work_budget_apart.h"

namespace core {
namespace {

using testing::HasSubstr;

TEST(WorkBudget, ChargesEveryOpenLoadAndNamesTheOneOverspent) {
    WorkBudget bundle("bundle units.bundle", 100);
    {
        WorkBudget picture("picture a.svg", 10);
        EXPECT_EQ(CurrentWorkBudget(), &picture);
        ChargeWork(6);
        EXPECT_EQ(picture.Spent(), 6u);
        EXPECT_EQ(bundle.Spent(), 6u);
        try {
            ChargeWork(5);
            FAIL() << "the picture's budget was overspent";
        } catch (const WorkSpent& error) {
            EXPECT_THAT(error.what(), HasSubstr("picture a.svg"));
        }
        // A spent budget stays spent, so a loader that goes on after the error still stops.
        EXPECT_THROW(ChargeWork(1), WorkSpent);
    }
    EXPECT_EQ(CurrentWorkBudget(), &bundle);
    // The refused charges of 5 and 1 never reached the bundle, which still stands at the 6 units
    // it took before them.
    EXPECT_EQ(bundle.Spent(), 6u);
    // Each picture may stay within its own budget while the bundle's runs out.
    for (int i = 0; i < 9; ++i) {
        // Nine pictures of 10 units bring the bundle from 6 to 96. Spending a budget to its exact
        // limit is allowed.
        WorkBudget picture("picture", 10);
        ChargeWork(10);
    }
    WorkBudget last("picture z.svg", 10);
    try {
        // The picture could pay these 10 units, but they would take the bundle to 106 of its 100,
        // so the error names the bundle.
        ChargeWork(10);
        FAIL() << "the bundle's budget was overspent";
    } catch (const WorkSpent& error) {
        EXPECT_THAT(error.what(), HasSubstr("bundle units.bundle"));
    }
}

TEST(WorkBudget, KeepsTheWorkWithinABoundaryApartFromTheBudgetsAroundIt) {
    WorkBudget load("the lobby", 1000);
    WorkBudget message("a reply", 10);
    KeepWorkApart(message);
    ChargeWork(4);
    {
        // A template that the reply's handling loads is bounded by its own budget alone.
        WorkBudget inner("template", 100);
        ChargeWork(50);
        EXPECT_EQ(inner.Spent(), 50u);
    }
    // The inner 50 units would have broken this budget of 10, but they were not passed on. Its own
    // 4 units did not reach the load either.
    EXPECT_EQ(message.Spent(), 4u);
    EXPECT_EQ(load.Spent(), 0u);
    // The boundary still enforces its own limit: 4 and 7 make 11 of 10.
    EXPECT_THROW(ChargeWork(7), WorkSpent);
}

TEST(WorkBudget, CannotBeWrappedRound) {
    WorkBudget load("load", 1000);
    ChargeWork(999);
    // In 64 bits 999 plus the largest value wraps to 998, which would look like less than the
    // limit of 1000.
    EXPECT_THROW(ChargeWork(std::numeric_limits<uint64_t>::max()), WorkSpent);
    EXPECT_EQ(load.Spent(), load.Units());
}

std::vector<std::source_location> unbudgeted;

TEST(WorkBudget, WorkWithNoLoadOpenCostsNothingAndIsToldWithItsCaller) {
    // The handler in force is kept and put back below, so that later tests still fail on work
    // without a budget.
    const UnbudgetedWorkHandler tests = SetUnbudgetedWorkHandler(
        [](const std::source_location& caller) { unbudgeted.push_back(caller); });
    // The charge has to stay on the very next line, because its recorded line is compared with
    // this number.
    const unsigned line = std::source_location::current().line() + 1;
    ChargeWork(std::numeric_limits<uint64_t>::max());
    {
        WorkBudget load("load", 10);
        ChargeWork(10);
    }
    // As in the game, which installs no handler.
    SetUnbudgetedWorkHandler(nullptr);
    ChargeWork(1);
    SetUnbudgetedWorkHandler(tests);

    EXPECT_EQ(CurrentWorkBudget(), nullptr);
    // Only the first charge was recorded: the second had a budget open and the third had no
    // handler to tell.
    ASSERT_EQ(unbudgeted.size(), 1u);
    EXPECT_THAT(unbudgeted[0].file_name(), HasSubstr("work_budget_test.cpp"));
    EXPECT_EQ(unbudgeted[0].line(), line);
    EXPECT_THAT(unbudgeted[0].function_name(), HasSubstr("WorkWithNoLoadOpen"));
}

TEST(WorkBudget, WorkWithNoLoadOpenFailsTheTestOnceForEachPlaceNamingIt) {
    testing::TestPartResultArray failures;
    unsigned line = 0;
    {
        // While this reporter lives, failures on this thread go to the array instead of failing
        // the test. Its scope ends before the checks below, so that theirs count.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        for (int trip = 0; trip < 3; ++trip) {
            line = std::source_location::current().line() + 1;
            ChargeWork(1);
        }
        WorkBudget load("load", 10);
        ChargeWork(10);
    }

    // Three charges from one line make a single failure, and the charge within the budget adds
    // none.
    ASSERT_EQ(failures.size(), 1);
    const testing::TestPartResult& failure = failures.GetTestPartResult(0);
    EXPECT_TRUE(failure.nonfatally_failed());
    EXPECT_THAT(failure.file_name(), HasSubstr("work_budget_test.cpp"));
    EXPECT_EQ(failure.line_number(), static_cast<int>(line));
    EXPECT_THAT(failure.message(), HasSubstr("WorkWithNoLoadOpenFailsTheTest"));
    EXPECT_THAT(failure.message(), HasSubstr("charges work with no work budget open"));
}

}  // namespace
}  // namespace core
