// A battle on a stepped clock, with tiny tables and with units and skills made up by each test.
#pragma once

#include <gmock/gmock.h>

#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/battle.h"
#include "battle/session/connection.h"
#include "core/log.h"
#include "tests/battle/inbox.h"

using namespace PVPServer;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr TEAM kBlue = TEAM::BLUE;
inline constexpr TEAM kRed = TEAM::RED;

/// A projectile of one part that does its full damage. With a radius of 0 it hits only its target.
std::shared_ptr<CRefProjectile> Shot(float radius = 0);
/// Stands still, and hits for 10 once a second within a range of 5.
CRefUnit Soldier();
/// Stands still with 1000 HP and never attacks.
CRefUnit Dummy();
/// Costs 10, covers a radius of 5 and lasts 3 s.
CRefSkill Skill(EFFECT_TYPE effect);
CRefSkill Skill(EFFECT_TYPE effect, CBuffFunc buff);
void Give(CRefUnit& unit, ABILITY_CONDITION_ID condition, int count, ABILITY_EFFECT_ID effect,
          int value, float duration = 0);

/// The Queens stand at z = -47 and 47 with 1000 HP and 100 of 500 energy, and regain 10 a second.
/// The spawn lines are at z = -40 and 40, from x = -6 to 6. A test fails if an error is logged
/// that it does not take with `TakeErrors`.
class Arena : public testing::Test {
protected:
    static constexpr uint8_t kSpawnLine = 10;
    static constexpr uint8_t kField = 101;

    Arena();
    ~Arena() override;

    static CSingleLoadStart LoadStart(GAME_MODE mode, PVP_MODE pvp_mode = PVP_MODE::NORMAL);
    static CRefStage& Stage();
    /// Rows of type,delay,active,level,enhance,refid,rate,count,pos.
    static void SetScript(std::initializer_list<std::string_view> rows);

    /// Begins a match between two players, as the constructor has.
    void BeginMatch() {
        Begin(LoadStart(GAME_MODE::PVP), {.blue = &blue, .red = &red, .ticked_by_owner = true});
    }
    void BeginAgainstComputer(GAME_MODE mode, PVP_MODE pvp_mode = PVP_MODE::NORMAL) {
        Begin(LoadStart(mode, pvp_mode), {.blue = &blue, .ticked_by_owner = true});
    }
    void Begin(const CSingleLoadStart& load_start, BattleOptions options);
    void Tick(int ticks = 1);

    CBattleRoom& Room() { return battle->Room(); }
    CTeam& Team(TEAM team) { return *Room().GetTeam(team); }
    CActorQueen& Queen(TEAM team) { return *Team(team).m_ActorHQ; }

    template <typename Row>
    std::shared_ptr<CCard> Deal(TEAM team, const Row& row) {
        CMgrCard& cards = Room().GetCon(team)->Session().m_MgrCard;
        cards.InsertAiCard(std::make_shared<Row>(row), 0);
        const auto card = cards.m_dicCard.Values().back();
        card->GameStart();
        return card;
    }
    /// Free of charge. It enters the field in the next tick, and first acts in the one after.
    std::shared_ptr<CActor> Spawn(TEAM team, const CRefUnit& row, float x, float z,
                                  CVector3 dash_target = {});
    /// Returns the answer's result code.
    USE_SLOT_RET Play(TEAM team, const CCard& card, std::optional<CVector3> at = {},
                      const CCard* related = nullptr);
    USE_SLOT_RET Cast(TEAM team, const CRefSkill& skill, CVector3 at = {}) {
        return Play(team, *Deal(team, skill), at);
    }
    void Pause(bool paused);
    void TutorialPause(TUTORIAL_PAUSE pause);

    /// What the attack and skill records have said of one unit so far.
    std::vector<int> DamageReportedTo(const CActor& target) const;
    std::vector<UNIT_STAT_TYPE> EffectsShownOn(const CActor& actor) const;
    bool IsOnField(const CActor& actor) const {
        return actor.m_MyTeam->m_dicActor.Contains(actor.m_nUnitIdx);
    }
    std::vector<std::string> TakeErrors();

    core::ManualClock clock;
    core::LogCapture log;
    Inbox blue;
    Inbox red;
    std::unique_ptr<Battle> battle;
};
