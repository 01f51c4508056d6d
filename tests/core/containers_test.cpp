/*
 * Checks a map that remembers insertion order and a value that tells its subscribers of changes.
 */
#include <gtest/gtest.h>

#include "core/observable.h"
#include "core/ordered_map.h"

namespace core {
namespace {

TEST(OrderedMap, KeepsInsertionOrderAndRefusesDuplicates) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_THROW(map.Add(1, 'x'), KeyError);
    const auto copy = map;
    // Set keeps the place of key 9, while removing and adding 1 moves it to the end.
    map.Set(9, 'd');
    map.Remove(1);
    map.Add(1, 'e');
    EXPECT_EQ(map.Values(), (std::vector{'d', 'c', 'e'}));
    EXPECT_EQ(copy.At(1), 'b');
}

TEST(Observable, NotifiesAtOnceAndOnChangeUntilItsOwnerGoes) {
    Observable<int> gold(5);
    std::vector<int> seen;
    Subscription subscription = gold.Subscribe([&](int value) { seen.push_back(value); });
    // An equal value notifies nobody; the 5 in seen comes from subscribing.
    gold.Set(5);
    gold.Set(6);
    subscription.reset();
    gold.Set(7);
    EXPECT_EQ(seen, (std::vector{5, 6}));
}

}  // namespace
}  // namespace core
