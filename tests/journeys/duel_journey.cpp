// Two real clients in one ranked match.
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "engine/render/camera.h"
#include "handlers/game_handlers.h"
#include "tests/journeys/battle_steps.h"

namespace {

/// The hit points of each unit, by its team and index.
using Field = std::map<std::pair<int, int>, int>;

/// A walking unit is shown a little behind the server's.
constexpr float kDriftAllowed = 2;

/// A count would not tell, since another unit may fall meanwhile.
bool HasNewUnit(const Field& now, const Field& before, int team) {
    // Looks for a key of this team that was not there before. With units 0 and 1 before, and 0 and
    // 2 now, the count is still 2, but unit 2 is new.
    return std::ranges::any_of(now, [&](const auto& unit) {
        return unit.first.first == team && !before.contains(unit.first);
    });
}

class Duel : public BattleJourney {
protected:
    Duel()
        : BattleJourney({.preset = "veteran",
                         .settings = {{"sandbox.search_ms", "600000"},
                                      {"sandbox.login_wait_ms", "600000"}}}) {}

    static const std::string& Me() { return NiStub_G2C::UserInfo->strNickName; }

    static Field FieldOnScreen() {
        Field field;
        for (const auto& team : BiBattleInfo::HQs) {
            for (const auto& unit : team->spawnedUnitList)
                field[{team->Team, unit->unitID}] = unit->Stats->GetCurrentHP();
        }
        return field;
    }

    // A team's place in the snapshot serves as its number here, and must agree with Team on screen
    // for the two fields to compare equal.
    Field FieldOnServer() const {
        Field field;
        const auto snapshot = sandbox.FieldOf(Me());
        for (int team = 0; team < core::Count(snapshot.arrGameReset); ++team) {
            for (const auto& unit : snapshot.arrGameReset[team]->arrUnit)
                field[{team, unit->nUnitIdx}] = unit->nHP;
        }
        return field;
    }

    /// How far the worst-placed unit on screen is from where the server has it.
    float LargestDrift() const {
        float largest = 0;
        const auto snapshot = sandbox.FieldOf(Me());
        for (const auto& team : BiBattleInfo::HQs) {
            for (const auto& unit : snapshot.arrGameReset[team->Team]->arrUnit) {
                const auto view = team->FindUnit(unit->nUnitIdx);
                // One missing unit outdoes any limit, so the field does not pass as the same until
                // every unit of the server's is shown.
                if (!view) return INFINITY;
                const engine::Vec3 drift =
                    view->object().Position() - unit->vecPosition.Get<engine::Vec3>();
                // Height is left out: a drift of 1.2 along x and 1.6 along z counts as 2, whatever
                // y is.
                largest = std::max(largest, std::hypot(drift.x, drift.z));
            }
        }
        return largest;
    }

    static float HeightOnScreen(const BiUnit& unit) {
        return engine::Camera::Main()->WorldToViewport(unit.object().Position()).y;
    }

    void PlayAUnit() {
        const BiHeadQuarter& mine = *BiBattleInfo::MyHQ();
        RunUntil("a card", [&] { return IsPlayable(*mine.GetCommandList()[0]); });
        // Taken after the wait for a card, so that a unit which appeared during that wait does not
        // pass for the one dropped here.
        const Field before = FieldOnScreen();
        DropCard(0, {0, 100});
        RunUntil("the unit", [&] { return HasNewUnit(FieldOnScreen(), before, mine.Team); });
    }

    /// The first player cuts the second's link and plays a unit, while the second's game stands
    /// still. So only the reconnection can tell the second of it.
    void PlayAUnitBehindACut(const std::string& rival) {
        // Must come before the meeting, since the first player goes on to play right after it. A
        // later snapshot might hold the new unit already, and the wait would then find nothing
        // new.
        const Field before = FieldOnServer();
        Meet("before the cut");
        if (IsSecondPlayer()) {
            ASSERT_TRUE(Eventually(
                [&] { return HasNewUnit(FieldOnServer(), before, BiBattleInfo::YourHQ()->Team); }));
        } else {
            sandbox.CutBattleLinkOf(rival);
            PlayAUnit();
        }
    }
};

TEST_F(Duel, TwoClientsFightThroughACutAndGetOppositeResults) {
    StartSecondPlayer();
    EnterLobby();
    const int points = NiStub_G2C::UserInfo->nPvpPoint;
    Tap("LH_Main/bt_PVP");
    const std::string rival = Meet("the hub", Me());
    Tap("Match");
    WaitFor("go_PVP");
    WaitForPlay();
    EXPECT_EQ(BiBattleInfo::YourHQ()->Nick, rival);
    const std::string team = std::to_string(BiBattleInfo::myTeamIndex);
    // Each player hands over its own team's index and gets the other's; the same index on both
    // sides would mean that they share a team.
    EXPECT_NE(Meet("the battle", team), team);

    PlayAUnit();
    const BiHeadQuarter& theirs = *BiBattleInfo::YourHQ();
    RunUntil("the rival's unit", [&] { return theirs.GetTotalUnit() > 1; });
    // Each client shows its own side below, so on both screens the rival's unit stands higher than
    // the player's queen.
    EXPECT_GT(HeightOnScreen(*theirs.spawnedUnitList.back()),
              HeightOnScreen(*BiBattleInfo::MyHQ()->queen));
    // Keeps hold of this one unit, because the last entry of the list is another as soon as the
    // rival has a newer one.
    const engine::Ref<BiUnit> enemy = theirs.spawnedUnitList.back();
    RunUntil("it to come out of the fog", [&] { return enemy->UnitData->VisibleProxy; });
    Meet("both have played");

    PlayAUnitBehindACut(rival);
    RunUntil("the reconnection", [&] { return !sandbox.Requests("C_PVP_MATCH_RESET").empty(); });
    RunUntil("the server's field",
             [&] { return FieldOnScreen() == FieldOnServer() && LargestDrift() < kDriftAllowed; });
    Meet("the same field");
    EXPECT_EQ(sandbox.Requests("C_PVP_MATCH_RESET").size(), 1) << "the other link held";
    Capture("reconnected");

    if (IsSecondPlayer()) {
        Press(engine::Key::Back);
        Tap("NL_YN/Yes");
    }
    WaitForText(IsSecondPlayer() ? "DEFEAT" : "VICTORY");
    LeaveBy("DH_PVP/bt_Exit");
    // Signed: a win from 1000 to 1020 points gives 20, and a loss from 1000 to 985 gives -15,
    // which the second player turns round before the check.
    const int gain = NiStub_G2C::UserInfo->nPvpPoint - points;
    EXPECT_GT(IsSecondPlayer() ? -gain : gain, 0);
    EXPECT_EQ(sandbox.Stored(Me()).user.nPvpPoint, points + gain);
}

}  // namespace
