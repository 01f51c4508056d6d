// A unit's life: entering the field, moving, status effects, death and the return to the pool.
#include "battle_client/units/unit.h"

#include "app/constants.h"
#include "app/layers.h"
#include "app/options.h"
#include "app/resources/resource_pool.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/projectile.h"
#include "battle_fx/effect_pack.h"
#include "battle_fx/effect_player.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/tower_counter.h"
#include "battle_hud/unit_bar.h"
#include "core/error.h"
#include "core/log.h"
#include "data/card/card_tables.h"
#include "data/client/card_records.h"
#include "data/table/singleton.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

using namespace Protocol::CPVPPacket;
using engine::Ref;
using NetDefine::UNIT_STAT_TYPE;
using NetDefine::UNIT_STATE;

namespace {

constexpr char kUpgradeStep[] = "UpgradeStep";

constexpr int kGroundShadow = 0, kCastShadow = 2;

// In seconds.
constexpr float kLongestFade = 10;
constexpr float kEffectRenewal = 1;

constexpr float kWidestBar = 2;
/// The size of unit for which the status effects are drawn.
constexpr float kEffectSize = 1.2f;

float BarSize(int card_id) {
    const auto card = CiContainer<DiUnit>::Get(card_id);
    // Half the unit's size, up to kWidestBar: a size of 3 gives 1.5, a size of 6 gives 2. An
    // unknown card gets 1.
    return card ? std::min(card->size / 2, kWidestBar) : 1;
}

float BuildSeconds(int card_id) {
    const auto row = CSingleton<PVPServer::CTableUnit>::Instance().Find(card_id);
    return row ? row->m_fSpawnTime : 0;
}

}  // namespace

void BiUnit::Describe(engine::Schema<BiUnit>& schema) {
    OPTIONAL_FIELDS(UnitData, ProjectileName);
    HANDLERS(Fire, FireSkill, Suicide, Die, Recycle, DamagedHit, Damage, Hit, ManualProcessDamage,
             SetMoveSpeed);
    // Registered under a name that differs from the method's, because the argument may be a point
    // or a dash and OnStopMove has to sort them out.
    schema.Handler("StopMove", &BiUnit::OnStopMove);
}
REGISTER_COMPONENT(BiUnit);

void BiUnit::Prepare() {
    object().layer = QD::kUnitLayer;
    UnitData = object().Get<DiSetUnit>();
    if (!UnitData) throw core::Error(object().name + " is not a unit's model");
    UnitData->SetShadowQuality(QD::OPTION::GAME::SQ ? kCastShadow : kGroundShadow);
}

void BiUnit::Recycle() {
    // A Queen ignores this call and stays where she is. RecycleUnit, when called directly, does
    // put her to sleep.
    if (!IsQueen()) RecycleUnit(*this);
}

void BiUnit::RecycleUnit(BiUnit& unit) {
    unit.Reset();
    // Her team keeps the Queen for a restart, so the pool must not hand her out.
    if (unit.IsQueen()) return unit.object().SetActive(false);
    CiResourcePool::RecycleUnit(unit);
}

void BiUnit::Reset() {
    // Makes the references that other units still hold to this one go stale; see TargetEnemy.
    ++use_;
    DetachEffects();
    HideBars();
    LetGoOfProjectile();
    currentState = UNIT_STATE::NONE;
    nextState = NetDefine::UNIT_SUB_CMD::NONE;
    isSiege = isCloaking = isHighlighting = false;
    targetenemy = nullptr;
    dmgList = nullptr;
    safeRecycleTime = kNever;
    UnitData->Reset();
    // Hit points, speed and the other values changed during this life go back to those of the
    // template. CopyTo also fills the hit points and leaves IsPaused alone.
    if (const auto original = CiResourcePool::GetUnit(netID)) original->Stats->CopyTo(*Stats);
}

bool BiUnit::IsEnemy() const { return teamID != BiBattleInfo::GetMyTeamIndex(); }

void BiUnit::BeginLife(int unit, uint8_t team) {
    // UnitData gets its own copy of both numbers, since a projectile is handed the DiSetUnit and
    // reads its owner and team from there.
    UnitData->UnitID = unitID = unit;
    UnitData->TeamID = teamID = team;
    safeRecycleTime = kNever;
    isDead = isSiege = isCloaking = false;
    targetenemy = nullptr;
    LetGoOfProjectile();
    // IsEnemy compares teamID, so this has to come after the team is set.
    UnitData->SetTeamTextures(!IsEnemy());
}

void BiUnit::PlaceAt(Vec3 pos) {
    object().SetPosition(pos);
    // Init takes the object's present position as its destination, so the object must be moved
    // first. Otherwise a reused unit would glide back to where it stood before.
    Mover.Init();
    Mover.Stop();
}

void BiUnit::Spawn(const PUnitCreate& netData, uint8_t state, bool tower) {
    // A tower that has finished building keeps its own count. The server's already includes the
    // shots that are still in the air here, which would land a second time.
    if (currentState == UNIT_STATE::NONE) Stats->curHP = Stats->maxHP = netData.nHP;
    BeginLife(netData.UnitInfo.nUnitIdx, netData.bTeam);
    // Not set any earlier, because the check of the hit points above needs the state from before
    // this packet. Reset leaves NONE, which marks a view that starts a new life.
    currentState = static_cast<UNIT_STATE>(state);
    HUD->SetInfo(IsEnemy(), BarSize(netData.nRefCardID));
    if (tower && state == UNIT_STATE::BUILD) {
        // A view that was made for a reconnection has none yet.
        if (!TowerCounter) BiBattleInfo::GetTowerCounter()->SetUnit(*this);
        TowerCounter->SetInfo(BuildSeconds(netData.nRefCardID), IsEnemy());
    }
    PlaceAt(netData.UnitInfo.vecPosition.Get<Vec3>());
    // Turns the unit from the position it has just been given.
    object().LookAt(BiBattleInfo::GetForwardPosition(*this));
    UnitData->IsMyTeam = !IsEnemy();
    UnitData->HideModel();
    object().SetActive(true);
    PlayState(currentState);
}

void BiUnit::ReconnectSpawn(int unit, Vec3 pos, uint8_t team, int hp, int) {
    BeginLife(unit, team);
    // Being other than NONE, this state also makes a later Spawn of the same view keep the hit
    // points set here.
    currentState = UNIT_STATE::IDLE;
    Stats->curHP = hp;
    HUD->SetInfo(IsEnemy());
    PlaceAt(pos);
    object().LookAt(BiBattleInfo::GetForwardPosition(*this));
    UnitData->ModelVisible = true;
    // An enemy starts out hidden, while a unit of the player's own team is seen at once.
    UnitData->VisibleProxy = !IsEnemy();
    UnitData->RefreshVisibleProxy();
    object().SetActive(true);
    PlayState(currentState);
}

void BiUnit::PrepareQueen(int unit, Vec3 pos, uint8_t team) {
    BeginLife(unit, team);
    Stats->curHP = Stats->maxHP;
    HUD->SetHQ(IsEnemy());
    PlaceAt(pos);
    ShowQueen();
}

void BiUnit::SpawnQueen() {
    currentState = UNIT_STATE::CREATE;
    // Read as a point, the marker's direction lies next to the middle of the field.
    object().LookAt(BiBattleInfo::GetTriggerForward(teamID, TiPosition::Type::HQ));
}

void BiUnit::RestartQueen(const CSingleLoadStart& packet) {
    // Picked by the team she already has, so PrepareQueen must have run before.
    const PMatchTeamInfo& team = *packet.arrMatchTeamInfo[teamID];
    // Clears isDead from the last battle and keeps her old number.
    BeginLife(unitID, teamID);
    Stats->maxHP = team.nHQHP;
    Stats->SetCurrentEnergy(team.nHQEnergy);
    Stats->SetMaxEnergy(team.nHQEnergyMax);
    Stats->SetEnergyRegen(static_cast<float>(team.nHQEnergyRegen));
    // Must follow the new values: it fills the hit points up to maxHP and starts the regeneration
    // from the energy set above.
    Stats->Init();
    SpawnQueen();
    ShowQueen();
}

void BiUnit::ShowQueen() {
    // Goes back to 0 together with the animator's step below, so that ShowsQueenGrade is true at
    // the start.
    QueenStats()->QueenGrade = 0;
    // Both Queens are shown whatever the fog.
    UnitData->IsMyTeam = true;
    object().SetActive(true);
    UnitData->animator->SetInteger(kUpgradeStep, 0);
    PlayState(UNIT_STATE::CREATE);
    UnitData->SetShadowCastMode(engine::ShadowMode::On);
    UnitData->ShowModel();
}

bool BiUnit::ShowsQueenGrade() const {
    // The animator's step serves as the record of the grade on display. It differs from QueenGrade
    // from the time the grade changes until ShowQueenGrade runs.
    return UnitData->animator->GetInteger(kUpgradeStep) == QueenStats()->QueenGrade;
}

void BiUnit::ShowQueenGrade() {
    UnitData->animator->SetInteger(kUpgradeStep, QueenStats()->QueenGrade);
    UnitData->Play_Animation(QD::CONST::Upgrade);
}

Ref<BiUnit> BiUnit::TargetEnemy() const {
    // Units are reused, so a reference alone may lead to another life of the same object. If the
    // target had use 3 when it was chosen and has been reset since, it now has 4, and the result
    // is null.
    return targetenemy && targetenemy->use_ == target_use_ ? targetenemy : nullptr;
}

void BiUnit::SetTargetEnemy(const Ref<BiUnit>& target) {
    targetenemy = target;
    if (!target) return;
    target_use_ = target->use_;
    UnitData->TargetEnemy = target->UnitData;
}

// The common start of a new order. It ends siege mode and lets go of the projectile of the order
// before, so anything an order wants to keep, as Siege does with isSiege, must be set after this
// call.
void BiUnit::EnterState(UNIT_STATE state) {
    currentState = state;
    isSiege = false;
    LetGoOfProjectile();
    ManualProcessDamage();
}

void BiUnit::PlayState(UNIT_STATE state) {
    UnitData->Play_Animation(std::string(QD::CONST::GetTriggerName(state)));
}

void BiUnit::LookAhead() { UnitData->Look_Forward(BiBattleInfo::GetForwardPosition(*this)); }

void BiUnit::LookAtTarget() {
    const Ref<BiUnit> target = TargetEnemy();
    UnitData->Look_Target(target ? target->UnitData->trHit.get() : nullptr);
}

void BiUnit::Idle() {
    EnterState(UNIT_STATE::IDLE);
    SetTargetEnemy(nullptr);
    Mover.Stop();
    LookAhead();
    PlayState(currentState);
}

void BiUnit::Forward(Vec3 pos, uint32_t sendTime, float speed, uint8_t) {
    EnterState(UNIT_STATE::MOVE);
    SetTargetEnemy(nullptr);
    // Comes before SetForward, which uses the walking speed to work out how far ahead the unit
    // should be.
    SetMoveSpeed(speed);
    Mover.SetForward(pos, sendTime);
    LookAhead();
    PlayState(currentState);
}

void BiUnit::Approach(Vec3 pos, uint32_t sendTime, const Ref<BiUnit>& target) {
    static core::RepeatedLine unknown(core::LogLevel::Error);
    // The order is dropped whole: the unit keeps its state, its target and its movement. The
    // logger is static, so all units share it.
    if (!target) return unknown.Write("없는 유닛을 따라가라는 패킷이 날라옴");
    EnterState(UNIT_STATE::CHASE);
    SetTargetEnemy(target);
    Mover.SetChase(pos, sendTime, *target);
    LookAtTarget();
    PlayState(currentState);
}

void BiUnit::ApproachUpdate(Vec3 pos, uint32_t sendTime) {
    // Only the glide is corrected; state, target and animation go on as they are. A target that
    // has been recycled since is passed over.
    if (const auto target = TargetEnemy()) Mover.SetChase(pos, sendTime, *target);
}

void BiUnit::Siege(Vec3 pos, uint32_t, bool siegeMode) {
    EnterState(UNIT_STATE::SIEGE);
    // After EnterState, which has just cleared it.
    isSiege = siegeMode;
    // With false the unit is not moved at once but glides there within kStopSeconds, or stays put
    // if it is close enough.
    Mover.Stop(pos, false);
    LookAhead();
    UnitData->Play_Animation(std::string(QD::CONST::Siege) + (siegeMode ? "On" : "Off"));
}

void BiUnit::StopMove(Vec3 pos, bool useIdle) {
    Mover.Stop(pos, false);
    // A unit in siege mode keeps its state and its pose, and only its movement ends.
    if (!useIdle || isSiege) return;
    currentState = UNIT_STATE::IDLE;
    PlayState(currentState);
}

void BiUnit::OnStopMove(const engine::Argument& where) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an argument
    // that is not a dash is read as a point below.
    if (const auto* dash = std::any_cast<DiSetUnit::SA_DashInfo>(&where)) {
        Mover.Stop(dash->Destination, dash->MaxSpeed, dash->DashDuration);
    } else {
        StopMove(engine::ArgumentAs<Vec3>(where));
    }
}

void BiUnit::End() {
    EnterState(UNIT_STATE::IDLE);
    isCloaking = false;
    SetTargetEnemy(nullptr);
    Mover.Stop();
    // The target was cleared above, so this passes null and ends the aiming.
    LookAtTarget();
    if (!UnitData->StayEndMotion) PlayState(currentState);
}

void BiUnit::SetStat(uint32_t sendTime, const PUnitStat& netStat) {
    // Set first, because ChangeMoveSpeed works out the new destination from it.
    SetMoveSpeed(netStat.fMovSpd);
    // The packet carries a change and not a total: 100 with -30 becomes 70. The sum is made in
    // double, where two ints cannot overflow. If it falls below 1, the next Update lets the unit
    // die.
    Stats->curHP = core::Truncate(static_cast<double>(Stats->curHP) + netStat.nAddHP);
    Stats->maxHP = netStat.nMaxHP;
    // A unit that is chasing but whose target is gone gets null here, and the mover then sends it
    // forward.
    Mover.ChangeMoveSpeed(netStat.vecPosition.Get<Vec3>(), sendTime, netStat.bState,
                          TargetEnemy().get());
    for (const uint8_t type : netStat.arrStatType) {
        // These two only switch the cloak. Every other type also gets an effect on the model.
        if (type == UNIT_STAT_TYPE::VISIBLE || type == UNIT_STAT_TYPE::INVISIBLE) {
            isCloaking = type == UNIT_STAT_TYPE::INVISIBLE;
            continue;
        }
        AttachEffect(type);
        if (type == UNIT_STAT_TYPE::HP_UP) HUD->Hit();
    }
}

void BiUnit::AttachEffect(uint8_t value) {
    if (const auto attached = attachedEffects.Get(value)) {
        // A status that is reported again prolongs the running effect by a second instead of
        // adding another one on top.
        attached->endTime += kEffectRenewal;
        return;
    }
    const auto pack = DiEffectPack::GetInstance();
    if (!pack) return;
    const Ref<FN_Player> effect = pack->GetEffect(static_cast<UNIT_STAT_TYPE>(value));
    if (!effect) return;
    effect->object().ResetPlacement();
    // A unit of size 2.4 gets its effects at twice the size they were drawn in.
    effect->object().SetLocalScale(Vec3(Stats->size / kEffectSize));
    effect->Init(UnitData->trHit.get(), UnitData->hitRadius);
    attachedEffects.Set(value, effect);
    effect->object().SetActive(true);
}

void BiUnit::DetachEffect(uint8_t value) {
    if (const auto effect = attachedEffects.Get(value)) {
        effect->Fini();
        effect->object().SetActive(false);
    }
    // The entry goes even if its effect no longer exists. AttachEffect can then start a new one
    // for this status.
    attachedEffects.Remove(value);
}

void BiUnit::DetachEffects() {
    for (const uint8_t value : attachedEffects.Keys()) DetachEffect(value);
}

void BiUnit::DetachFinishedEffects() {
    for (const auto& [value, effect] : attachedEffects) {
        if (!effect || !effect->object().IsActive()) removeKeys.push_back(value);
    }
    // Done in a second pass, because DetachEffect removes entries from the map that the loop above
    // walks through.
    for (const uint8_t value : removeKeys) DetachEffect(value);
    // The list is a member that is emptied after use, so its memory can serve the next frame.
    removeKeys.clear();
}

void BiUnit::HighlightOn(engine::Color color) {
    if (isDead || isHighlighting) return;
    isHighlighting = true;
    UnitData->Play_SkillHighlightOn(color);
}

void BiUnit::HighlightOff() {
    // A dead unit needs nothing here, since BeginDeath has already switched its highlight off.
    if (isDead || !isHighlighting) return;
    isHighlighting = false;
    UnitData->Play_SkillHighlightOff();
}

void BiUnit::HideBars() {
    if (HUD) HUD->Hide();
    if (TowerCounter) TowerCounter->Hide(true);
}

bool BiUnit::BeginDeath() {
    // Death can be asked for by Update, by an animation's handler and by other callers. Only the
    // first one gets true and may play its ending.
    if (isDead) return false;
    DetachEffects();
    EnterState(UNIT_STATE::DIE);
    // A time limit in case the Recycle handler is not called: a unit that dies at 50 s goes back
    // to the pool soon after 60 s. A Queen has no limit.
    safeRecycleTime = IsQueen() ? kNever : BiTimer::GetTime() + kLongestFade;
    isDead = true;
    isCloaking = isHighlighting = false;
    Stats->curHP = 0;
    HideBars();
    if (const auto hq = BiBattleInfo::FindHQ(teamID)) hq->RemoveUnit(*this);
    Mover.Stop();
    UnitData->Look_Target(nullptr);
    BiBattleInfo::ResetLookTarget(*this);
    // Called directly, because HighlightOff does nothing once isDead is set.
    UnitData->Play_SkillHighlightOff();
    return true;
}

void BiUnit::Die() {
    if (!BeginDeath()) return;
    // A death shows through the fog.
    UnitData->VisibleProxy = true;
    UnitData->RefreshVisibleProxy();
    PlayState(UNIT_STATE::DIE);
}

void BiUnit::Disappear() {
    // Unlike Die, this leaves the visibility as it is, so a unit hidden by the fog goes unseen.
    if (BeginDeath()) UnitData->Play_Animation(QD::CONST::Disappear);
}

// Plays no ending of its own. The unit then waits for Recycle or for the time limit.
void BiUnit::Suicide() { BeginDeath(); }

void BiUnit::Update() {
    // Hit points that have run out are noticed here, whatever lowered them. The isDead test keeps
    // a unit that is already dying from returning here each frame, which would keep it from ever
    // reaching the time limit below.
    if (!isDead && Stats->curHP < 1) return Die();
    if (safeRecycleTime < BiTimer::GetTime()) return Recycle();
    // While a unit is being created or is dying, its shadow mode is left alone. In any other state
    // casting is switched on, and the comparison saves setting it again every frame.
    if (currentState != UNIT_STATE::CREATE && currentState != UNIT_STATE::DIE &&
        UnitData->GetShadowCastMode() != engine::ShadowMode::On)
        UnitData->SetShadowCastMode(engine::ShadowMode::On);
    DetachFinishedEffects();
    Mover.Update();
}
