/*
 * Answers lookups on the battle's static state by team, unit or marker, and passes team-wide
 * orders on to each headquarters in HQs. RegisterMarkers files the map's markers, and the marker
 * lookups read them back through FindMarker, so they throw until it has run. HUD requests go
 * through WithHud, which picks the HUD by bReplay. Clear empties HQs and both marker maps, after
 * which GetHQ throws for any team while FindHQ and GetUnit return null.
 */
#include "battle_client/battle_info.h"

#include "battle_client/head_quarter.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/replay/replay_hud.h"
#include "core/error.h"
#include "core/log.h"
#include "engine/objects/object.h"

using engine::Ref;
using engine::Vec3;
using NetDefine::TEAM;

namespace {

/// A team byte of 255 is the markers' -1.
TEAM TeamKey(uint8_t team) { return static_cast<TEAM>(static_cast<int8_t>(team)); }

// Uses find and not operator[], so a failed lookup leaves no empty entry behind. A missing team
// and a missing key fall through to the same throw.
const auto& FindMarker(const auto& markers, uint8_t team, auto key) {
    if (const auto own = markers.find(TeamKey(team)); own != markers.end()) {
        if (const auto found = own->second.find(key); found != own->second.end())
            return found->second;
    }
    throw core::Error(fmt::format("the map has no marker {} for team {}", static_cast<int>(key),
                                  static_cast<int>(TeamKey(team))));
}

// A team without areas is passed over here, where FindMarker would throw.
void ForEachArea(uint8_t team, void (TiTrigger::*action)()) {
    const auto own = BiBattleInfo::installAreas.find(TeamKey(team));
    if (own == BiBattleInfo::installAreas.end()) return;
    for (const auto& [id, areas] : own->second) {
        for (const auto& area : areas) ((*area).*action)();
    }
}

// Both branches of the conditional must agree on a type, which is why the callers that want a Ref
// spell out their lambda's return type. The HUD that bReplay selects has to be set already.
auto WithHud(const auto& use) {
    return BiBattleInfo::bReplay ? use(*BiBattleInfo::ReplayUI) : use(*BiBattleInfo::BattleUI);
}

}  // namespace

BiBattleInfo::HQ BiBattleInfo::GetHQ(uint8_t team) {
    // The byte is unsigned, so this one test also turns away 255, the byte form of -1.
    if (team < HQs.size()) return HQs[team];
    throw core::Error(fmt::format("the battle has no team {}", team));
}

BiBattleInfo::HQ BiBattleInfo::FindHQ(uint8_t team) {
    return team < HQs.size() && HQs[team]->queen ? HQs[team] : nullptr;
}

Ref<BiUnit> BiBattleInfo::GetUnit(int unitID) {
    // The first match wins, so a unit ID has to be unique across the teams.
    for (const HQ& hq : HQs) {
        if (auto unit = hq->FindUnit(unitID)) return unit;
    }
    return nullptr;
}

size_t BiBattleInfo::CountUnits() {
    size_t units = 0;
    for (const HQ& hq : HQs) units += hq->spawnedUnitList.size();
    return units;
}

Vec3 BiBattleInfo::GetForwardPosition(const BiUnit& unit) {
    return GetForwardPosition(unit.teamID, unit.object().Position());
}

Vec3 BiBattleInfo::GetForwardPosition(uint8_t team, Vec3 pos) {
    return {pos.x, pos.y, GetHQ(team)->GetForwardZ()};
}

void BiBattleInfo::ResetLookTarget(const BiUnit& unit) {
    // GetEnemyTeamIndex gives 1 for 0, 0 for 1 and 2 for anything else; with two teams, 2 is out
    // of range and FindHQ returns null.
    const HQ enemies = FindHQ(GetEnemyTeamIndex(unit.teamID));
    if (!enemies) return;
    for (const auto& enemy : enemies->spawnedUnitList) {
        if (enemy->TargetEnemy().get() == &unit) enemy->UnitData->Look_Target(nullptr);
    }
}

engine::Color BiBattleInfo::RegisterMarkers(const std::vector<Ref<TiTrigger>>& markers) {
    // Opaque black stands unless the map has a TiHeader; with several, the last one decides.
    engine::Color fog_color{0, 0, 0, 1};
    for (const auto& marker : markers) {
        marker->object().SetActive(false);
        if (auto* position = dynamic_cast<TiPosition*>(marker.get())) {
            // A second position with the same team and type replaces the first, whereas areas with
            // the same team and ID pile up in one list.
            triggerPositions[static_cast<TEAM>(position->PosTeam)][position->PosType] = position;
        } else if (auto* area = dynamic_cast<TiArea*>(marker.get())) {
            // The list comes into being together with its first area, which is what keeps
            // GetAreaTrigger's result from being empty.
            installAreas[static_cast<TEAM>(area->AreaTeam)][static_cast<uint8_t>(area->AreaID)]
                .push_back(area);
        } else if (const auto* header = dynamic_cast<TiHeader*>(marker.get())) {
            fog_color = header->fogColor;
        }
    }
    return fog_color;
}

engine::Object& BiBattleInfo::GetTrigger(uint8_t team, TiPosition::Type type) {
    return FindMarker(triggerPositions, team, type)->object();
}

Vec3 BiBattleInfo::GetTriggerPos(uint8_t team, TiPosition::Type type) {
    return GetTrigger(team, type).Position();
}

Vec3 BiBattleInfo::GetTriggerForward(uint8_t team, TiPosition::Type type) {
    return GetTrigger(team, type).Forward();
}

const BiBattleInfo::Areas& BiBattleInfo::GetAreaTrigger(uint8_t team, uint8_t id) {
    return FindMarker(installAreas, team, id);
}

const BiBattleInfo::Areas& BiBattleInfo::GetAreaTrigger(TiArea::Team team, TiArea::ID id) {
    return GetAreaTrigger(static_cast<uint8_t>(team), static_cast<uint8_t>(id));
}

void BiBattleInfo::ShowAreaTrigger(uint8_t team, uint8_t id) {
    for (const auto& area : GetAreaTrigger(team, id)) area->Show();
}

void BiBattleInfo::HideAreaTrigger(uint8_t team, uint8_t id) {
    for (const auto& area : GetAreaTrigger(team, id)) area->Hide();
}

void BiBattleInfo::ShowAllAreaTriggers(uint8_t team) { ForEachArea(team, &TiTrigger::Show); }

void BiBattleInfo::HideAllAreaTriggers(uint8_t team) { ForEachArea(team, &TiTrigger::Hide); }

void BiBattleInfo::Begin() {
    for (const HQ& hq : HQs) hq->BeginCommand();
}

void BiBattleInfo::End() {
    for (const HQ& hq : HQs) hq->End();
}

void BiBattleInfo::DisableAllProjectiles() {
    for (const HQ& hq : HQs) hq->DisableAllProjectiles();
}

void BiBattleInfo::Reset() {
    for (const HQ& hq : HQs) hq->Reset();
}

void BiBattleInfo::Restart(const Protocol::CPVPPacket::CSingleLoadStart& packet) {
    for (const HQ& hq : HQs) hq->Restart(packet);
}

void BiBattleInfo::Clear() {
    // HQ is a shared pointer, so dropping it from HQs need not destroy it; its own Clear has to
    // run first.
    for (const HQ& hq : HQs) hq->Clear();
    HQs.clear();
    triggerPositions.clear();
    installAreas.clear();
    GameMode = NetDefine::GAME_MODE::NONE;
    BattleStatus = STATUS::NONE;
    // With bReplay off, WithHud turns to BattleUI from here on, even if a replay was open.
    bReplay = IsPaused = false;
    myTeamIndex = 0;
    curChapter = nullptr;
    curStage = nullptr;
    BattleDuration = BattleRemainTime = 0;
    BattleStartTime = BattleUnscaledStartTime = 0;
    BattleElapsedTime = BattleUnscaledElapsedTime = 0;
    CamBoundMin = CamBoundMax = 0;
}

Ref<engine::Camera> BiBattleInfo::GetCurrentUICamera() {
    return WithHud([](auto& hud) -> Ref<engine::Camera> { return hud.currentUICam(); });
}

Ref<UI_UnitHUD> BiBattleInfo::GetLifeBar() {
    return WithHud([](auto& hud) -> Ref<UI_UnitHUD> { return hud.GetLifeBar(); });
}

engine::Footprint BiBattleInfo::LifeBarHolds() {
    return WithHud([](auto& hud) { return hud.LifeBarHolds(); });
}

Ref<UI_TowerCounter> BiBattleInfo::GetTowerCounter() {
    return WithHud([](auto& hud) -> Ref<UI_TowerCounter> { return hud.GetTowerCounter(); });
}

void BiBattleInfo::RefreshEnergy() {
    WithHud([](auto& hud) { hud.RefreshEnergy(); });
}
