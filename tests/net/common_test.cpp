/*
 * Checks the small tools under the network code: the interval timer, the ticking thread, the
 * seeded hash, the error texts and the ground geometry. The tests share no state, and the timer is
 * handed its times as numbers, so only the thread test has to wait. The hash test first proves
 * that its keys are bad for a fixed hash, then that seeding spreads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "core/seeded_hash.h"
#include "net/common/thread.h"
#include "net/common/timer.h"
#include "net/common/vector3.h"
#include "net/define/net_error.h"
#include "net/packet/object_id.h"
#include "tests/support/wait.h"

namespace {

using namespace BattleServer;

TEST(Timer, FiresStrictlyAfterItsIntervalAlsoAcrossTheWrap) {
    // The second start is 16 short of the 32-bit wrap, so start + 200 is 184 and smaller than
    // start. The timer must still see 200 as too early and 201 as due, and then count anew from
    // 201.
    for (const uint32_t start : {5000u, 0xFFFFFFF0u}) {
        CommonSvr::CTimer timer(200);
        ASSERT_TRUE(timer.EnableTime(start));
        EXPECT_FALSE(timer.EnableTime(start + 1));
        EXPECT_FALSE(timer.EnableTime(start + 200));
        EXPECT_TRUE(timer.EnableTime(start + 201));
        EXPECT_FALSE(timer.EnableTime(start + 202));
    }
}

TEST(Thread, TicksAtOnceAndEndsWithoutSleepingOut) {
    std::atomic<int> ticks = 0;
    CommonSvr::CThread thread;
    // The callback refers to ticks, which is declared before the thread and so is destroyed after
    // it.
    thread.m_pCallBack = [&] { ++ticks; };
    thread.StartTick(3'600'000, "test", /*bFirst=*/false);
    EXPECT_TRUE(Eventually([&] { return ticks == 1; }));
    thread.Abort();
    EXPECT_EQ(ticks, 1);
}

/// The most keys in one bucket of a table of `keys` under `Hash`.
template <typename Key, typename Hash>
size_t FullestBucket(const std::vector<Key>& keys) {
    std::unordered_map<Key, int, Hash> table;
    // A repeated key is stored once, so the result can reach the number of keys only if they all
    // differ.
    for (const Key& key : keys) table.try_emplace(key, 0);
    size_t fullest = 0;
    for (size_t bucket = 0; bucket < table.bucket_count(); ++bucket)
        fullest = std::max(fullest, table.bucket_size(bucket));
    return fullest;
}

TEST(SeededHash, SpreadsKeysThatAFixedHashPutsInOneBucket) {
    // A server that knows the hash finds such keys in a few seconds, or at once for an integer
    // hashed as itself: multiples of the bucket count that a table of as many has.
    constexpr int kKeys = 1'000;
    // Filled with as many keys as the tables in FullestBucket, so that it ends with the same
    // bucket count. The keys below are chosen for that count.
    std::unordered_map<int, int> same_size;
    for (int key = 0; key < kKeys; ++key) same_size.try_emplace(key, key);
    const size_t buckets = same_size.bucket_count();
    /// What ids were hashed with.
    struct Fixed {
        size_t operator()(const ObjectId& id) const {
            return std::hash<std::string_view>()(
                {reinterpret_cast<const char*>(id.bytes.data()), id.bytes.size()});
        }
    };
    std::vector<ObjectId> ids;
    std::vector<std::string> names;
    std::vector<int> numbers;
    // About one serial in `buckets` fits each list, and a table of a thousand keys has at least
    // that many buckets by default, so this takes around a million rounds or more.
    for (uint32_t serial = 0; ids.size() < kKeys || names.size() < kKeys; ++serial) {
        ObjectId id;
        std::copy_n(reinterpret_cast<const uint8_t*>(&serial), sizeof serial, id.bytes.begin());
        if (ids.size() < kKeys && Fixed()(id) % buckets == 0) ids.push_back(id);
        const std::string name = "bundle_" + std::to_string(serial);
        if (names.size() < kKeys && std::hash<std::string>()(name) % buckets == 0)
            names.push_back(name);
    }
    for (int key = 1; key <= kKeys; ++key) numbers.push_back(key * static_cast<int>(buckets));
    // These three guard the premise: if the keys did not all share a bucket under a fixed hash,
    // the limits below would prove nothing.
    ASSERT_EQ((FullestBucket<ObjectId, Fixed>(ids)), kKeys);
    ASSERT_EQ((FullestBucket<int, std::hash<int>>(numbers)), kKeys);
    ASSERT_EQ((FullestBucket<std::string, std::hash<std::string>>(names)), kKeys);

    // A fair hash puts some 7 in the fullest of a thousand buckets that hold a thousand keys.
    EXPECT_LT((FullestBucket<ObjectId, core::SeededHash<ObjectId>>(ids)), 16);
    EXPECT_LT((FullestBucket<int, core::SeededHash<int>>(numbers)), 16);
    EXPECT_LT((FullestBucket<std::string, core::SeededHash<std::string>>(names)), 16);
}

TEST(NetError, NamesTheNumber) {
    using namespace Protocol;
    EXPECT_EQ(CNetError::GetMessage(ErrorNum::FAIL_CONNECT, ""),
              "접속할 수 없습니다. ErrorNum=22 ErrorMsgFAIL_CONNECT");
    EXPECT_EQ(CNetError::GetMessage(ErrorNum{9}, "ok"), "ok ErrorNum=9 ErrorMsg9");
    EXPECT_EQ(CNetError::CreateMessages().size(), 165u);
}

TEST(GroundGeometry, HeadingsTurnsAndSegments) {
    // Headings run from +x towards +z and stay positive: straight down -z is 270, not -90.
    const std::pair<CVector3, float> headings[] = {{{1, 0, 1}, 45},   {{-1, 0, 1}, 135},
                                                   {{-1, 0, 0}, 180}, {{-1, 0, -1}, 225},
                                                   {{0, 0, -1}, 270}, {{1, 0, -1}, 315}};
    for (const auto& [to, degrees] : headings)
        EXPECT_NEAR(CMathEtc::Calc2DAngle({}, to), degrees, 0.01);
    // A positive turn goes the other way, from +x to -z, and the height 5 is dropped.
    EXPECT_LT(CVector3::Distance(CVector3::RotateY({1, 5, 0}, 90), {0, 0, -1}), 1e-6);
    EXPECT_EQ(CMathEtc::ShortestDistancePoint2Line({}, {0, 0, 10}, {3, 0, 5}), 3);
    // The point at z 12 lies beyond the segment's end at 10, which gives -1 instead of the
    // distance to that end.
    EXPECT_EQ(CMathEtc::ShortestDistancePoint2Line({}, {0, 0, 10}, {3, 0, 12}), -1);
}

}  // namespace
