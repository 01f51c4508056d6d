// Playing cards by touch, and what the battle's HUD shows of the battle.
#include "app/sound_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/units/unit.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/mission_tracker.h"
#include "battle_hud/tower_counter.h"
#include "battle_hud/unit_bar.h"
#include "connection/battle_link.h"
#include "connection/network_manager.h"
#include "core/format.h"
#include "data/client/text_container.h"
#include "tests/journeys/battle_steps.h"
#include "toolkit/query.h"
#include "toolkit/toolkit.h"
#include "ui/ui_constants.h"

namespace {

using Action = engine::PointerEvent::Action;

constexpr engine::Vec2 kOwnGround{0, 100};
constexpr int kSecondFinger = 2;
constexpr int kTowerSlot = 4;
constexpr int kTextNeedsPlace = 180101, kTextBattleHeld = 180105;

// Every test begins in the first stage with play under way and the card in slot 0 ready to be
// played. A test about the intro cannot use this fixture, which has already waited past it.
class BattleHud : public BattleJourney {
protected:
    BattleHud() {
        EnterLobby();
        StartFirstStage();
        WaitForPlay();
        RunUntil("the first card", [] { return IsPlayable(CardIn(0)); });
    }

    // Looks the card up by its slot number, not by its place in the list. The slot must hold a
    // card, because the result of the search is dereferenced at once.
    static const BiCommand& CardIn(int slot) {
        return **std::ranges::find(BiBattleInfo::MyHQ()->GetCommandList(), slot,
                                   &BiCommand::SlotID);
    }

    // Runs frames after posting, so that each event is handled before the next one is sent.
    void Touch(Action action, engine::Vec2 point, int finger = engine::kMousePointer) {
        engine::Input::Post(engine::PointerEvent{action, point, finger});
        RunFrames();
    }
    // Presses at the first point, moves through all of them and releases at the last. {slot,
    // field, slot} therefore passes over the field but lets go at the slot. The list must not be
    // empty.
    void DragThrough(std::initializer_list<engine::Vec2> points) {
        Touch(Action::Down, *points.begin());
        for (const engine::Vec2 point : points) Touch(Action::Move, point);
        Touch(Action::Up, *std::rbegin(points));
    }

    /// How many units the gesture puts on the field. Each of the cards used here brings one.
    int Deployed(const std::function<void()>& gesture) {
        // Counts the difference, because the Queen is on the field already. The wait leaves time
        // for the battle server to answer the play, and for an unwanted second unit to show up.
        const int before = BiBattleInfo::MyHQ()->GetTotalUnit();
        gesture();
        RunFor(1.5);
        return BiBattleInfo::MyHQ()->GetTotalUnit() - before;
    }
};

TEST_F(BattleHud, ACardIsPlayedOnlyWhenItIsLetGoOverTheField) {
    const engine::Vec2 slot = PointOf("Slot0"), field = PointAt(kOwnGround);
    EXPECT_EQ(Deployed([&] { DragThrough({slot, field, slot}); }), 0);
    // A card let go over a button is forgotten: the next drag onto the field must not drop it.
    EXPECT_EQ(Deployed([&] {
                  DragThrough({slot, field, PointOf("bt_Pause")});
                  DragThrough({PointOf("bt_Pause"), field});
              }),
              0);
    // The card comes over the field twice, but only the release there plays it, so one unit
    // appears and not two.
    EXPECT_EQ(Deployed([&] { DragThrough({slot, field, slot, field}); }), 1);
}

// Each of these cards brings one unit.
TEST_F(BattleHud, ADroppedCardIsPlayedOnceWhereItWasLetGo) {
    const auto& units = BiBattleInfo::MyHQ()->spawnedUnitList;
    const auto drop_at = [&](int slot, float x) {
        RunUntil("the card", [&] { return IsPlayable(CardIn(slot)); });
        const size_t before = units.size();
        DropCard(slot, {x, kOwnGround.y});
        RunUntil("the unit", [&] { return units.size() > before; });
        // The position is read as soon as the unit appears, before it can walk away from where it
        // was dropped.
        const float landed = units.back()->object().Position().x;
        // Another second passes before the count is checked, so that a card played twice would be
        // caught by its late second unit.
        RunFor(1);
        EXPECT_EQ(units.size(), before + 1) << slot;
        return landed;
    };
    // The camera looks up the field, so the world's x runs with the screen's.
    const float left = drop_at(0, -300), right = drop_at(1, 300);
    EXPECT_LT(left + 3, right);
}

// The card is a simple one, which a plain tap would also play.
TEST_F(BattleHud, ASecondFingerPlacesTheHeldCardUnlessTheSlotIsLetGoFirst) {
    const engine::Vec2 slot = PointOf("Slot0"), field = PointAt(kOwnGround);
    for (const bool slot_first : {false, true}) {
        // In the first round the second finger lets go over the field, which plays the card, and
        // the slot's release after it must not play another. In the second round the slot is let
        // go first, which takes the card away from the second finger, so nothing is played.
        std::vector<std::pair<engine::Vec2, int>> releases{{field, kSecondFinger},
                                                           {slot, engine::kMousePointer}};
        if (slot_first) std::ranges::reverse(releases);
        RunUntil("the first card", [] { return IsPlayable(CardIn(0)); });
        const int deployed = Deployed([&] {
            Touch(Action::Down, slot);
            Touch(Action::Down, field, kSecondFinger);
            // The mark fades in.
            RunFor(0.5);
            Capture("aiming");
            for (const auto& [point, finger] : releases) Touch(Action::Up, point, finger);
        });
        EXPECT_EQ(deployed, slot_first ? 0 : 1) << slot_first;
    }
}

TEST_F(BattleHud, ATapWithoutEnergySaysSoAndAFreeFingerDragsTheCamera) {
    const engine::Vec2 slot = PointOf("Slot0");
    // A tower needs a place.
    RunUntil("the tower's card", [] { return IsPlayable(CardIn(kTowerSlot)); });
    EXPECT_EQ(Deployed([&] { Tap("Slot" + std::to_string(kTowerSlot)); }), 0);
    EXPECT_TRUE(Sees(CiTextContainer::Get(kTextNeedsPlace)));
    RunFor(1);
    Touch(Action::Down, slot);
    // The energy goes while the finger is down: the press finds a card that can be paid for and
    // the release finds one that cannot. Emptying it before the press would test a different path.
    BiBattleInfo::MyHQ()->SetQueenEnergy(0);
    BiBattleInfo::MyHQ()->Update();
    Touch(Action::Up, slot);
    EXPECT_TRUE(Sees("Not enough energy."));

    const float before = BiCamera::CurrentBattleCam->object().Position().z;
    // The finger pulls the ground towards the player, from 500 up the field to 200 behind its
    // middle, so the camera moves forward along z.
    Drag(PointAt({0, 500}), PointAt({0, -200}));
    EXPECT_GT(BiCamera::CurrentBattleCam->object().Position().z, before);
    Tap("bt_Mission");
    EXPECT_TRUE(Sees("within"));
    Capture("missions");
}

// The slot lets the play go, and only the battle server knows that the battle is held.
TEST_F(BattleHud, APlayThatTheBattleServerRefusesSaysWhy) {
    using NetDefine::TUTORIAL_PAUSE;
    // Sends the pause straight to the battle server, past the client's own pause, so the slots go
    // on accepting taps.
    const auto hold = [&](TUTORIAL_PAUSE pause) {
        CiNetworkMgr::socketClient->SendTutoPause(pause);
        RunFrames(2);
    };
    hold(TUTORIAL_PAUSE::PAUSE_ALL);
    EXPECT_EQ(Deployed([&] {
                  Tap("Slot0");
                  RunUntil("the refusal",
                           [&] { return Sees(CiTextContainer::Get(kTextBattleHeld)); });
                  Capture("held");
              }),
              0);
    hold(TUTORIAL_PAUSE::START);
    // The same tap works once the hold is lifted, so the refusal has left the card in its slot and
    // ready to play.
    EXPECT_EQ(Deployed([&] { Tap("Slot0"); }), 1);
}

TEST_F(BattleHud, ALifeBarStaysThreeSecondsAfterTheLastHitAndTheTeamBarFollows) {
    BiUnit& queen = *BiBattleInfo::MyHQ()->queen;
    const engine::Object& bar = queen.HUD->object();
    // Turns the life to be left into the damage that leaves it. With 1,250 left, hit(250) deals
    // 1,000.
    const auto hit = [&](int life_left) { queen.DamagedHit(queen.Stats->curHP - life_left); };
    EXPECT_FALSE(bar.IsActive() || IsVisible("go_Warnning"));

    const int full = queen.Stats->maxHP;
    hit(full / 2);
    RunFor(2);
    EXPECT_NEAR(bar.Get<toolkit::ProgressBar>()->Value(), 0.5, 0.01);
    EXPECT_THAT(Texts("Own"), testing::Contains(std::to_string(full / 2)));
    // This hit comes two seconds after the first and must start the three seconds anew. The bar is
    // still opaque 2.5 seconds later, about 4.5 after the first hit, and has gone after 1.2 more,
    // about 3.7 after the second.
    hit(full / 10);
    RunFrames(2);
    EXPECT_TRUE(IsVisible("Own/go_Hit") && IsVisible("go_Warnning"));
    RunFor(2.5);
    EXPECT_EQ(bar.Get<toolkit::Widget>()->Alpha(), 1);
    Capture("low_life");
    RunFor(1.2);
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(BattleHud, ATowerCountsItsBuildDown) {
    const auto team = BiBattleInfo::MyHQ();
    RunUntil("the tower's card", [] { return IsPlayable(CardIn(kTowerSlot)); });
    DropCard(kTowerSlot, kOwnGround);
    // The Queen is the first unit of the team, so the tower makes the total two and stands at
    // index 1 of the list.
    RunUntil("the tower", [&] { return team->GetTotalUnit() > 1; });
    const engine::Object& counter = team->spawnedUnitList[1]->TowerCounter->object();

    // The build takes two seconds.
    RunFor(0.5);
    // The counter drops fractions. Half a second into the build 1.5 seconds remain and it reads 1,
    // with a quarter of the bar filled. After 1.5 seconds half a second remains and it reads 0.
    EXPECT_THAT(toolkit::VisibleTexts(&counter), testing::ElementsAre("1"));
    EXPECT_NEAR(counter.Get<toolkit::ProgressBar>()->Value(), 0.25, 0.05);
    EXPECT_THAT(Texts("Slot4"), testing::Contains("8"));
    Capture("building");
    RunFor(1);
    EXPECT_THAT(toolkit::VisibleTexts(&counter), testing::ElementsAre("0"));
    RunFor(2);
    EXPECT_FALSE(counter.IsActive());
}

TEST_F(BattleHud, APauseFreezesTheClockAndTheLastSecondsAreAnnounced) {
    const auto shown = [&] { return std::pair(Texts("Top/lb_Time"), Texts("tr_Energy")); };
    // By the button, and by sending the game to the background.
    for (const bool by_button : {true, false}) {
        SCOPED_TRACE(by_button);
        if (by_button) {
            Tap("bt_Pause");
        } else {
            engine::World::NotifyPause(true);
            // Coming back to the game does not resume the battle. It stays paused until Continue
            // is tapped, just as after the button.
            engine::World::NotifyPause(false);
        }
        // The pause gets a few frames to take hold before the texts that must stay frozen are
        // read.
        RunFrames(3);
        const auto frozen = shown();
        RunFor(5);
        if (by_button) Capture("paused");
        EXPECT_EQ(shown(), frozen);
        Tap("Continue");
        RunFor(2);
        EXPECT_NE(shown().first, frozen.first);
        EXPECT_NE(shown().second, frozen.second);
    }

    for (const auto& [seconds, notice, clock] :
         {std::tuple{61, "go_60sec", "1:00"}, {11, "go_10sec", "0:10"}}) {
        // Moves the end of the battle instead of playing up to it. With 61 the battle has 61.5
        // seconds left: 61.2 at the first check, too early for the notice, and 60.5 at the second,
        // when the notice is up and the clock reads 1:00. With 11 the same steps give 11.2 and
        // 10.5.
        BiBattleInfo::BattleDuration = BiBattleInfo::BattleElapsedTime + seconds + 0.5f;
        RunFor(0.3);
        EXPECT_FALSE(IsVisible(notice));
        RunFor(0.7);
        EXPECT_TRUE(IsVisible(notice));
        EXPECT_THAT(Texts("lb_Time"), testing::ElementsAre(clock));
        Capture(notice);
        WaitUntilGone(notice);
    }
}

TEST_F(BattleHud, ThePausesSettingsSwitchTheSoundAndLeadBackToThePause) {
    const auto muted = [] {
        // Music comes first and effects second, and true means silenced. Each tap flips one of
        // them, so the three taps lead from (true, false) to (false, true).
        return std::pair(CiSoundMgr::Instance()->pause_BGM, CiSoundMgr::Instance()->pause_SE);
    };
    Tap("bt_Pause");
    Tap("DH_Pause/Settings");
    Tap("DH_Setting/st_BGM");
    EXPECT_EQ(muted(), std::pair(true, false));
    Capture("pause_settings");
    Tap("DH_Setting/st_Effect");
    Tap("DH_Setting/st_BGM");
    EXPECT_EQ(muted(), std::pair(false, true));

    Tap("DH_Setting/Close");
    WaitUntilGone("DH_Setting");
    // Being visible would not be enough: the pause window must also take touches again once the
    // settings have left.
    EXPECT_TRUE(CanTouch("DH_Pause/Continue"));
}

TEST_F(BattleJourney, AStageCountsDownFromThreeAndItsBarsLightUpAsTheyLand) {
    EnterLobby();
    StartFirstStage();
    RunUntil("the intro", [] { return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::INTRO; });
    EXPECT_FALSE(IsVisible("Bottom/bottomNotifier") || IsVisible("Top/topNotifier"));
    RunFor(1);
    Capture("briefing");
    std::string counted;
    bool lit = false;
    // Remembers the light once both bars have shown it together, because it can fade before the
    // wait ends.
    const auto light_seen = [&] {
        return lit = lit || (IsVisible("Bottom/bottomNotifier") && IsVisible("Top/topNotifier"));
    };
    RunUntil("the battle to start", [&] {
        for (const std::string& second : Texts("Briefing/lb_Time")) {
            // The same number is on screen for many frames and is added only when it changes, so
            // the text grows from "3" to "32" to "321". An empty label adds nothing, since every
            // string ends with an empty one.
            if (!counted.ends_with(second)) counted += second;
        }
        light_seen();
        return IsPlaying();
    });
    EXPECT_EQ(counted, "321");
    // The light lasts longer than the last moment of the intro, so it may still be to come.
    constexpr double kLightSeconds = 1;
    RunUntil("the bars to light up", light_seen, kLightSeconds);
    EXPECT_TRUE(lit);
}

class MatchHud : public BattleJourney {
protected:
    MatchHud() : BattleJourney({.preset = "veteran"}) {}
};

TEST_F(MatchHud, AQuickChatPhraseShowsOnItsSendersPanelForFiveSeconds) {
    EnterLobby();
    Tap("LH_Main/bt_PVP");
    Tap("Match");
    WaitForPlay();
    Tap("pn_Chat/bt_Chat");
    RunFor(1.5);
    Capture("phrases");
    // The phrase is read before the tap, because choosing it closes the list.
    const std::vector<std::string> phrase = Texts("go_ChatList/chatList#1");
    Tap("go_ChatList/chatList#1");
    WaitFor("Own/Bubble");
    EXPECT_FALSE(IsVisible("go_ChatList"));
    RunFor(4.5);
    EXPECT_EQ(Texts("Own/Bubble"), phrase);

    // The opponent's phrase is given straight to the battle's UI, 4.5 seconds after the player's
    // own bubble appeared. One second later the own bubble is past its five seconds and gone while
    // this one still shows, so each panel keeps its own time.
    BiBattleInfo::BattleUI->SetChat(BiBattleInfo::GetEnemyTeamIndex(), 200065);
    RunFor(0.3);
    Capture("bubbles");
    RunFor(0.7);
    EXPECT_FALSE(IsVisible("Own/Bubble"));
    EXPECT_TRUE(IsVisible("Enemy/Bubble"));
}

using BattleStart = BattleJourney;

// The first stage asks for the Queen's health to stay high, which the battle reports only once
// play has begun.
TEST_F(BattleStart, AGoalOnTheQueensHealthShowsHerHealthFromTheFirstFrame) {
    EnterLobby();
    StartFirstStage();
    RunUntil("the fight's banner", [&] { return IsVisible("go_Fight"); });
    const auto items = WaitFor("bt_Mission").GetAllInChildren<IH_Mission>();
    const auto health = std::ranges::find(items, NetDefine::STAGE_STAR_CONDITION::WIN_N_HP_OVER,
                                          &IH_Mission::MissionType);
    ASSERT_NE(health, items.end());
    const auto shown = [&] { return (*health)->object().GetInChildren<toolkit::Label>()->Text(); };
    const std::string life = core::ToString(BiBattleInfo::MyHQ()->GetQueenLife());
    // Without this check a life of zero on both sides would let the comparison below pass before
    // the battle had reported anything.
    EXPECT_GT(BiBattleInfo::MyHQ()->GetQueenLife(), 0);
    EXPECT_EQ(shown(), life);
    // The bars have landed while the banner still shows.
    RunFor(0.4);
    Capture("fight");
    EXPECT_EQ(shown(), life);
}

TEST_F(BattleHud, MissionsAreColouredByHowTheyStand) {
    using enum NetDefine::STAGE_STAR_CONDITION;
    constexpr auto kOpen = QD::UI::MC_223_237_255, kAchieved = QD::UI::MC_0_240_255,
                   kFailed = QD::UI::MC_121_143_173;
    // Each row is a goal, the value reported for it, and the label and colours expected. With a
    // limit of 90 seconds and 30.2 gone, 59.8 remain and show as 59. Three losses under a limit of
    // 3 leave 0 and keep the goal open, while 3.01 breaks it. A skill goal names the skill and the
    // number of uses, so a limit of "2" alone gives an empty label and a failed goal.
    const struct {
        IH_Mission::Condition condition;
        const char* limit;
        float reported;
        const char* label;
        // What an open goal turns into at a defeat depends on its kind: a limit that was not
        // exceeded counts as achieved, and a deed still to be done counts as failed.
        engine::Color in_play, after_a_defeat;
    } cases[] = {
        {CLEAR_OFFENSE_N_SEC_UNDER, "90", 30200, "00:59", kOpen, kFailed},
        {WIN_N_SEC_UNDER, "90", 30200, "59", kOpen, kAchieved},
        {DEAD_UNIT_COUNT_N_UNDER, "3", 3, "0", kOpen, kAchieved},
        {DEAD_UNIT_COUNT_N_UNDER, "3", 3.01f, "0", kFailed, kFailed},
        {X_USESKILL_N_OVER, "110007,2", 1, "1", kOpen, kFailed},
        {X_USESKILL_N_OVER, "110007,2", 2, "2", kAchieved, kAchieved},
        {WIN_N_HP_OVER, "2500", 2499, "2499", kFailed, kFailed},
        {X_USESKILL_N_OVER, "2", 2, "", kFailed, kFailed},
    };
    // One item serves all the rows, so SetData must also clear what the row before left behind: an
    // open goal follows a failed one here.
    auto& item = *WaitFor("bt_Mission").GetInChildren<IH_Mission>();
    const auto& label = *item.object().GetInChildren<toolkit::Label>();
    // No frames run in the loop, so the clock stays at this value for every row. For the same
    // reason each row calls Refresh itself.
    BiBattleInfo::BattleElapsedTime = 30.2f;
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        item.SetData(expected.condition, expected.limit);
        item.SetCurrentData(expected.reported);
        item.Refresh();
        EXPECT_EQ(label.Text(), expected.label);
        EXPECT_EQ(label.GetColor(), expected.in_play);
        // Naming the enemy's team as the winner makes this a defeat.
        item.Result(BiBattleInfo::GetEnemyTeamIndex());
        EXPECT_EQ(label.GetColor(), expected.after_a_defeat);
    }
}

}  // namespace
