// Replies whose lists hold null records, which a server may send, on the screens that show them.
#include <variant>

#include "app/game_manager.h"
#include "core/text.h"
#include "handlers/game_handlers.h"
#include "list_items/pvp/reward_cube.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game_messages.h"
#include "tests/journeys/journey.h"
#include "tests/sandbox/bot.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kFirstGoldOffer = 14220;

using SparseLists = VeteranJourney;

/// The reply's text with two null records in each of its lists of records, after the members that
/// `others` gives.
template <typename Reply>
std::pair<std::string_view, std::string> WithNullRecords(std::string others = "") {
    struct RecordLists final : NetworkLib::MemberVisitor {
        std::vector<std::string> members;
        void Visit(const char* name, const NetworkLib::Member& member) override {
            const auto* list = std::get_if<NetworkLib::ListMember>(&member.target());
            // What the list would hold tells a list of records; this copy is thrown away.
            if (list && list->kind == NetworkLib::ListMember::Kind::Elements &&
                std::holds_alternative<NetworkLib::SharedMember>(
                    list->access->append(list->list).target()))
                members.push_back(fmt::format(R"("{}":[null,null])", name));
        }
    } lists;
    Reply scratch;
    scratch.VisitMembers(lists);
    if (!others.empty()) lists.members.insert(lists.members.begin(), std::move(others));
    return {Reply::kName, "{" + core::Join(lists.members, ",") + "}"};
}

TEST_F(SparseLists, ScreensPassOverNullRecordsAndKeepTheOthers) {
    EnterLobby();

    // A league cube between two empty entries, in the sandbox's own reply.
    sandbox.Patch(R"({"cubes": [null, {"nItemID": 14400, "sWaitTime": 180}, null]})", "", "ladder");
    Tap("LH_Main/bt_PVP");
    PointOf("Match");
    EXPECT_THAT(NiStub_G2C::cPVPRewardList, SizeIs(1));
    const auto& slots = GH_PVPMain::Instance()->rewardList;
    EXPECT_NE(slots[0]->currentState, IH_RewardP::STATE::EMPTY);
    EXPECT_EQ(slots[1]->currentState, IH_RewardP::STATE::EMPTY);
    // The reminders of the cubes are scheduled from the cache.
    MeGM::SetLocalPush(true);
    Press(engine::Key::Back);
    WaitUntilGone("LH_PVP");

    // The cubes are places: an empty one moves no other cube.
    Tap("LH_Main/bt_Shop");
    WaitFor("CubeOffer");
    List<CShopCubeItem> cubes = LH_Shop::Instance()->cubePriceList;
    ASSERT_THAT(cubes, SizeIs(3));
    cubes[1] = nullptr;
    sandbox.Push(MESSAGE(G_C_SHOP_ENTER, {
        m.listCube = cubes;
        m.listGoods_Gold->listGoods = {nullptr};
        m.listGoods_Gold->listGoods.AddNew().nRefID = kFirstGoldOffer;
        m.listBanner = {nullptr};
        m.listLab = {nullptr};
        m.listFreeCubeTime.push_back(core::Clock::Now());
    }));
    RunUntil("the pushed offer", [] { return !LH_Shop::Instance()->cubePriceList[1]; });
    Capture("cubes");
    EXPECT_THAT(Texts("CubeOffer"), Contains("Bronze Cube"));
    EXPECT_THAT(Texts("CubeOffer#1"), IsEmpty());
    EXPECT_THAT(Texts("CubeOffer#2"), Contains("Gold Cube"));
    Tap("Tabs/Gold");
    EXPECT_TRUE(IsVisible("Goods(Clone)") && !IsVisible("Goods(Clone)#1"));
    Tap("Tabs/Lab");
}

TEST_F(SparseLists, RepliesWhoseListsHoldOnlyNullRecordsReadAsEmpty) {
    const std::pair<std::string_view, std::string> replies[] = {
        WithNullRecords<G_C_PVP_ENTER>(),
        WithNullRecords<G_C_SHOP_ENTER>(),
        WithNullRecords<G_C_FRIEND_ENTER>(),
        WithNullRecords<G_C_FRIEND_REQ_ENTER>(),
        WithNullRecords<G_C_FRIEND_REQ_SEARCH>(),
        WithNullRecords<G_C_FRIEND_RANK_ENTER>(),
        WithNullRecords<G_C_POST_CASH_ENTER>(),
        WithNullRecords<G_C_POST_REWARD_ENTER>(),
        WithNullRecords<G_C_POST_FRIEND_ENTER>(),
        WithNullRecords<G_C_ACHIEVE_CONTINUE_ENTER>(),
        WithNullRecords<G_C_ACHIEVE_NORMAL_BATTLE_ENTER>(),
        WithNullRecords<G_C_CLAN_ENTER>(),
        WithNullRecords<G_C_CLAN_INFO>(R"("ClanInfo":{})"),
        WithNullRecords<G_C_CLAN_RANK_LIST>(),
        WithNullRecords<G_C_CLAN_HISTORY>(),
        WithNullRecords<G_C_CLAN_REQ_LIST>(),
        WithNullRecords<G_C_CHALLENGE_ENTER>(),
        WithNullRecords<G_C_SINGLE_AUTO_REG>(),
        WithNullRecords<G_C_REPLAY_RANKER_LIST>(),
    };
    for (const auto& [event, text] : replies) {
        EnterLobby();
        const size_t before = UnexpectedErrors().size();
        NiStub_G2C::Dispatch(event, text);
        RunFor(0.5);
        EXPECT_EQ(UnexpectedErrors().size(), before) << text << " in " << event;
        Quit();
    }
}

}  // namespace
