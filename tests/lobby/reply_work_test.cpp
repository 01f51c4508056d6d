// What a reply may make the screens do once it is read: the rows that it fills and the analytics
// events that its grants report are bounded, while an honest veteran's lists are shown whole.
#include "list_items/social/friend_row.h"
#include "lobby/deck/warehouse.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/social/friends_screen.h"
#include "net/packet/json_form.h"
#include "net/protocol/game/friend_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"
#include "tests/ui/lobby_test_base.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using namespace std::chrono_literals;

class ReplyWork : public LobbyTest {
protected:
    static void Receive(const NetworkLib::CPacketUnit& reply) {
        NiStub_G2C::Dispatch(reply.Name(), NetworkLib::ToJsonString(reply));
    }
    /// A reply whose list holds `count` records that give no field, as a hostile server sends
    /// them: three bytes and one value each.
    static void ReceiveEmpty(const std::string& reply, const std::string& list, int count) {
        std::string text = "{\"" + list + "\":[";
        for (int i = 0; i < count; ++i) text += i ? ",{}" : "{}";
        NiStub_G2C::Dispatch(reply, text + "]}");
    }

    /// The longest that a frame takes of those that follow.
    std::chrono::nanoseconds SlowestFrame(int frames) {
        std::chrono::nanoseconds slowest{};
        while (frames-- > 0) slowest = std::max(slowest, CpuTimeOf([&] { RunFrames(); }));
        return slowest;
    }
};

TEST_F(ReplyWork, ShowsAFriendListOfAVeteranWholeAndAHostileOneInPart) {
    AddWindows({"friends_screen"});
    LH_Friend& screen = *LH_Friend::Instance();
    screen.Show();
    RunFrames();
    // A row for each of 99,000 friends took 9 s and 1.7 GB, then a second every frame.
    for (const int friends : {100, 99'000}) {
        const int64_t memory_before = PeakMemory();
        EXPECT_LT(CpuTimeOf([&] { ReceiveEmpty("G_C_FRIEND_ENTER", "listFriend", friends); }), 3s)
            << friends;
        EXPECT_LT(PeakMemory() - memory_before, int64_t{300} << 20) << friends;
        EXPECT_LT(SlowestFrame(3), 100ms) << friends;
        EXPECT_EQ(engine::World::FindAll<IH_Friend>(engine::Include::Inactive).size(),
                  std::min(friends, 300))
            << friends;
        // The rows left out are told once, not once each.
        const auto cut = std::ranges::count_if(log.Lines(core::LogLevel::Warning), [](auto& line) {
            return line.find("shows 300 of its 99000 records") != std::string::npos;
        });
        EXPECT_EQ(cut, friends > 300) << friends;
    }
}

TEST_F(ReplyWork, TellsOnceAFillThatLeavesRecordsOut) {
    AddWindows({"warehouse"});
    for (int item = 0; item < 1'200; ++item) {
        NiStub_G2C::ItemInven.push_back(NetworkLib::New<CInvenItemInfo>());
        NiStub_G2C::ItemInven.back()->nCount = 1;
    }
    const auto cuts = [&] {
        return std::ranges::count_if(log.Lines(core::LogLevel::Warning), [](auto& line) {
            return line.find("shows 1000 of its 1200 records") != std::string::npos;
        });
    };
    LH_Warehouse::Instance()->Show();
    EXPECT_EQ(cuts(), 1);
    LH_Warehouse::Instance()->Refresh();
    EXPECT_EQ(cuts(), 2);
    NiStub_G2C::ItemInven.resize(1'000);
    LH_Warehouse::Instance()->Refresh();
    EXPECT_EQ(cuts(), 2);
    log.Clear();
}

TEST_F(ReplyWork, RevealsAVeteransCubeAndRefusesOneThatReportsWithoutEnd) {
    AddWindows({"cube_result"});
    const auto cube = [](int cards, bool distinct) {
        G_C_SHOP_BUY_CUBE reply;
        for (int i = 0; i < cards; ++i) {
            auto& card = reply.listCardInfo.AddNew();
            if (distinct)
                card.oiCardIdx.bytes = {1,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        static_cast<uint8_t>(i >> 8),
                                        static_cast<uint8_t>(i)};
            card.sCount = 1;
        }
        return reply;
    };
    EXPECT_LT(CpuTimeOf([&] { Receive(cube(100, true)); }), 500ms);
    EXPECT_EQ(NiStub_G2C::CardInven.size(), 100);
    EXPECT_FALSE(NL_Simple::IfActive());

    // Two events for each card, each of which opened the journal, took 39 s for 99,000 cards.
    MeGM::ResponseWait()->Show();
    EXPECT_LT(CpuTimeOf([&] { ReceiveEmpty("G_C_SHOP_BUY_CUBE", "listCardInfo", 99'000); }), 3s);
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(NL_Simple::IfActive());
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr(
                    "G_C_SHOP_BUY_CUBE is refused : G_C_SHOP_BUY_CUBE asks for more")));
    log.Clear();
}

TEST_F(ReplyWork, KeepsNoMoreOpeningTimesOfTheFreeCubesThanTheShopHas) {
    // Each reply copies them, to put them back if it is refused, so a shop of 100,000 of them
    // made every later reply cost 2 ms.
    AddWindows({"shop"});
    G_C_SHOP_ENTER shop;
    for (const size_t times :
         {NiStub_G2C::kMostFreeCubeTimes, NiStub_G2C::kMostFreeCubeTimes + 1}) {
        shop.listFreeCubeTime.resize(times, core::Clock::Now());
        Receive(shop);
        RunFrames();
        EXPECT_EQ(NiStub_G2C::tFreeCubeList.size(), NiStub_G2C::kMostFreeCubeTimes) << times;
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(
                                  "G_C_SHOP_ENTER is refused : the free cubes' times would pass")));
    log.Clear();
}

}  // namespace
