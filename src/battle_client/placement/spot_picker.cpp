/*
 * Moves a held card's mark over the field and shows whether the card can be used there. SetCommand
 * comes first, as it picks the mark's shape, the area and the grid. SetPosition then turns the
 * finger's screen position into a spot on the ground and judges it, and LateUpdate joins that
 * verdict with the command's own state to choose the tint. The grid in use is kept in the battle
 * HUD, where SetPosition and Reset find it again.
 */
#include "battle_client/placement/spot_picker.h"

#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/commands/command.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/placement/grid.h"
#include "battle_hud/battle_hud.h"
#include "data/client/card_records.h"
#include "engine/render/camera.h"
#include "engine/templates/schema.h"
#include "toolkit/touch/event_camera.h"

using engine::Vec2;
using engine::Vec3;
using QD::CardUseMethod;
using enum PlacementArea::Id;

namespace {

constexpr float kHeight = 0.2f;

bool IsHq(uint8_t useArea) { return useArea == kMyHq || useArea == kEnemyHq; }

Vec3 HqMarker(uint8_t useArea) {
    const uint8_t team =
        useArea == kMyHq ? BiBattleInfo::GetMyTeamIndex() : BiBattleInfo::GetEnemyTeamIndex();
    return BiBattleInfo::GetTriggerPos(team, TiPosition::Type::HQ);
}

Vec3 GroundPoint(Vec2 screen) {
    const engine::Ray ray = BiCamera::Current->ScreenRay(screen);
    // A ray that misses the ground gives its own origin, so callers get a point in either case.
    return ray.HitPlane(engine::kUp).value_or(ray.origin);
}

}  // namespace

void BiSpotPicker::Describe(engine::Schema<BiSpotPicker>& schema) {
    FIELDS(go_Arrow, go_Circle, col_Enable, col_Disable, rendererList, boundCheck, ntw_Alpha);
}
REGISTER_COMPONENT(BiSpotPicker);

void BiSpotPicker::Init(uint8_t myTeamIndex) {
    marks_ = {};
    for (const auto& renderer : rendererList) marks_.Add(*renderer);
    if (myTeamIndex <= 1) {
        // Team 0 keeps the marks as they are, and team 1 turns them half round.
        for (const auto& mark : {go_Arrow, go_Circle})
            mark->SetLocalEuler({0, myTeamIndex * 180, 0});
    }
    area_ = PlacementArea::Of(kPlay);
    object().SetPosition(curPos);
    SetVisible(false, true);
}

void BiSpotPicker::SetCommand(std::shared_ptr<BiCommand> target) {
    if (target == Target) return;
    Target = std::move(target);
    if (!Target) return;

    const DiCard& card = *Target->LocalData;
    const bool simple = card.useMethod == CardUseMethod::Simple;
    const bool round = card.useMethod == CardUseMethod::Select ||
                       card.useMethod == CardUseMethod::Dash ||
                       card.useMethod == CardUseMethod::Sight;
    if (!simple && !round) return;
    go_Arrow->SetActive(simple);
    go_Circle->SetActive(round);
    // The scale is a width, so a radius of 3 gives 6.
    if (round) go_Circle->SetLocalScale({2 * UseRadius(card), 1, 2 * UseRadius(card)});

    ChooseArea(card.useArea);
    SetEnable(false, true);
    SetVisible(false, true);
}

void BiSpotPicker::ChooseArea(uint8_t useArea) {
    if (useArea == kNowhere) return void(area_ = {});
    if (IsHq(useArea)) {
        // The area shrinks to one point. InBound counts edges as inside, and SpotUnder returns
        // this same marker wherever the finger is, so the spot is in bounds.
        area_.vMin = area_.vMax = HqMarker(useArea);
        return MoveTo(area_.vMin);
    }

    area_ = PlacementArea::Of(useArea);
    // Has to come before SetGrid below, which takes its centre from curPos.
    MoveTo(area_.Center());
    // A spawn card gets the mark but no grid.
    if (useArea == kSpawn) return;
    UH_Battle& hud = *BiBattleInfo::BattleUI;
    hud.currentGrid = useArea == kTeleport ? engine::Ref<BiGrid>(hud.spotTeleport) : hud.spotGrid;
    const Vec3 half = area_.vMax - area_.Center();
    hud.currentGrid->SetGrid(curPos, half.x, half.z);
    hud.currentGrid->SetVisible(true, false);
}

void BiSpotPicker::MoveTo(Vec3 point) {
    curPos = {point.x, kHeight, point.z};
    object().SetPosition(curPos);
}

void BiSpotPicker::SetPosition(Vec2 position) {
    if (!Target) return;
    screenPos = position;
    // While the mark is hidden, only the screen position is kept; the spot and IsIn stay as they
    // were.
    if (!isVisible) return;

    const DiCard& card = *Target->LocalData;
    MoveTo(SpotUnder(position, card.useArea));
    if (card.useArea == kTeleport) BiBattleInfo::BattleUI->currentGrid->SetCursorSector(curPos);
    // A Sight card has one more condition, which is passed over when there is no BiFOW instance.
    const bool fogged =
        card.useMethod == CardUseMethod::Sight && BiFOW::Instance && BiFOW::IsIn(curPos);
    IsIn = !fogged && InBound(curPos);
}

Vec3 BiSpotPicker::SpotUnder(Vec2 position, uint8_t useArea) const {
    if (IsHq(useArea)) return HqMarker(useArea);
    const Vec3 ground = GroundPoint(position);
    // The finger moves a spawn card's spot along x only: z stays at the area's centre and x is
    // held between its edges.
    if (useArea == kSpawn)
        return {std::clamp(ground.x, area_.vMin.x, area_.vMax.x), 0, area_.Center().z};
    return {Snap(ground.x, area_.vMin.x, area_.vMax.x), 0,
            Snap(ground.z, area_.vMin.z, area_.vMax.z)};
}

// Pulls a near miss back to the edge and leaves a far one outside, to be refused. With edges -5
// and 5 and a boundCheck of 1, 5.6 becomes 5, while 6.2 stays. Each axis is snapped separately.
float BiSpotPicker::Snap(float value, float low, float high) const {
    return low - boundCheck < value && value < high + boundCheck ? std::clamp(value, low, high)
                                                                 : value;
}

void BiSpotPicker::LateUpdate() {
    // Asked again every frame, because the command's state can change while the finger rests.
    if (Target) SetEnable(IsIn && Target->IsActivated() && Target->IsReady() && Target->IsEnable());
}

void BiSpotPicker::SetEnable(bool enable, bool force) {
    // A hidden mark is not tinted even with force, and isEnable then keeps its old value.
    if (!isVisible || (enable == isEnable && !force)) return;
    isEnable = enable;
    engine::Color tint = enable ? col_Enable : col_Disable;
    // Starts at 1, so the first renderer keeps its own colour.
    for (size_t i = 1; i < rendererList.size(); ++i) {
        engine::Material& material = *rendererList[i]->OwnMaterial();
        // The alpha belongs to the fade, so each material keeps its current one and only the
        // colour changes.
        tint.a = material.GetColor(FadingMarks::kTint).a;
        material.SetColor(FadingMarks::kTint, tint);
    }
}

void BiSpotPicker::SetVisible(bool visible, bool force) {
    // With force, the state is applied again even if unchanged, and at once instead of fading.
    if (visible == isVisible && !force) return;
    isVisible = visible;
    marks_.Fade(*ntw_Alpha, visible, force);
}

void BiSpotPicker::Reset() {
    Target = nullptr;
    SetVisible(false, true);
    const auto hud = BiBattleInfo::BattleUI;
    // Both are checked, since a reset may come with no HUD, or before a card has chosen a grid.
    if (hud && hud->currentGrid) hud->currentGrid->SetVisible(false, true);
}

Vec3 BiSpotPicker::Get3DPositionFromUIPos(Vec3 uiPos) {
    const toolkit::EventCamera* current = toolkit::EventCamera::Current();
    const engine::Camera& camera =
        current ? current->GetCamera() : *BiBattleInfo::GetCurrentUICamera();
    const Vec3 ground = GroundPoint(camera.WorldToScreen(uiPos));
    // Only x follows the UI position, held within the area; z is 0. This overwrites curPos but
    // does not move the object.
    return curPos = {std::clamp(ground.x, area_.vMin.x, area_.vMax.x), kHeight, 0};
}
