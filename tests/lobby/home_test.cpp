/*
 * Drives the home screen and its top bar through the state they draw from: the static player data,
 * the level table, the notices and the alarms. The fixture resets that shared state to a level 9
 * player in deck 0 before it adds the two windows. A test then changes some of it, calls the
 * refresh that a change needs, and looks at the visible texts, the active objects or the messages
 * sent.
 */
#include "data/progression/level_table.h"
#include "data/table_pack.h"
#include "engine/services/interval_timer.h"
#include "list_items/cards/wheel_card.h"
#include "lobby/home/home_screen.h"
#include "lobby/home/top_bar.h"
#include "tests/ui/lobby_test_base.h"
#include "ui/popups/simple_popup.h"

namespace {

using NetDefine::NEW_NOTICE;
using testing::ElementsAre;
using testing::IsEmpty;

class Home : public LobbyTest {
protected:
    Home() {
        auto& levels = CSingleton<PVPServer::CTableLvExp>::Instance();
        levels.Clear();
        {
            // The inner block ends the budget's life as soon as the table is read, so the rest of
            // the fixture runs outside it.
            const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
            levels.GiveMeBytes(core::AsBytes("LvExp,level,exp,energy,health,OpenCondition@@,8,100,"
                                             "60,0,0@@,9,200,62,0,0@@,10,200,64,0,0"),
                               "LvExp");
        }
        NUNotice::Init();
        NUNotice::NewData.Clear();
        NiStub_G2C::MyNick = "Mina";
        NiStub_G2C::UserInfo->bLeague = 4;
        NiStub_G2C::UserInfo->sMainDeck = 0;
        NiStub_G2C::MyLevel_RP.Set(9);
        NiStub_G2C::MyEnergy_RP.Set(0);
        AddWindows({"home_screen", "top_bar"});
    }

    // The two arguments are the card's places in decks 0 and 1, where -1 means not in that deck.
    // The third deck never holds it.
    static void Own(int id, int16_t first_deck_slot, int16_t second_deck_slot) {
        AddCardRecord(id, 1 + id % 3, "Lancer");
        auto& card = NiStub_G2C::CardInven.AddNew();
        card.nRefID = id;
        card.sDeck = {first_deck_slot, second_deck_slot, -1};
    }
    // An empty cell has no card data and reads as 0, so card ids here must not be 0.
    static int CardInCell(int slot) {
        const auto& card = Named<IH_CardM>("Card" + std::to_string(slot)).NetData;
        return card ? card->nRefID : 0;
    }
    static bool IsShown(std::string_view name) { return engine::World::Find(name) != nullptr; }
};

// Card 990002 is at 0 in the first deck and at 5 in the second, so it moves from cell 0 to cell 5
// when the main deck changes. Place 99 has no cell, and that card must simply not appear.
TEST_F(Home, TheWheelShowsTheMainDeckBySlot) {
    Own(990001, 3, -1);
    Own(990002, 0, 5);
    Own(990003, 99, -1);
    LH_Main::Instance()->RefreshMainDeck();
    EXPECT_THAT((std::array{CardInCell(0), CardInCell(3), CardInCell(5)}),
                ElementsAre(990002, 990001, 0));

    NiStub_G2C::UserInfo->sMainDeck = 1;
    LH_Main::Instance()->RefreshMainDeck();
    EXPECT_THAT((std::array{CardInCell(0), CardInCell(3), CardInCell(5)}),
                ElementsAre(0, 0, 990002));
}

TEST_F(Home, LockedButtonsSayWhenTheyOpen) {
    LH_Main::Instance()->Refresh();
    Tap("bt_Clan");
    EXPECT_TRUE(Shows("Clans open at level 10."));
    NL_Simple::Instance()->Hide();

    NiStub_G2C::MyLevel_RP.Set(10);
    LH_Main::Instance()->Forward();
    EXPECT_FALSE(engine::World::Find("bt_Clan")->FindChild("Lock")->IsActive());
    Tap("bt_Challenge");
    EXPECT_TRUE(Shows("Challenges open at level 50."));
}

TEST_F(Home, TheButtonsLieWhereTheTutorialsPoint) {
    const auto touched = [](engine::Vec2 place) {
        return toolkit::EventCamera::Current()->TopObjectAt(ToScreen(place))->name;
    };
    EXPECT_EQ(touched({0, -572}), "bt_PVP");
    EXPECT_EQ(touched({-127, -858}), "bt_Shop");
}

TEST_F(Home, OneBadgeStandsForSeveralKindsOfNotice) {
    NUNotice::Set(NEW_NOTICE::REWARD, true);
    NUNotice::Set(NEW_NOTICE::POST, false);
    EXPECT_FALSE(IsShown("go_Mail_On"));
    // Setting a notice leaves the badge alone until this refresh. REWARD is on and POST is off,
    // and the badge they share must stay lit.
    NUNotice::RefreshAll(NUNotice::GetNoticeListFromDic());
    EXPECT_TRUE(IsShown("go_Mail_On"));
    EXPECT_FALSE(IsShown("go_Achieve_On"));
}

TEST_F(Home, ACancelledCubeAlarmRaisesNoBadge) {
    const auto run_for_a_minute = [this] {
        RunFrames(1, 60);
        engine::IntervalTimer::FireDue();
    };
    NUNotice::SetAlarmTimer(NUNotice::Type::PVP_CUBE, core::Clock::Now().AddSeconds(30));
    NUNotice::SetAlarmTimer(NUNotice::Type::PVP_CUBE, core::DateTime::MinValue());
    run_for_a_minute();
    EXPECT_FALSE(NUNotice::hasActivePVPCube);

    // The same alarm without the cancellation does raise the badge, which shows that the minute
    // above was long enough for it to fire.
    NUNotice::SetAlarmTimer(NUNotice::Type::PVP_CUBE, core::Clock::Now().AddSeconds(30));
    run_for_a_minute();
    EXPECT_TRUE(engine::World::Find("bt_PVP")->FindChild("Badge")->IsActive());
}

TEST_F(Home, TheEnergyCountdownAsksTheServerOnceAtItsLatestTime) {
    NP_Top::Instance()->SetTop(NP_Top::TopType::Mission);
    NP_Top::SetPveAction(5);
    // The later time replaces the 5 seconds. Were the first countdown still running, its request
    // would turn up during the 89 frames of one second in which nothing may be sent.
    NP_Top::SetPveAction(90);
    RunFrames(2);
    EXPECT_TRUE(Shows("01:29"));
    RunFrames(89, 1);
    EXPECT_THAT(TakeSent(), IsEmpty());
    RunFrames(5, 1);
    EXPECT_THAT(TakeSent(), ElementsAre("C_G_ACTION_PVE"));
}

TEST_F(Home, ShowsThePlayer) {
    for (int slot = 0; slot < 7; ++slot) Own(990001 + slot, slot, -1);
    int start = 0, span = 0;
    CSingleton<PVPServer::CTableLvExp>::Instance().ExpByLevel(9, start, span);
    // Half of the level's span above its start is what the bar shows as 50%.
    NiStub_G2C::MyEXP_RP.Set(start + span / 2);
    LH_Main::Instance()->Refresh();
    NP_Top::Instance()->Refresh();
    NP_Top::Instance()->RefreshGold(1234567);
    NP_Top::Instance()->RefreshCash(250);
    RunFrames();
    EXPECT_THAT(toolkit::VisibleTexts(),
                testing::IsSupersetOf({"Mina", "No clan", "9", "50%", "1,234,567"}));
    Capture("lobby/home");
}

}  // namespace
