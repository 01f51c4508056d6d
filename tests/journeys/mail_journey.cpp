// Reading, taking and deleting mail.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "handlers/game_handlers.h"
#include "net/protocol/game/mail_messages.h"
#include "tests/journeys/journey.h"
#include "toolkit/widgets/sprite.h"
#include "ui/ui_constants.h"

namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

// Values for `nRefID`, which says what is attached. The row below holds the values for
// `bGoodsType`, the kind that the id belongs to: gold and diamonds are goods, a cube is an item.
constexpr int kGold = 14000, kDiamonds = 14001, kCube = 14400, kMarine = 110001;
constexpr int kCard = 1, kItem = 2, kGoods = 3;

// The lobby is already open when a test's body begins, so balances can be read at once. Mail is
// seeded before the mail window is opened.
class Mail : public VeteranJourney {
protected:
    Mail() { EnterLobby(); }

    static std::string Attached(int kind, int id, int count) {
        // Doubled braces stand for single ones in the result: kind 3, id 14001 and count 80 give
        // {"bGoodsType": 3, "nRefID": 14001, "nQuantity": 80}.
        return fmt::format(R"({{"bGoodsType": {}, "nRefID": {}, "nQuantity": {}}})", kind, id,
                           count);
    }

    static std::string HoursAgo(int hours) {
        return core::Clock::Now().AddHours(-hours).ToString("yyyy-MM-dd HH:mm:ss");
    }

    /// A stored mail that is `number` hours old.
    static std::string Parcel(int number, const std::vector<std::string>& attachments) {
        // The number is padded to the 24 digits of an object id, so it is the mail's identity as
        // well as its age. Two mails of one box therefore need different numbers.
        return fmt::format(
            R"({{"id": "{:024}", "letter": 300015, "received": "{}", "attachments": [{}]}})",
            number, HoursAgo(number), fmt::join(attachments, ","));
    }

    static std::string Note(int number, const std::string& title) {
        // The line break inside the raw string falls between two members, where JSON ignores white
        // space. The contents open with a colour tag, which the texts read from the screen leave
        // out.
        return fmt::format(R"({{"PostIdx": "{:024}", "strNickName": "Ada", "strTitle": "{}",
                                "dtRecvTime": "{}", "contents": "[FF0000]Rematch tonight?"}})",
                           number, title, HoursAgo(number));
    }

    void Seed(const std::string& part, const std::string& box,
              const std::vector<std::string>& mails) {
        // `part` chooses the section of the sandbox's data, and `box` the list within it.
        sandbox.Patch(fmt::format(R"({{"{}": [{}]}})", box, fmt::join(mails, ",")), "", part);
    }
};

TEST_F(Mail, TheWelcomeGiftIsReadAndTakenOnce) {
    const uint64_t gold = NiStub_G2C::MyGold_RP.Value();
    WaitFor("go_Mail_On");
    Tap("Mail");
    WaitForText("[Welcome aboard]");
    EXPECT_TRUE(IsVisible("go_Reward_New") && IsVisible("Reward(Clone)/sp_New"));
    Capture("rewards");
    Tap("Rewards");
    // The mail window had already opened on the rewards, so tapping their tab again must not ask
    // the server a second time.
    EXPECT_THAT(sandbox.Requests("C_G_POST_REWARD_ENTER"), SizeIs(1));

    // A row shows the amount of one reward only, so each comes in a mail of its own.
    for (const auto& [row, amount] :
         {std::pair{"Reward(Clone)", "x2000"}, {"Reward(Clone)#1", "x100"}}) {
        EXPECT_THAT(Texts(row), testing::Contains(amount)) << row;
        const engine::Object* icon = WaitFor(row).Find("Icon");
        ASSERT_TRUE(icon) << row;
        // The row must show an icon of its reward, not the package picture.
        EXPECT_NE(icon->Get<toolkit::Sprite>()->Name(), QD::UI::IC_Package1) << row;
    }
    EXPECT_TRUE(Sees("2/100"));

    // The reference is kept so that this same row can be checked for its "new" mark once the
    // letter has been opened.
    const engine::Object& gold_mail = WaitFor("Reward(Clone)");
    Tap(gold_mail);
    WaitForText("Your Queen awaits");
    Capture("letter");
    EXPECT_THAT(Texts("LH_DlgMail"), IsSupersetOf({"Fleet Command", "x2000"}));
    EXPECT_FALSE(gold_mail.Find("sp_New")->IsActiveInHierarchy());

    // The first attempt is refused. The letter has to stay open after the message, or the second
    // Take would find no button.
    sandbox.FailNext("C_G_POST_REWARD_RECV", Protocol::ErrorNum::NOT_EXIST_POST);
    Tap("LH_DlgMail/Take");
    Tap("NL_Simple/OK");
    Tap("LH_DlgMail/Take");
    WaitFor("LH_GetBox");
    Capture("taken");
    // Of two rewards one is left, so a second row must be gone.
    EXPECT_FALSE(IsVisible("LH_DlgMail") || IsVisible("Reward(Clone)#1"));
    EXPECT_TRUE(Sees("1/100"));
    // The client's balance and the one stored on the server must agree.
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), gold + 2000);
    EXPECT_EQ(sandbox.Stored().user.ulGold, gold + 2000);
}

TEST_F(Mail, PurchasesAreTakenSinglyAndAllAtOnce) {
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    // Seeded out of order on purpose. Sorted by age the rows are 2, 5, 9 and 30 hours old, so the
    // first holds 80 diamonds and "#2" is the parcel with seven attachments.
    Seed("mail", "purchases",
         {Parcel(30, {Attached(kGoods, kDiamonds, 500)}),
          Parcel(2, {Attached(kGoods, kDiamonds, 80)}), Parcel(5, {Attached(kCard, kMarine, 4)}),
          Parcel(9, std::vector(7, Attached(kGoods, kGold, 10)))});
    Tap("Mail");
    Tap("Purchases");
    WaitForText("4/100");
    Capture("purchases");

    // More attachments than cells.
    Tap("Purchase(Clone)#2");
    WaitFor("LH_DlgMail");
    Capture("package");
    // Back closes the package without taking it, so all four parcels are still there for the next
    // steps.
    Press(engine::Key::Back);

    Tap("Purchase(Clone)/Take");
    Tap("LH_GetBox/OK");
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 80) << "the newest comes first";
    EXPECT_TRUE(Sees("3/100"));

    Tap("LH_Mail/All");
    Tap("NL_YN/Yes");
    Tap("LH_GetBox/OK");
    // 80 from the single parcel and 500 from the oldest one make 580.
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 580);
    EXPECT_TRUE(Sees("0/100"));
    Capture("empty");
}

TEST_F(Mail, ACubeStaysOutOfTakeAllAndOpensWhenTaken) {
    const int before = CardCopies();
    Seed("mail", "purchases", {Parcel(1, {Attached(kItem, kCube, 1)})});
    Tap("Mail");
    Tap("Purchases");
    Tap("LH_Mail/All");
    Tap("NL_YN/Yes");
    // This tap also proves that the cube was left behind by "take all": without its row there
    // would be nothing to touch.
    Tap("Purchase(Clone)/Take");
    Tap("bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    WaitUntilGone("LH_ShopResult");
    WaitForText("0/100");
    // Copies are counted, not different cards, so a card the veteran already owns counts too.
    EXPECT_EQ(CardCopies(), before + 4);
}

TEST_F(Mail, RewardsAreTakenAllAtOnce) {
    const uint64_t gold = NiStub_G2C::MyGold_RP.Value();
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("Mail");
    Tap("Rewards");
    // The welcome gift is two mails, 2000 gold and 100 diamonds, and one tap has to bring both.
    Tap("LH_Mail/All");
    Tap("NL_YN/Yes");
    Tap("LH_GetBox/OK");
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), gold + 2000);
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 100);
    EXPECT_FALSE(IsVisible("Reward(Clone)"));
}

TEST_F(Mail, AnOverfullBoxShowsTheHundredThatStayLongestAndTitlesThatAreNoIds) {
    AllowError("메일 개수 초과");
    Tap("Mail");
    // The server's own list is awaited first, so that it cannot arrive later and replace the one
    // dispatched below.
    WaitForText("[Welcome aboard]");
    Protocol::CGamePacket::G_C_POST_REWARD_ENTER box;
    for (int minutes = 1; minutes <= 120; ++minutes) {
        auto& mail = box.listPostReward.AddNew();
        mail.strTitle = fmt::format("Gift {}", minutes);
        // The time left rises with the number: gift 120 has 7200 seconds, shown as "2h", and comes
        // first. Gifts 1 to 20 get no row, though the counter says 120.
        mail.nRestSecond = minutes * 60;
    }
    NiStub_G2C::Dispatch(box.kName, NetworkLib::ToJsonString(box));
    WaitForText("120/100");
    EXPECT_THAT(Texts("Reward(Clone)"), IsSupersetOf({"[Gift 120]", "2h"}));
    EXPECT_THAT(WaitFor("Reward(Clone)").Parent()->Children(), SizeIs(100));
}

TEST_F(Mail, AFullNotesTabCountsItsRowsUntilANoteIsDropped) {
    AllowError("메일 개수 초과");
    Tap("Mail");
    Tap("Notes");
    WaitFor("Note(Clone)");
    Capture("before");
    Protocol::CGamePacket::G_C_POST_FRIEND_ENTER box;
    for (int minutes = 1; minutes <= 120; ++minutes) {
        auto& note = box.listPostFriend.AddNew();
        // Each note needs an id of its own, because the deletion below names one.
        note.PostIdx = ObjectId::GenerateNewId();
        note.strTitle = fmt::format("Note {}", minutes);
        note.dtRecvTime = core::Clock::Now().AddMinutes(-minutes);
    }
    NiStub_G2C::Dispatch(box.kName, NetworkLib::ToJsonString(box));
    // Here the counter shows the rows, 100, where the rewards tab shows the length of its list.
    WaitForText("100/100");

    // The count is the list's again once a note has gone.
    Protocol::CGamePacket::G_C_POST_FRIEND_DELETE deleted;
    // The first entry is "Note 1", the newest. Without it 119 notes are left.
    deleted.PostIdx = box.listPostFriend[0]->PostIdx;
    NiStub_G2C::Dispatch(deleted.kName, NetworkLib::ToJsonString(deleted));
    WaitForText("119/100");
    Capture("dropped");
    // Titles are shown in brackets. The closing one tells "Note 1" from "Note 10" or "Note 100".
    EXPECT_FALSE(Sees("Note 1]"));
}

TEST_F(Mail, NotesAreReadAsWrittenAndDeleted) {
    // The title "300010" looks like the id of a text, and must be shown as it was written. The
    // note one hour old, "Good game", comes first and is the one opened and deleted below.
    Seed("friends", "notes", {Note(1, "Good game"), Note(26, "300010"), Note(3, "Join us")});
    Tap("Mail");
    Tap("Notes");
    WaitForText("[300010]");
    Capture("notes");
    Tap("Note(Clone)");
    WaitForText("Rematch tonight?");
    Capture("note");
    Tap("LH_DlgMail/Delete");
    Tap("NL_Simple/OK");
    EXPECT_FALSE(Sees("Good game"));
    EXPECT_TRUE(Sees("2/100"));

    // In the notes tab this button deletes the two that are left.
    Tap("LH_Mail/All");
    Tap("NL_YN/Yes");
    WaitForText("0/100");
    EXPECT_FALSE(IsVisible("Note(Clone)"));
}

}  // namespace
