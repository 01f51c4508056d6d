// A card slot's delay, cooldown and price, against a Queen whose energy the test sets.
#include "battle_client/commands/command.h"

#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/unit.h"
#include "data/client/card_records.h"
#include "tests/engine/world_test_base.h"

namespace {

using Error = BiCommand::Error;

// Holds one slot and one card, with a Queen registered as the unit of team 0's headquarters, since
// the slot's price is checked against her energy. The battle info and the timer are static, so the
// destructor clears both.
class CommandTest : public WorldTest {
protected:
    CommandTest() {
        BiTimer::Reset();
        BiTimer::SetIsPauseTimer(true);
        engine::Object& object = engine::Object::Create("Queen");
        object.SetActive(false);
        BiUnit& queen = object.Add<BiUnit>();
        queen.Stats = std::make_shared<BiStatsQueen>();
        // The maximum has to lie above the largest energy a test sets, which is kUsedUp - 1.
        queen.Stats->SetMaxEnergy(BiCommand::kUsedUp);
        const auto team = std::make_shared<BiHeadQuarter>();
        team->queen = queen;
        BiBattleInfo::HQs = {team};

        card->useCost = kCost;
        card->useCooldown = kCooldown;
        card->useMethod = QD::CardUseMethod::Select;
        // The slot shares this card, so a test can still change its values before play begins, as
        // the one with a cooldown of 0 does.
        slot.LocalData = card;
        slot.NetData = std::make_shared<Protocol::CPVPPacket::PCardInfo>();
        slot.Reset();
    }
    ~CommandTest() override {
        BiBattleInfo::Clear();
        BiTimer::Reset();
    }

    void SetEnergy(int energy) {
        BiBattleInfo::HQs[0]->SetQueenEnergy(energy);
        slot.Update();
    }
    void Wait(float seconds) {
        // One frame more than the quotient, so that rounding cannot end the wait early: 2 s become
        // 101 frames, or 2.02 s.
        RunFrames(static_cast<int>(seconds / 0.02f) + 1);
        slot.Update();
    }

    static constexpr int16_t kCost = 5;
    static constexpr float kCooldown = 4;
    const std::shared_ptr<DiUnit> card = std::make_shared<DiUnit>();
    BiCommand slot;
};

TEST_F(CommandTest, APlayedCardCostsItsNewPriceAtOnceAndWaitsOutItsCooldown) {
    EXPECT_EQ(slot.Use({}, true), Error::Disable) << "before the start of play";
    slot.Begin();
    SetEnergy(kCost);
    EXPECT_TRUE(slot.IsActivated() && slot.IsReady() && slot.IsEnable());
    EXPECT_EQ(slot.Use(), Error::InvalidType) << "a tap on a card that needs a place";
    EXPECT_EQ(slot.Use({}, true), Error::None);
    // With the flag lowered by hand, an update in which nothing changed must leave it down; Used()
    // raises it again below.
    slot.IsDirty = false;
    slot.Update();
    EXPECT_FALSE(slot.IsDirty);

    slot.Used(kCost + 2);
    EXPECT_EQ(slot.NetCost(), kCost + 2);
    EXPECT_FALSE(slot.IsReady());
    EXPECT_TRUE(slot.IsDirty);
    // Enough for the new price of 7, so that the refusal below can come from the cooldown alone.
    SetEnergy(kCost + 2);
    Wait(kCooldown / 2);
    // 2.02 s of 4 s lie 0.005 from one half, within the tolerance.
    EXPECT_NEAR(slot.NormalizedCoolDown(), 0.5f, 0.01f);
    EXPECT_EQ(slot.Use({}, true), Error::Cooldown);
    Wait(kCooldown / 2);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_EQ(slot.CurrentCooldown, 0);
    // 6 would pay the card's first price of 5 but not the 7 that Used() set.
    SetEnergy(kCost + 1);
    EXPECT_EQ(slot.Use({}, true), Error::Energy);
}

TEST_F(CommandTest, AQueenWithoutAFurtherGradeIsReadyButNeverAffordable) {
    slot.Begin();
    // This price starts no wait, although the card has a cooldown of 4 s. The slot is ready at
    // once, and one energy less than the price is still refused.
    slot.Used(BiCommand::kUsedUp);
    SetEnergy(BiCommand::kUsedUp - 1);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_EQ(slot.NormalizedCoolDown(), 0);
    EXPECT_EQ(slot.Use({}, true), Error::Energy);
}

TEST_F(CommandTest, ACardWithoutWaitsHasEmptyGauges) {
    card->useCooldown = 0;
    slot.Begin();
    slot.Used(kCost);
    SetEnergy(kCost);
    EXPECT_TRUE(slot.IsReady());
    // Nothing divided by a length of nothing would be NaN; both gauges have to read 0 instead.
    EXPECT_EQ(slot.NormalizedCoolDown(), 0);
    EXPECT_EQ(slot.NormalizedActiveTime(), 0);

    slot.Reset();
    EXPECT_FALSE(slot.IsActivated() || slot.IsReady() || slot.IsEnable());
    EXPECT_EQ(slot.Use({}, true), Error::Disable);
}

}  // namespace
