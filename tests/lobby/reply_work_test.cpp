// What a reply may make the screens do once it is read: the rows that it fills and the analytics
// events that its grants report are bounded, while an honest veteran's lists are shown whole.
#include "connection/kept_texts.h"
#include "core/build_info.h"
#include "core/files.h"
#include "core/text.h"
#include "handlers/reply.h"
#include "list_items/mail/mail_rows.h"
#include "list_items/pvp/rank_row.h"
#include "list_items/pvp/record_rows.h"
#include "list_items/rewards/box_cell.h"
#include "list_items/shop/shop_goods.h"
#include "list_items/social/friend_row.h"
#include "lobby/campaign/auto_results.h"
#include "lobby/deck/warehouse.h"
#include "lobby/mail/mailbox.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/social/friends_screen.h"
#include "net/packet/json_form.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/campaign_messages.h"
#include "net/protocol/game/friend_messages.h"
#include "net/protocol/game/mail_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "net/protocol/game/replay_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "platform/desktop/event_journal.h"
#include "platform/sdk/account.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_korean.h"
#include "tests/support/hostile_input.h"
#include "tests/support/object_ids.h"
#include "tests/ui/lobby_test_base.h"
#include "ui/list_fill.h"
#include "ui/popups/box_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using namespace std::chrono_literals;

class ReplyWork : public LobbyTest {
protected:
    /// Expects at least one error line, each containing `part`, and forgets the log.
    void TakeErrors(const std::string& part) {
        EXPECT_THAT(log.Errors(), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr(part)));
        log.Clear();
    }
    // Events go to this test's profile.
    ReplyWork() { VPA::VPAccount::Instance().Attach(nullptr); }
    ~ReplyWork() override { VPA::VPAccount::Instance().Attach(nullptr); }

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

    /// Builds the window of lobby/windows/ as a content host could offer it: the same, but with
    /// its row `row` holding `more` empty objects besides its own.
    void AddWindowWithBigRow(const std::string& window, const std::string& row, int more) {
        const std::string name = "lobby/windows/" + window;
        std::string text(core::AsText(engine::BuiltIn().Read(name + ".yaml")));
        const std::string reference = "\"@" + row + "\"";
        ASSERT_NE(text.find(reference), std::string::npos) << window << " has no " << row;
        text.replace(text.find(reference), reference.size(), "\"@offered/row\"");
        // The program's own windows, which only the program builds, over the other resources: a
        // downloaded template may not name a window at all.
        const std::filesystem::path own = resources_.Path();
        std::filesystem::create_directories(own / "lobby/windows");
        std::filesystem::create_directories(own / "offered");
        ASSERT_TRUE(core::WriteFileAtomically(own / (name + ".yaml"), core::ToBytes(text)));
        ASSERT_TRUE(core::WriteFileAtomically(
            own / "offered/row.yaml", core::ToBytes("use: " + row + "\nchildren: [{repeat: " +
                                                    std::to_string(more) + "}]\n")));
        engine::SetBuiltIn(std::make_shared<engine::FolderSource>(
            std::vector{own, core::BuildFolder() / "content/resources",
                        core::SourceFolder() / "content/resources"}));
        const core::WorkBudget work("the template " + name, engine::Template::kLoadWork);
        offered_.push_back(engine::BuiltIn().Load<engine::Template>(name));
        offered_.back()->Instantiate(MeGM::Instance()->go_UIRoot.get());
        RunFrames();
    }

    /// The longest that a frame takes of those that follow.
    std::chrono::nanoseconds SlowestFrame(int frames) {
        std::chrono::nanoseconds slowest{};
        while (frames-- > 0) slowest = std::max(slowest, CpuTimeOf([&] { RunFrames(); }));
        return slowest;
    }

private:
    core::TemporaryFolder resources_;
    /// The windows' templates, which their rows are cloned from.
    std::vector<std::shared_ptr<engine::Template>> offered_;
};

size_t ActiveRows() {
    return std::ranges::count_if(engine::World::FindAll<IH_GetBox>(engine::Include::Inactive),
                                 [](const auto& row) { return row->object().IsActive(); });
}

TEST_F(ReplyWork, TakesAllOfAVeteransPurchaseMailWhole) {
    // Purchase mail has no row limit. "Take all" of 450 mails of diamonds, or of 230 mails of a
    // card, spent the reply's budget on its analytics events and was refused, after the server
    // had moved the mails and credited their goods. A thousand mails of one new card each, two
    // events a card, are the costliest that an honest mailbox asks.
    AddWindows({"mailbox", "box_popup"});
    for (int card = 110001; card <= 110020; ++card) AddCardRecord(card, 1, "Card");
    struct Case {
        int mails;
        bool cards;
    };
    for (const Case& take :
         {Case{450, false}, Case{1'000, false}, Case{300, true}, Case{1'000, true}}) {
        NiStub_G2C::Clear();
        NiStub_G2C::MyCash_RP.Set(0);
        std::filesystem::remove(DesktopServicesFolder() / "events.jsonl");
        G_C_POST_CASH_ENTER list;
        G_C_POST_CASH_ALL_RECV all;
        for (int i = 0; i < take.mails; ++i) {
            auto& mail = list.listPostCash.AddNew();
            mail.PostIdx = Serial(i);
            mail.listPostItem.AddNew().nQuantity = 1;
            all.listPostIdx.push_back(Serial(i));
            if (take.cards) {
                auto& card = all.listCard.AddNew();
                card.oiCardIdx = Serial(i);
                card.nRefID = 110001 + i % 20;
                card.sCount = card.sAddCount = 1;
            } else {
                auto& diamonds = all.listGoods.AddNew();
                diamonds.nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::DIA);
                diamonds.nAddGoods = 100;
                diamonds.ulGoods = static_cast<uint64_t>(100 * (i + 1));
            }
        }
        LH_Mail::Instance()->Show({LH_Mail::kPurchases});
        Receive(list);
        RunFrames();
        MeGM::ResponseWait()->Show();

        const auto took = CpuTimeOf([&] { Receive(all); });
        EXPECT_THAT(log.Errors(), testing::IsEmpty()) << take.mails;
        EXPECT_LT(took, 1s) << take.mails;
        EXPECT_FALSE(IsWaiting());
        EXPECT_FALSE(NL_Simple::IfActive()) << take.mails;
        EXPECT_TRUE(LH_GetBox::IfActive()) << take.mails;
        EXPECT_EQ(ActiveRows(), take.mails);
        EXPECT_TRUE(LH_Mail::Instance()->CashPostPacket->listPostCash.empty());
        if (take.cards) {
            EXPECT_EQ(NiStub_G2C::CardInven.size(), take.mails);
            EXPECT_EQ(EventJournal().Read("progression_f").size(), take.mails);
        } else {
            EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), 100u * take.mails);
        }
        // Every card and goods reports its economy event.
        EXPECT_EQ(EventJournal().Read("econ_source_f").size(), take.mails);
        log.Clear();
        NUStack::Clear();
        RunFrames();
    }
}

TEST_F(ReplyWork, TakingAllDropsTheMailsThatTheReplyNamesAndLeavesTheRest) {
    AddWindows({"mailbox", "box_popup"});
    G_C_POST_CASH_ENTER list;
    for (int i = 0; i < 5; ++i) {
        auto& mail = list.listPostCash.AddNew();
        mail.PostIdx = Serial(i);
    }
    LH_Mail::Instance()->Show({LH_Mail::kPurchases});
    Receive(list);
    RunFrames();
    G_C_POST_CASH_ALL_RECV all;
    // The second mail twice, and one that the tab does not show.
    all.listPostIdx = {Serial(1), Serial(3), Serial(1), Serial(0), Serial(99)};
    all.listGoods.AddNew().nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::DIA);
    MeGM::ResponseWait()->Show();
    Receive(all);
    std::vector<ObjectId> left;
    for (const auto& mail : LH_Mail::Instance()->CashPostPacket->listPostCash)
        left.push_back(mail->PostIdx);
    EXPECT_THAT(left, testing::ElementsAre(Serial(2), Serial(4)));
    const auto rows = engine::World::FindAll<IH_CashMail>(engine::Include::Inactive);
    const auto showing =
        std::ranges::count_if(rows, [](const IH_CashMail* row) { return row->NetData != nullptr; });
    EXPECT_EQ(showing, 2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    NUStack::Clear();
    RunFrames();
}

TEST_F(ReplyWork, TakingAllTakesTheMailsPastTheRowsThatThePurchaseTabShows) {
    // The tab shows the newest 1,000 mails; a "take all" takes every mail, and the rest were left
    // in its list, counted and offered to be taken again, though the server had given them.
    AddWindows({"mailbox", "box_popup"});
    G_C_POST_CASH_ENTER list;
    G_C_POST_CASH_ALL_RECV all;
    for (int i = 0; i < 1'200; ++i) {
        auto& mail = list.listPostCash.AddNew();
        mail.PostIdx = Serial(i);
        all.listPostIdx.push_back(Serial(i));
    }
    all.listGoods.AddNew().nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::DIA);
    LH_Mail::Instance()->Show({LH_Mail::kPurchases});
    Receive(list);
    RunFrames();
    const auto showing = [] {
        return std::ranges::count_if(
            engine::World::FindAll<IH_CashMail>(engine::Include::Inactive),
            [](const IH_CashMail* row) { return row->NetData != nullptr; });
    };
    ASSERT_EQ(showing(), kMostRows);
    MeGM::ResponseWait()->Show();
    Receive(all);
    EXPECT_EQ(showing(), 0);
    EXPECT_EQ(LH_Mail::Instance()->CashPostPacket->listPostCash.size(), 0u);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    log.Clear();
    NUStack::Clear();
    RunFrames();
}

/// A window whose row holds `more` objects besides its own, and the reply that fills its list.
struct BigRow {
    const char* name;
    std::string window, row;
    int more;
    const char* reply;
};

class BigRows : public ReplyWork, public testing::WithParamInterface<BigRow> {};

TEST_P(BigRows, AreChargedForWhatTheyHoldAtEachCopy) {
    // A row was charged a flat 16 Ki however much its template held: a take-all of 1,000 mails
    // whose gain popup's row held 1,000 objects made a million objects in one reply.
    const BigRow& offered = GetParam();
    for (const std::string window : {"mailbox", "box_popup", "friends_screen"}) {
        if (window != offered.window) AddWindows({window});
    }
    AddWindowWithBigRow(offered.window, offered.row, offered.more);
    G_C_POST_CASH_ENTER list;
    G_C_POST_CASH_ALL_RECV all;
    for (int i = 0; i < 1'000; ++i) {
        auto& mail = list.listPostCash.AddNew();
        mail.PostIdx = Serial(i);
        mail.listPostItem.AddNew().nQuantity = 1;
        all.listPostIdx.push_back(Serial(i));
        all.listGoods.AddNew().nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::DIA);
    }
    LH_Mail::Instance()->Show({LH_Mail::kPurchases});
    if (offered.window == "box_popup") Receive(list);
    if (offered.window == "friends_screen") LH_Friend::Instance()->Show();
    RunFrames();
    log.Clear();
    const int64_t memory = PeakMemory();
    const auto took = CpuTimeOf([&] {
        if (offered.window == "box_popup") Receive(all);
        if (offered.window == "mailbox") Receive(list);
        if (offered.window == "friends_screen") ReceiveEmpty(offered.reply, "listFriend", 300);
    });
    EXPECT_LT(took, 300ms);
    // The rows that the reply makes before it is refused pay for the bytes they keep: charged for
    // their copying alone, the gain popup's made 85 MB of them, where it makes some 19 MB. The
    // sanitizers' own bookkeeping makes every allocation larger.
    EXPECT_LT(PeakMemory() - memory, int64_t{kSanitizerSlowdown > 1 ? 100 : 40} << 20);
    TakeErrors(std::string(offered.reply) + " is refused : " + offered.reply +
               " asks for more work");
}

INSTANTIATE_TEST_SUITE_P(
    Offered, BigRows,
    testing::Values(
        BigRow{"GainPopup", "box_popup", "lobby/box_cell", 1'000, "G_C_POST_CASH_ALL_RECV"},
        BigRow{"PurchaseMail", "mailbox", "lobby/mail/purchase_row", 2'000, "G_C_POST_CASH_ENTER"},
        BigRow{"Friends", "friends_screen", "lobby/social/friend_row", 6'000, "G_C_FRIEND_ENTER"}),
    [](const testing::TestParamInfo<BigRow>& info) { return std::string(info.param.name); });

TEST_F(ReplyWork, RefusesAGrantThatItsBudgetCannotTakeWhole) {
    // A grant refused halfway put the cache back, but left its analytics events written, the gain
    // popup open and the reward tab emptied: 500 gold lines were refused at the popup's rows, after
    // their 500 events.
    AddWindows({"mailbox", "box_popup"});
    NiStub_G2C::MyGold_RP.Set(7);
    G_C_POST_REWARD_ENTER list;
    for (int i = 0; i < 3; ++i) list.listPostReward.AddNew().PostIdx = Serial(i);
    LH_Mail::Instance()->Show({LH_Mail::kRewards});
    Receive(list);
    RunFrames();
    const size_t events = EventJournal().Read("econ_source_f").size();

    const auto refused = [&](const G_C_POST_REWARD_ALL_RECV& all, const std::string& why) {
        MeGM::ResponseWait()->Show();
        Receive(all);
        EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 7u) << why;
        EXPECT_EQ(NiStub_G2C::CardInven.size(), NiStub_G2C::kMostCards - 1) << why;
        EXPECT_EQ(EventJournal().Read("econ_source_f").size(), events) << why;
        EXPECT_TRUE(EventJournal().Read("progression_f").empty()) << why;
        EXPECT_FALSE(LH_GetBox::IfActive()) << why;
        ASSERT_NE(LH_Mail::Instance()->RewardPostPacket, nullptr) << why;
        EXPECT_EQ(LH_Mail::Instance()->RewardPostPacket->listPostReward.size(), 3u) << why;
        EXPECT_FALSE(IsWaiting()) << why;
        EXPECT_TRUE(Shows(CiTextContainer::Get(kTextAnswerRefused))) << why;
        EXPECT_FALSE(Shows(CiTextContainer::Get(kTextNoAnswer))) << why;
        NL_Simple::Instance()->Hide();
        EXPECT_FALSE(MeGM::IsBlocked()) << why;
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(why)));
        log.Clear();
        NUStack::Clear();
        RunFrames();
        LH_Mail::Instance()->Show({LH_Mail::kRewards});
        Receive(list);
        RunFrames();
    };
    // The cache keeps one card more; the second is refused, after the first could have been kept.
    for (int i = 0; i + 1 < static_cast<int>(NiStub_G2C::kMostCards); ++i) {
        CInvenCardInfo card;
        card.oiCardIdx = Serial(100'000 + i);
        NiStub_G2C::SetInvenCard(card);
    }
    G_C_POST_REWARD_ALL_RECV cards;
    for (int i = 0; i < 2; ++i) {
        auto& card = cards.listCard.AddNew();
        card.oiCardIdx = Serial(i);
        card.sCount = card.sAddCount = 1;
    }
    auto& gold = cards.listGoods.AddNew();
    gold.nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::GOLD);
    gold.ulGoods = 900;
    refused(cards, "the player's cards would pass the 50000");

    // More gold lines than the reply's budget can report.
    G_C_POST_REWARD_ALL_RECV lines;
    for (int i = 0; i < 20'000; ++i) {
        auto& line = lines.listGoods.AddNew();
        line.nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::GOLD);
        line.ulGoods = static_cast<uint64_t>(1000 + i);
    }
    refused(lines, "G_C_POST_REWARD_ALL_RECV asks for more work");

    // An auto battle reported its gold, experience and level before its drops passed what the
    // cache keeps.
    for (int i = 0; i + 1 < static_cast<int>(NiStub_G2C::kMostItems); ++i) {
        CInvenItemInfo item;
        item.oiItemIdx = Serial(i);
        NiStub_G2C::SetInvenItem(item);
    }
    G_C_SINGLE_AUTO_REG runs;
    runs.ulGold = 900;
    runs.nExp = 50;
    runs.sLevel = 3;
    for (int i = 0; i < 2; ++i) {
        auto& item = runs.listAutoGame.AddNew().listInvenItem.AddNew();
        item.oiItemIdx = Serial(NiStub_G2C::kMostItems + i);
        item.nCount = 1;
    }
    MeGM::ResponseWait()->Show();
    Receive(runs);
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 7u);
    EXPECT_EQ(EventJournal().Read("econ_source_f").size(), events);
    EXPECT_TRUE(EventJournal().Read("progression_f").empty());
    EXPECT_FALSE(IsWaiting());
    TakeErrors("G_C_SINGLE_AUTO_REG is refused : the player's items would pass the 200000");
}

TEST_F(ReplyWork, RefusesAnEntryBeforeItChangesAScreenOrALink) {
    // The shop was revealed, and the new chat logged in to, before a bound refused the entry.
    struct NotedChat : CltNet::CCltSocketIONet_Chat {
        void Create(const std::string& url) override { urls.push_back(url); }
        std::vector<std::string> urls;
    };
    const auto chat = std::make_shared<NotedChat>();
    CiNetworkMgr::chatClient = chat;
    AddWindows({"shop"});
    // The rows made for the goods that a reply lists.
    const auto shop_rows = [] {
        return engine::World::FindAll<IH_ShopGoods>(engine::Include::Inactive).size();
    };
    G_C_SHOP_ENTER shop;
    shop.listGoods_Gold->listGoods.AddNew().nCost = 10;
    LH_Shop::Instance()->Show();
    Receive(shop);
    RunFrames();
    const auto rows = shop_rows();
    log.Clear();  // The goods are not in the tables.
    const auto times = NiStub_G2C::tFreeCubeList;
    for (int i = 0; i < 4; ++i) shop.listGoods_Gold->listGoods.AddNew().nCost = 20 + i;
    shop.listFreeCubeTime.resize(NiStub_G2C::kMostFreeCubeTimes + 1, core::Clock::Now());
    MeGM::ResponseWait()->Show();
    Receive(shop);
    RunFrames();
    EXPECT_EQ(shop_rows(), rows);
    EXPECT_EQ(NiStub_G2C::tFreeCubeList, times);
    EXPECT_FALSE(IsWaiting());
    TakeErrors("G_C_SHOP_ENTER is refused : the free cubes' times would pass the 20");

    G_C_MAIN_ENTER entry;
    entry.ChatServerInfo->strPubChatUrl = "ws://127.0.0.1:9/chat";
    entry.listTutoInfo.resize(NiStub_G2C::kMostTutorialSteps + 1, New<CTutoInfo>());
    Receive(entry);
    EXPECT_TRUE(chat->urls.empty());
    EXPECT_NE(NiStub_G2C::ChatServerInfo->strPubChatUrl, entry.ChatServerInfo->strPubChatUrl);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(
                                  "G_C_MAIN_ENTER is refused : the tutorial's steps would pass")));
    log.Clear();

    entry.listTutoInfo.resize(1);
    Receive(entry);
    EXPECT_THAT(chat->urls, testing::ElementsAre(entry.ChatServerInfo->strPubChatUrl));
    CiNetworkMgr::chatClient = nullptr;
    log.Clear();
}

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

TEST_F(ReplyWork, TellsOfTheGainsThatThePopupsLeaveOut) {
    // The gain popup and the auto battle's tiles cut their rows without a word.
    AddWindows({"box_popup", "auto_results"});
    const auto cuts = [&](const std::string& list) {
        return std::ranges::count_if(log.Lines(core::LogLevel::Warning), [&](auto& line) {
            return line.find(list) != std::string::npos &&
                   line.find("shows 1000 of its 1200 records") != std::string::npos;
        });
    };
    const auto mail = std::make_shared<G_C_POST_CASH_ALL_RECV>();
    for (int i = 0; i < 1'200; ++i) mail->listGoods.AddNew().nGoodsType = 14000;
    LH_GetBox::Instance()->Show({LH_GetBox::CASH_ALL, mail});
    EXPECT_EQ(ActiveRows(), kMostRows);
    EXPECT_EQ(cuts("LH_GetBox"), 1);

    const auto runs = std::make_shared<G_C_SINGLE_AUTO_REG>();
    auto& drops = runs->listAutoGame.AddNew().listInvenItem;
    for (int i = 0; i < 1'200; ++i) {
        auto& item = drops.AddNew();
        item.oiItemIdx = Serial(i);
        item.nCount = 1;
    }
    LH_DlgAuto::Instance()->Show({int16_t{1}, 0, uint64_t{0}, runs});
    EXPECT_EQ(cuts("LH_DlgAuto"), 1);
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

/// `count` copies of a character.
std::string Repeated(std::string_view character, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

TEST_F(ReplyWork, KeepsTheNamesOfARankingCutToFiveTimesWhatAPlayerMayWrite) {
    // A ranking of 100 players whose nicknames and clan names of 5,000 characters fill the message
    // was refused by its rows' labels; kept, such names were laid out whole wherever a screen
    // showed them again, outside any reply's budget.
    AddWindows({"pvp_hub"});
    LH_PVP::Instance()->Show({LH_PVP::TYPE::Ranking});
    RunFrames();
    const auto ranking = [](const auto& nickname, const auto& clan) {
        G_C_PVP_ENTER reply;
        for (int i = 0; i < 100; ++i) {
            CRankInfo& rank = reply.listRankInfo.AddNew();
            rank.oiUserIdx = Serial(i);
            rank.nPvpPoint = 10'000 - i;
            rank.strNickName = nickname(i);
            rank.strClanName = clan(i);
        }
        return reply;
    };
    const auto kept_rows = [] {
        std::vector<IH_RankUser*> rows;
        for (IH_RankUser* row : engine::World::FindAll<IH_RankUser>(engine::Include::Inactive)) {
            if (row->object().IsActive() && row->NetData && row->NetData->oiUserIdx != ObjectId())
                rows.push_back(row);
        }
        return rows;
    };

    // The longest that the game lets a player write is kept whole.
    const std::string honest_nickname = Repeated("별", 12), honest_clan = Repeated("달", 12);
    Receive(ranking([&](int) { return honest_nickname; }, [&](int) { return honest_clan; }));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(kept_rows().size(), 100);
    EXPECT_TRUE(Shows(honest_nickname));
    EXPECT_TRUE(Shows(honest_clan));

    const auto hostile = ranking([](int i) { return std::to_string(i) + std::string(5'000, 'n'); },
                                 [](int i) { return std::to_string(i) + std::string(5'000, 'c'); });
    EXPECT_GT(NetworkLib::ToJsonString(hostile).size(), 1'000'000);
    const auto took = CpuTimeOf([&] { Receive(hostile); });
    RecordProperty("hostile_ranking_ms", std::to_string(took / 1ms));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_LT(took, 1s);
    EXPECT_LT(SlowestFrame(3), 100ms);
    ASSERT_EQ(kept_rows().size(), 100);
    for (const IH_RankUser* row : kept_rows()) {
        EXPECT_EQ(core::TextLength(row->NetData->strNickName), kLongestKeptName);
        EXPECT_EQ(core::TextLength(row->NetData->strClanName), kLongestKeptName);
    }
    EXPECT_TRUE(Shows("1" + std::string(kLongestKeptName - 1, 'n')));

    // Cut names of 12,000 characters that no label has had are charged for reading each, not
    // for rasterising it, which the atlas does in the frames that draw them: they are shown.
    const auto new_characters = [](int i, char32_t from) {
        std::u32string name;
        for (int c = 0; c < 100; ++c) name += static_cast<char32_t>(from + 100 * i + c);
        return core::ToUtf8(name);
    };
    Receive(ranking([&](int i) { return new_characters(i, 0x4E00); },
                    [&](int i) { return new_characters(i, 0x7000); }));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    ASSERT_EQ(kept_rows().size(), 100);
    for (const IH_RankUser* row : kept_rows())
        EXPECT_EQ(core::TextLength(row->NetData->strClanName), kLongestKeptName);
    EXPECT_TRUE(Shows(core::TextPrefix(new_characters(0, 0x4E00), kLongestKeptName)));
}

TEST_F(ReplyWork, TakesAHallOfFameOfKoreanNames) {
    // 1,500 replays whose 3,000 players' nicknames and clan names are Korean over some 2,100 of
    // the common syllables: rasterised as each was first given a label, they spent more than a
    // reply's budget, and the hall of fame was refused.
    AddWindows({"pvp_hub"});
    LH_PVP::Instance()->Show({LH_PVP::TYPE::HallOfFame});
    RunFrames();
    G_C_REPLAY_RANKER_LIST hall_of_fame;
    KoreanWriter writer(56);
    std::string names;
    for (int row = 0; row < 1'500; ++row) {
        auto& replay = hall_of_fame.listReplayInfo.AddNew();
        replay.ReplayIdx = Serial(row);
        replay.nViewCount = 1'500 - row;
        const auto side = [&] {
            auto player = NetworkLib::New<ReplayUserInfo>();
            player->strNickName = writer.Name();
            player->strClanName = writer.Name();
            player->nPvpPoint = 3'000 - row;
            names += player->strNickName + player->strClanName;
            return player;
        };
        replay.arrUserInfo = {side(), side()};
    }
    ASSERT_GT(DistinctCharacters(names), 2'000u);

    const auto took = CpuTimeOf([&] { Receive(hall_of_fame); });
    RecordProperty("korean_hall_of_fame_ms", std::to_string(took / 1ms));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_LT(took, 2s);
    EXPECT_LT(SlowestFrame(3), 500ms);
    const auto rows = engine::World::FindAll<IH_RankerRecord>(engine::Include::Inactive);
    EXPECT_EQ(std::ranges::count_if(rows, [](auto* row) { return row->object().IsActive(); }),
              std::min<size_t>(1'500, kMostRows));
    for (const auto& player : hall_of_fame.listReplayInfo.front()->arrUserInfo) {
        EXPECT_TRUE(Shows(player->strNickName));
        EXPECT_TRUE(Shows(player->strClanName));
    }
}

}  // namespace
