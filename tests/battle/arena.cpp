/*
 * Builds the small world in which the battle tests run, and drives it. The constructor seeds the
 * random numbers, fills the global tables from the short texts below, gives the stage its map and
 * begins a match, in that order, as each step uses the one before. Tests then send requests as a
 * player would, or put units straight into a team, and step the clock by ticks. What happened is
 * read back from the packets in the blue inbox. The tables are singletons shared by the whole
 * process, so each test loads them anew.
 */
#include "tests/battle/arena.h"

#include "battle/room/battle_creator.h"
#include "data/card/card_tables.h"
#include "data/progression/level_table.h"
#include "data/table_pack.h"

namespace {

constexpr int kChapter = 1;
constexpr int kStage = 2;
constexpr int kQueen = 900;

/// The columns that units, Queens and skills need between them, and a Queen's values for them.
constexpr std::string_view kCardColumns =
    "refID,equipCost,useCost,useCooldown,UnitType,activeType,useMethod,useArea,Grade,enchantType,"
    "resourceName,projName,radius,size,hp,att,addAttHP,addAttMaxHP,def,pierce,sight,rangeTransform,"
    "rangeMin,rangeMax,attackAction,attackType,moveType,battleType,atkSpd,skillSpd,movSpd,dashDist,"
    "TransformDelayS,TransformSearchDelay,TransformDelayE,Enhance,Level,SpawnTime,"
    "SpawnInvincibility,SpawnDef,SpawnHP,SpawnMoveType,abilityIDs,abilityStates,Availability,"
    "ProjectileDelay,teamType,targetUnitType,maxEnergy,initEnergy,energyRegen,Default,useCostAdd,"
    "duration,needGrade";
// The values follow the columns above one by one, starting at equipCost, because `LoadTables` puts
// the refID in front. A column added in the middle needs its value at the same place here.
constexpr std::string_view kCardValues =
    "0,0,0,1,0|0,1|0,5,1,0,Q,0,0,4,1000,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,1,0,0,0,0,1,0,0,"
    "0,"
    "0,0,0,500,100,10,1,0,0,0";
constexpr std::string_view kAbility =
    "Ability,refID,useCondition,applyType,projName,duration,effectIDs,effectValues@@,903,0|0,0|0,0,"
    "0,0,0";
// Two sheets share this text, parted by "&&", and each is loaded by its own name. The two grade 1
// upgrades cost 30 and 20, and point at the types that add 100 and 2.5.
constexpr std::string_view kUpgrades =
    "Type,refID,UpgradeType,value,duration@@,1,1,100,0@@,2,2,2.5,0&&"
    "Upgrade,refID,TypeRefID,useCost,QueenRefID,Grade@@,1,1,30,900,1@@,2,2,20,900,1";
// P_Ability is the name that `Give` puts into each ability. At 300 percent it turns an attack of
// 10 into 30 damage.
constexpr std::string_view kProjectiles =
    "_ProjName|ID|Parent|FireTo|Targeting|ContAtk|LinkTo|ColType|ColStretch|ColPos|ColRot|ColScl|"
    "DmgFrom|DmgTo|HitCount|HitDelay\r\n"
    "P_Kenta_SA|0|-1|p|-|0|-|s|f|0,0,2|0,0,0|3,3,3|100|100|1|0\r\n"
    "P_Ability|0|-1|p|-|0|-|s|f|0,0,1|0,0,0|3,3,3|300|300|1|0";
constexpr std::string_view kMap =
    "\n0,0,-47|0,0,47\n\n10|l|0|-40|12\n10|l|1|40|12\n101|r|0|0,0|30,104\n101|r|1|0,0|30,104\n";

// Dropping the old instance first makes the next call to `Instance` start with an empty table, so
// no rows are left from an earlier test.
template <typename Table>
Table& Fresh() {
    CSingleton<Table>::SetInstance(nullptr);
    return CSingleton<Table>::Instance();
}

// Returns the filled table, so that a caller can go on to `MakeTablePointer` in the same
// statement.
template <typename Table>
Table& Load(std::string_view text, std::string_view sheet) {
    Fresh<Table>().GiveMeBytes(core::AsBytes(text), sheet);
    return CSingleton<Table>::Instance();
}

// Rows name rows of other tables: upgrade 2 names type 2, and the chapter names the stage sheet S.
// The named table is loaded first in both cases.
void LoadTables() {
    Load<CTableProjectile>(kProjectiles, "");
    const auto card = [](int id) {
        return fmt::format("Card,{}@@,{},{}", kCardColumns, id, kCardValues);
    };
    Load<CTableQueen>(card(kQueen), "Card").MakeTablePointer();
    // The union wants a row of each kind.
    Load<CTableUnit>(card(901), "Card");
    Load<CTableSkill>(card(902), "Card");
    Load<CTableAbility>(kAbility, "Ability");
    Fresh<CTableEnhance>();
    Fresh<CTableLvExp>();
    Fresh<CTableCard>().UnionFile();
    Load<CTableQueenUpgradeType>(kUpgrades, "Type");
    Load<CTableQueenUpgrade>(kUpgrades, "Upgrade").MakeTablePointer();
    Load<CTablePVEStage>(
        "S,refID,nameID,clearCond,starCond,starValue,aiID,mapName,cost@@,2,0,10|60,0,0,A,M,1",
        "All");
    Load<CTablePVEChapter>("C,refID,sheetID,aiName@@,1,S,A", "All").MakeTablePointer();
}

// The counter is not reset between tests. It starts at 1001, clear of the fixed IDs 1 to 3 and 900
// to 903.
int NextRefID() {
    static int last = 1000;
    return ++last;
}

}  // namespace

// Each call makes a new projectile, so a test may alter the one in its row without touching other
// rows. Copies of a row, such as the one that `Deal` makes, still share it.
std::shared_ptr<CRefProjectile> Shot(float radius) {
    auto part = std::make_shared<CProjectileUnit>();
    part->m_ColType = CProjectileUnit::COL_TYPE::SPHERE;
    part->m_vecColScl.x = radius;
    part->m_nDmgFrom = part->m_nDmgTo = 100;
    part->m_sHitCount = 1;
    auto projectile = std::make_shared<CRefProjectile>();
    projectile->m_dicProjectileUnit.Add(0, part);
    return projectile;
}

CRefUnit Soldier() {
    CRefUnit unit;
    unit.m_nRefID = 1;
    unit.m_CardType = CARD_TYPE::UNIT;
    unit.m_UnitType = UNIT_TYPE::UNIT;
    unit.m_UseMethod = CARD_USE_METHOD::SIMPLE;
    unit.m_btAreaIdx = 10;
    unit.m_sUseCost = 30;
    unit.m_Projectile = Shot();
    unit.m_fSize = 1;
    unit.m_nHP = 100;
    unit.m_nAtt = 10;
    unit.m_fRangeMax = 5;
    unit.m_fMovSpd = 0;
    unit.m_AttackType = unit.m_MoveType = unit.m_SpawnMoveType = unit.m_BattleType =
        MOVE_TYPE::LAND;
    return unit;
}

// It keeps the soldier's cost of 30, its size and its spawn line. The attack type NONE is what
// keeps it from attacking, as its attack value is still 10.
CRefUnit Dummy() {
    CRefUnit unit = Soldier();
    unit.m_nRefID = 2;
    unit.m_nHP = 1000;
    unit.m_AttackType = MOVE_TYPE::NONE;
    return unit;
}

// SELECT together with area 101 lets a test cast it at any point of the field.
CRefSkill Skill(EFFECT_TYPE effect) {
    CRefSkill skill;
    skill.m_nRefID = NextRefID();
    skill.m_CardType = CARD_TYPE::SKILL;
    skill.m_UseMethod = CARD_USE_METHOD::SELECT;
    skill.m_btAreaIdx = 101;
    skill.m_sUseCost = 10;
    skill.m_Projectile = Shot(5);
    skill.m_EffectType = effect;
    skill.m_fDuration = 3;
    return skill;
}

CRefSkill Skill(EFFECT_TYPE effect, CBuffFunc buff) {
    CRefSkill skill = Skill(effect);
    skill.m_dicBuffFunc.Add(buff.m_BuffFunc, buff);
    return skill;
}

// The ability is stored under an ID of its own, so one unit can be given several, even with the
// same condition.
void Give(CRefUnit& unit, ABILITY_CONDITION_ID condition, int count, ABILITY_EFFECT_ID effect,
          int value, float duration) {
    auto ability = std::make_shared<CRefAbility>();
    ability->m_nRefID = NextRefID();
    ability->m_strProjName = "P_Ability";
    ability->m_AbilityConditionID = condition;
    ability->m_nAbilityConditionValue = count;
    ability->m_AbilityEffectID = effect;
    ability->m_nAbilityEffectValue = value;
    ability->m_fDuration = duration;
    unit.m_dicAbility.Add(ability->m_nRefID, ability);
}

Arena::Arena() {
    // With a fixed seed, placement and weighted draws come out the same in each run.
    core::Random::SeedAll(1);
    {
        const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
        LoadTables();
        Stage().m_refMap = std::make_shared<CRefMap>();
        Stage().m_refMap->GiveMeBytes(core::AsBytes(kMap));
    }
    BeginMatch();
}

// The room and the tick setting are reset by hand because they are global and would outlast the
// fixture. The error check means that a test which provokes errors has to take them out of the log
// before it ends.
Arena::~Arena() {
    CSingleton<CBattleCreator>::Instance().RemoveAll();
    CBattleCreator::SetManualTicks(false);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

CSingleLoadStart Arena::LoadStart(GAME_MODE mode, PVP_MODE pvp_mode) {
    CSingleLoadStart start;
    start.bLocalBattleServer = true;
    start.nCurChapter = kChapter;
    start.nCurStage = kStage;
    start.bGameMode = ToByte(mode);
    start.bPvpMode = ToByte(pvp_mode);
    start.oiGameID = ObjectId::GenerateNewId();
    // The blue team has to come first. The red name is not ASCII, so it also goes through the
    // packets as multi-byte text.
    for (const char* name : {"Blue", "빨강"}) {
        PMatchTeamInfo& team = start.arrMatchTeamInfo.AddNew();
        team.strNickName = name;
        team.lHQCardIdx = ObjectId::GenerateNewId();
        team.nHQRefID = kQueen;
        team.nHQHP = 1000;
    }
    return start;
}

// This is the row in the shared table, not a copy, so a change to it lasts until the tables are
// loaded again. They must be loaded before the first call.
CRefStage& Arena::Stage() {
    return *CSingleton<CTablePVEChapter>::Instance().FindStage(kChapter, kStage);
}

void Arena::SetScript(std::initializer_list<std::string_view> rows) {
    std::string text = "A,type,delay,active,level,enhance,refid,rate,count,pos";
    // The comma after "@@" leaves the first cell empty, under the sheet name A, so that the row's
    // first value falls under "type".
    for (const std::string_view row : rows) (text += "@@,") += row;
    const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
    Stage().m_TablePVEAI = std::make_shared<CTablePVEAI>();
    Stage().m_TablePVEAI->GiveMeBytes(core::AsBytes(text), "A");
}

// May be called again within a test, which replaces the running battle. Units, energy and game
// time then start afresh.
void Arena::Begin(const CSingleLoadStart& load_start, BattleOptions options) {
    battle = Battle::Create(load_start, std::move(options));
    battle->Start();
    // Emptying both inboxes drops the opening packets, so that tests see only what they cause
    // themselves.
    blue.Take();
    red.Take();
}

// The clock moves before the battle does, so the first tick happens at 100 ms and ten ticks make a
// second.
void Arena::Tick(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        clock.AdvanceMilliseconds(100);
        battle->Tick();
    }
}

// Goes around the play request, so neither the cost nor the spawn area is checked.
std::shared_ptr<CActor> Arena::Spawn(TEAM team, const CRefUnit& row, float x, float z,
                                     CVector3 dash_target) {
    const auto card = Deal(team, row);
    return Team(team).QueueUnit(card, card->UnitRow(), {x, 0, z}, dash_target);
}

// Without `at`, the request says that the player chose no position, and the vector in it is zero.
// The answer is expected as soon as `Handle` returns, so no tick is needed before the code is
// read. For red this takes a match between two players, as only then is its inbox connected.
USE_SLOT_RET Arena::Play(TEAM team, const CCard& card, std::optional<CVector3> at,
                         const CCard* related) {
    C_PVP_MATCH_USE_SLOT request;
    request.lCardIdx = card.m_lCardIdx;
    request.bUseUserPosition = at.has_value();
    request.vecTargetPos.Set(at.value_or(CVector3()));
    if (related) request.lRelateCardIdx = related->m_lCardIdx;
    battle->Handle(team, request);
    return static_cast<USE_SLOT_RET>(
        (team == kBlue ? blue : red).Last<PVP_C_MATCH_USE_SLOT>().bRet);
}

void Arena::Pause(bool paused) {
    C_PVP_GAME_PAUSE request;
    request.bPause = paused;
    battle->Handle(kBlue, request);
}

void Arena::TutorialPause(TUTORIAL_PAUSE pause) {
    C_PVP_TUTORIAL_PAUSE request;
    request.bPauseType = ToByte(pause);
    battle->Handle(kBlue, request);
}

// Gives one entry for each reported hit, in order of arrival. Damage dealt by calling `CalcDemage`
// directly sends no packet and is missing here.
std::vector<int> Arena::DamageReportedTo(const CActor& target) const {
    std::vector<int> damage;
    for (const PacketPtr& packet : blue.All()) {
        ForEachHit(*packet, [&](const PAttackTarget& hit) {
            if (hit.nUnitIdxTarget == target.m_nUnitIdx) damage.push_back(hit.nDemage);
        });
    }
    return damage;
}

std::vector<UNIT_STAT_TYPE> Arena::EffectsShownOn(const CActor& actor) const {
    std::vector<UNIT_STAT_TYPE> effects;
    for (const PUnitStat& stat : blue.Records(&PVP_C_MATCH_UNIT_STAT::arrUnitStat)) {
        if (stat.nUnitIdx != actor.m_nUnitIdx) continue;
        for (const PByte effect : stat.arrStatType)
            effects.push_back(static_cast<UNIT_STAT_TYPE>(effect));
    }
    return effects;
}

// The errors are copied before the log is cleared, which also lets the check in the destructor
// pass.
std::vector<std::string> Arena::TakeErrors() {
    std::vector<std::string> errors = log.Errors();
    log.Clear();
    return errors;
}
