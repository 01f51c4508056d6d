/*
 * Keeps one team's side of the battle: its Queen, the units on the field, its tracked projectiles
 * and its card commands. The Queen is held both in `queen` and in `spawnedUnitList`, so walks over
 * the list reach her too, while her life and energy are read and set through `queen->Stats`. Units
 * come from the resource pool by `SpawnUnit` during play or by `ReconnectSpawn` from a snapshot,
 * and go back to it by `Reset` or `FieldClear`. `PrepareQueen` has to come first, because most
 * methods use `queen` without a null check. Skills find their effect through the card's command,
 * pay for the shots and then fire them.
 */
#include "battle_client/head_quarter.h"

#include <algorithm>

#include "app/resources/resource_pool.h"
#include "battle_client/battle_info.h"
#include "battle_client/commands/command.h"
#include "battle_client/units/projectile.h"
#include "battle_client/units/unit.h"
#include "battle_fx/projectile_display.h"
#include "connection/message_work.h"
#include "core/error.h"
#include "core/log.h"
#include "core/numeric.h"
#include "core/work_budget.h"
#include "data/client/card_records.h"
#include "engine/objects/object.h"

using namespace Protocol::CPVPPacket;
using engine::Ref;
using engine::Vec3;
using NetDefine::UNIT_STATE;

namespace {

constexpr float kFarAhead = 1000;

}  // namespace

// Throws unless the card yields a Queen, and lists her only once she is prepared and spawned, so a
// failed call adds nothing to the unit list.
void BiHeadQuarter::PrepareQueen(ObjectId netID, int unitID, Vec3 pos) {
    queen = CiResourcePool::InstantiateUnit(netID, false);
    if (!queen || !queen->IsQueen()) throw core::Error("a team has no Queen");
    queen->PrepareQueen(unitID, pos, Team);
    queen->SpawnQueen();
    spawnedUnitList.push_back(queen);
}

// Keeps one command per slot: an older one with the same `SlotID` is dropped with a warning, and
// the new one goes to the end of the list. The move comes last because the lambda and the warning
// still read `command`.
void BiHeadQuarter::SetCommand(std::shared_ptr<BiCommand> command) {
    const auto same_slot = [&](const auto& other) { return other->SlotID == command->SlotID; };
    if (std::erase_if(commandList, same_slot) > 0)
        core::LogWarning("[Exist Slot Command] : {}", command->SlotID);
    commandList.push_back(std::move(command));
}

void BiHeadQuarter::BeginCommand() {
    for (const auto& command : commandList) command->Begin();
}

void BiHeadQuarter::Update() {
    queen->Stats->Update();
    for (const auto& command : commandList) command->Update();
}

// The Queen is left out here, whereas `End` reaches her as well.
void BiHeadQuarter::Stop() {
    for (const auto& unit : spawnedUnitList) {
        if (!unit->IsQueen()) unit->Idle();
    }
}

void BiHeadQuarter::End() {
    for (const auto& unit : spawnedUnitList) unit->End();
}

void BiHeadQuarter::DisableAllProjectiles() {
    // The exchange empties the member first, so a `DismissProj` made while a projectile is
    // switched off would not disturb the list being walked.
    for (const auto& projectile : std::exchange(spawnedProjList, {})) {
        if (projectile) projectile->object().SetActive(false);
    }
}

// Recycles every listed unit, the Queen included, but leaves `queen` set so that `Restart` can
// list her again. The commands are reset and stay in their slots, unlike in `Clear`.
void BiHeadQuarter::Reset() {
    for (const auto& unit : std::exchange(spawnedUnitList, {})) {
        if (unit) BiUnit::RecycleUnit(*unit);
    }
    DisableAllProjectiles();
    for (const auto& command : commandList) command->Reset();
}

// Expects `Reset` to have emptied the list, since the Queen is appended without looking whether
// she is already there.
void BiHeadQuarter::Restart(const CSingleLoadStart& packet) {
    queen->RestartQueen(packet);
    spawnedUnitList.push_back(queen);
}

void BiHeadQuarter::FieldClear() {
    // Taken off the list in one pass, as a unit that leaves one at a time would cost the square of
    // a full field.
    std::vector<Ref<BiUnit>> cleared;
    std::erase_if(spawnedUnitList, [&](const Ref<BiUnit>& unit) {
        if (unit == queen) return false;
        cleared.push_back(unit);
        return true;
    });
    // Recycling waits until the list is final, so a `RemoveUnit` that comes out of it finds
    // nothing left to erase and cannot upset the pass above.
    for (const auto& unit : cleared) {
        if (unit) unit->Recycle();
    }
}

// Only lets go of the references and recycles nothing. Afterwards the methods that use the Queen
// must wait for another `PrepareQueen`.
void BiHeadQuarter::Clear() {
    queen = nullptr;
    spawnedUnitList.clear();
    spawnedProjList.clear();
    commandList.clear();
}

void BiHeadQuarter::SpawnUnit(const PUnitCreate& netData, uint8_t state) {
    if (state != UNIT_STATE::BUILD && state != UNIT_STATE::CREATE) return;
    const bool tower = netData.bUnitType == NetDefine::UNIT_TYPE::TOWER;

    // A finished tower is the one that was shown being built.
    Ref<BiUnit> unit = BiBattleInfo::GetUnit(netData.UnitInfo.nUnitIdx);
    // The index is looked up across the whole battle, not just this team. A repeated record is
    // therefore ignored, except a tower's CREATE: its BUILD made and listed the view, and CREATE
    // spawns that same view again without a second list entry.
    if (unit && !(tower && state == UNIT_STATE::CREATE)) return;
    if (!unit) {
        if (MakesAQueen(netData.lCardIdx)) return;
        // Checked before the pool is asked, so a unit refused for lack of room takes no view.
        RequireRoom();
        unit = CiResourcePool::InstantiateUnit(netData.lCardIdx, tower);
        if (!unit) return;
        spawnedUnitList.push_back(unit);
    }
    unit->Spawn(netData, state, tower);
}

void BiHeadQuarter::ReconnectSpawn(ObjectId netID, int unitID, Vec3 pos, int hp, int refID) {
    // A unit already listed only gets its life set. This is how the Queen, whom `FieldClear`
    // leaves standing, takes her life from the snapshot instead of being made twice.
    if (const auto listed = FindUnit(unitID)) return listed->Stats->SetCurrentHP(hp);
    if (MakesAQueen(netID)) return;
    RequireRoom();
    const Ref<BiUnit> unit = CiResourcePool::InstantiateUnit(netID, false);
    if (!unit) return;
    unit->ReconnectSpawn(unitID, pos, Team, hp, refID);
    spawnedUnitList.push_back(unit);
}

// Asks the pool's original of the card, so the answer costs no copy. A card without an original
// counts as not making a Queen.
bool BiHeadQuarter::MakesAQueen(ObjectId card) {
    const Ref<BiUnit> original = CiResourcePool::GetUnit(card);
    return original && original->IsQueen();
}

// For each card, `first` is the number of views to place and `second` the number that will be
// freed for reuse. The work is charged card by card and summed: two cards costing 30 and 50 charge
// 80 and return 80, which callers hand to `Template::Prepaid`. What the views hold is judged as
// one total after the loop, so callers must run this before they place anything.
uint64_t BiHeadQuarter::PayForViews(const Views& views, const char* what) {
    uint64_t copies = 0;
    engine::Footprint holds;
    for (const auto& [card, count] : views) {
        core::ChargeWork(MessageWork::kRecordHandled);
        const uint64_t placing = CiResourcePool::PlacingWork(card, count.first, count.second);
        core::ChargeWork(placing);
        copies += placing;
        holds += CiResourcePool::PlacingHolds(card, count.first, count.second);
    }
    // Views that the field could not hold would leave units unseen.
    if (!CiResourcePool::Admits(holds))
        throw core::WorkSpent(fmt::format("{} would pass what the field may hold", what));
    return copies;
}

// The Queen takes one of the places, as she is on the list. With `kMostUnits - 1` units listed one
// more is let in; with `kMostUnits` it is refused.
void BiHeadQuarter::RequireRoom() const {
    if (spawnedUnitList.size() >= kMostUnits) MessageWork::RefuseMore("a team's units", kMostUnits);
}

// The energy is set even if no command of this team has the card.
void BiHeadQuarter::UseSlot(const PVP_C_MATCH_USE_SLOT& packet) {
    SetQueenEnergy(packet.nHQEnergy);
    if (const auto command = FindCommand(packet.lCardIdx)) command->Used(packet.sUseCost);
}

void BiHeadQuarter::Skill_QueenUpgrade(const PVP_C_QUEEN_UPGRADE& packet) {
    // The grade is stored for either team, so it is there when the opponent's Queen is shown
    // later.
    queen->QueenStats()->QueenGrade = packet.bQueenGrade;
    // The opponent's Queen changes her look only once she is seen.
    if (Team == BiBattleInfo::GetMyTeamIndex()) queen->ShowQueenGrade();
    for (const auto& upgrade : packet.arrUseQueen)
        Apply_QueenUpgradeEffect(upgrade->nQueenUpgradeTypeID, upgrade->fValue);
}

void BiHeadQuarter::Apply_QueenUpgradeEffect(int type, float value) {
    if (type == NetDefine::QUEEN_UPGRADE_TYPE::MAX_ENERGY) {
        // The value arrives as a float and is rounded down, so 12.9 gives a maximum of 12. Upgrade
        // types other than these two change nothing here.
        SetQueenMaxEnergy(core::FloorToInt(value));
        BiBattleInfo::RefreshEnergy();
    } else if (type == NetDefine::QUEEN_UPGRADE_TYPE::ENERGY_REGEN) {
        SetQueenEnergyRegen(value);
    }
}

// Gives an empty name if the card has no command or its data is not a `DiSkill`; the callers take
// that as nothing to pay for and nothing to fire.
std::string BiHeadQuarter::SkillEffectOf(ObjectId card) const {
    const auto command = FindCommand(card);
    const auto skill = command ? std::dynamic_pointer_cast<DiSkill>(command->LocalData) : nullptr;
    return skill ? skill->projName : std::string();
}

// Callers keep the result in a local until their shots are fired, so the payment spans the copies
// it was made for.
CiResourcePool::WholeCopies BiHeadQuarter::PayForSkillShots(ObjectId card, size_t shots) const {
    const std::string effect = SkillEffectOf(card);
    return CiResourcePool::WholeCopies(effect.empty() ? engine::Footprint()
                                                      : CiResourcePool::ShotsHolds(effect, shots));
}

Ref<BiProjectile> BiHeadQuarter::TakeSkillEffect(ObjectId card) const {
    const std::string effect = SkillEffectOf(card);
    return effect.empty() ? nullptr : CiResourcePool::InstantiateProjectile(effect);
}

void BiHeadQuarter::FireSkillEffectAt(ObjectId card, Vec3 position) const {
    if (const auto effect = TakeSkillEffect(card)) effect->Fire(position, Team, nullptr);
}

void BiHeadQuarter::ShowSkillAt(ObjectId card, Vec3 position) const {
    const auto paid = PayForSkillShots(card, 1);
    FireSkillEffectAt(card, position);
}

void BiHeadQuarter::ShowSkillOverBothQueens(ObjectId card) const {
    // Counts by the same test as the loop below, so the payment matches the shots: with one Queen
    // present, one shot is paid for and one is fired.
    const auto shown = std::ranges::count_if(
        BiBattleInfo::HQs, [](const auto& team) { return team->queen != nullptr; });
    const auto paid = PayForSkillShots(card, static_cast<size_t>(shown));
    for (const auto& team : BiBattleInfo::HQs) {
        if (team->queen) FireSkillEffectAt(card, team->GetQueenPos());
    }
}

void BiHeadQuarter::Skill_OutofControl(const PVP_C_SKILL_OUTOFCONTROL& packet) {
    ShowSkillOverBothQueens(packet.SkillBase.lCardIdx);
}

void BiHeadQuarter::Skill_Blockade(const PVP_C_SKILL_BLOCKADE& packet) {
    ShowSkillOverBothQueens(packet.SkillBase.lCardIdx);
}

void BiHeadQuarter::Skill_ResourceBlockade(const PVP_C_SKILL_RESOURCEBLOCKADE& packet) {
    ShowSkillOverBothQueens(packet.SkillBase.lCardIdx);
}

void BiHeadQuarter::Skill_IncreaseMaxEnergy(const PVP_C_SKILL_INCREASE_MAXENERGY& packet) {
    SetQueenMaxEnergy(packet.nMaxEnergy);
    BiBattleInfo::RefreshEnergy();
}

void BiHeadQuarter::Skill_IncreaseEnergyRegen(const PVP_C_SKILL_INCREASE_ENERGYREGEN& packet) {
    SetQueenEnergyRegen(packet.fEnergyRegen);
}

void BiHeadQuarter::Skill_FullMaxEnergy(const PVP_C_SKILL_FULL_MAXENERGY& packet) {
    SetQueenMaxEnergy(packet.nMaxEnergy);
    SetQueenEnergy(packet.nEnergy);
    BiBattleInfo::RefreshEnergy();
}

void BiHeadQuarter::Skill_OverWork22(const PVP_C_SKILL_OVERWORK22& packet) {
    const auto paid = PayForSkillShots(packet.SkillBase.lCardIdx, 1);
    SetQueenEnergy(packet.nEnergy);
    FireSkillEffectAt(packet.SkillBase.lCardIdx, GetQueenPos());
}

void BiHeadQuarter::Skill_OverWork23(const PVP_C_SKILL_OVERWORK23& packet) {
    // Paying precedes the changes to energy and life, so if it throws, the Queen's values are
    // still the old ones.
    const auto paid = PayForSkillShots(packet.SkillBase.lCardIdx, 1);
    SetQueenEnergy(packet.nEnergy);
    SetQueenLife(packet.nQueenHP);
    FireSkillEffectAt(packet.SkillBase.lCardIdx, GetQueenPos());
}

void BiHeadQuarter::Skill_OverWork24(const PVP_C_SKILL_OVERWORK24& packet) {
    ShowSkillAt(packet.SkillBase.lCardIdx, GetQueenPos());
}

// A packet with `bEffect` only plays the effect along a path from the target to the recall
// position and moves nobody. One without it warps the listed units, passing over any index this
// team does not have.
void BiHeadQuarter::Skill_MassTeleport(const PVP_C_SKILL_MASSTELEPORT& packet) {
    if (packet.bEffect) {
        const auto paid = PayForSkillShots(packet.SkillBase.lCardIdx, 1);
        const std::vector path{packet.vecTargetPosition.Get<Vec3>(),
                               packet.vecRecallPosition.Get<Vec3>()};
        if (const auto effect = TakeSkillEffect(packet.SkillBase.lCardIdx))
            effect->Fire(path, Team, nullptr);
        return;
    }
    for (const auto& moved : packet.arrUnitInfo) {
        if (const auto unit = FindUnit(moved->nUnitIdx)) unit->Warp(moved->vecPosition.Get<Vec3>());
    }
}

// Only sight projectiles of the player's own team are tracked, each once, so
// `DisableAllProjectiles` does not reach the others.
void BiHeadQuarter::SpawnProj(BiProjectile& proj) {
    const Ref<BiProjectile> projectile = proj;
    if (proj.teamID == BiBattleInfo::myTeamIndex && proj.ProjData->IsSightProj &&
        std::ranges::count(spawnedProjList, projectile) == 0)
        spawnedProjList.push_back(projectile);
}

void BiHeadQuarter::DismissProj(BiProjectile& proj) {
    std::erase(spawnedProjList, Ref<BiProjectile>(proj));
}

// The Queen stays listed whoever asks for her removal; only `Reset` and `Clear` take her off.
void BiHeadQuarter::RemoveUnit(BiUnit& unit) {
    if (&unit != queen.get()) std::erase(spawnedUnitList, Ref<BiUnit>(unit));
}

Ref<BiUnit> BiHeadQuarter::FindUnit(int unitID) const {
    for (const auto& unit : spawnedUnitList) {
        if (unit && unit->unitID == unitID) return unit;
    }
    return nullptr;
}

// Returns the first command with that card, or null if there is none, so callers have to test the
// result.
std::shared_ptr<BiCommand> BiHeadQuarter::FindCommand(ObjectId card) const {
    const auto found = std::ranges::find(commandList, card, &BiCommand::NetID);
    return found == commandList.end() ? nullptr : *found;
}

int BiHeadQuarter::GetQueenLife() const { return queen->Stats->GetCurrentHP(); }
void BiHeadQuarter::SetQueenLife(int hp) { queen->Stats->SetCurrentHP(hp); }
int BiHeadQuarter::GetQueenMaxLife() const { return queen->Stats->GetMaxHP(); }
float BiHeadQuarter::GetNormalizedQueenLife() const { return queen->Stats->GetNormalizedLife(); }
int BiHeadQuarter::GetQueenEnergy() const { return queen->Stats->GetCurrentEnergy(); }
void BiHeadQuarter::SetQueenEnergy(int energy) { queen->Stats->SetCurrentEnergy(energy); }
int BiHeadQuarter::GetQueenMaxEnergy() const { return queen->Stats->GetMaxEnergy(); }
void BiHeadQuarter::SetQueenMaxEnergy(int energy) { queen->Stats->SetMaxEnergy(energy); }
float BiHeadQuarter::GetQueenEnergyRegen() const { return queen->Stats->GetEnergyRegen(); }
void BiHeadQuarter::SetQueenEnergyRegen(float regen) { queen->Stats->SetEnergyRegen(regen); }
float BiHeadQuarter::GetNormalizedQueenEnergy() const {
    return queen->Stats->GetNormalizedEnergy();
}
Vec3 BiHeadQuarter::GetQueenPos() const { return queen->object().Position(); }
// Scales the z part of the Queen's facing: -1 gives -1000 and 0.5 gives 500, so the sign tells
// which way along z she looks.
float BiHeadQuarter::GetForwardZ() const { return queen->object().Forward().z * kFarAhead; }
