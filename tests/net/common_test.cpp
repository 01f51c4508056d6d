#include <gtest/gtest.h>

#include "net/common/thread.h"
#include "net/common/timer.h"
#include "net/common/vector3.h"
#include "net/define/net_error.h"
#include "tests/support/wait.h"

namespace {

using namespace BattleServer;

TEST(Timer, FiresStrictlyAfterItsIntervalAlsoAcrossTheWrap) {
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
    thread.m_pCallBack = [&] { ++ticks; };
    thread.StartTick(3'600'000, "test", /*bFirst=*/false);
    EXPECT_TRUE(Eventually([&] { return ticks == 1; }));
    thread.Abort();
    EXPECT_EQ(ticks, 1);
}

TEST(NetError, NamesTheNumber) {
    using namespace Protocol;
    EXPECT_EQ(CNetError::GetMessage(ErrorNum::FAIL_CONNECT, ""),
              "접속할 수 없습니다. ErrorNum=22 ErrorMsgFAIL_CONNECT");
    EXPECT_EQ(CNetError::GetMessage(ErrorNum{9}, "ok"), "ok ErrorNum=9 ErrorMsg9");
    EXPECT_EQ(CNetError::CreateMessages().size(), 165u);
}

TEST(GroundGeometry, HeadingsTurnsAndSegments) {
    const std::pair<CVector3, float> headings[] = {{{1, 0, 1}, 45},   {{-1, 0, 1}, 135},
                                                   {{-1, 0, 0}, 180}, {{-1, 0, -1}, 225},
                                                   {{0, 0, -1}, 270}, {{1, 0, -1}, 315}};
    for (const auto& [to, degrees] : headings)
        EXPECT_NEAR(CMathEtc::Calc2DAngle({}, to), degrees, 0.01);
    EXPECT_LT(CVector3::Distance(CVector3::RotateY({1, 5, 0}, 90), {0, 0, -1}), 1e-6);
    EXPECT_EQ(CMathEtc::ShortestDistancePoint2Line({}, {0, 0, 10}, {3, 0, 5}), 3);
    EXPECT_EQ(CMathEtc::ShortestDistancePoint2Line({}, {0, 0, 10}, {3, 0, 12}), -1);
}

}  // namespace
