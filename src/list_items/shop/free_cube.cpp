/*
 * Tracks two kinds of free cube and opens them on a tap. Both server messages go through
 * TakeState, which replaces the times and counts and redraws the cubes; after that Update moves
 * them on by the clock, counting time cubes as they fall due and ending the win cube's cool-down.
 * A tap raises `packetSended`, which blocks both buttons, and TakeState lowers it again.
 */
#include "list_items/shop/free_cube.h"

#include "app/game_manager.h"
#include "core/clock.h"
#include "engine/templates/schema.h"
#include "lobby/shop/cube_result.h"
#include "net/define/economy_enums.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kTimeSlots = 2;
constexpr int kWinsPerCube = 3;

constexpr char spn_Free1Empty[] = "icon_shop_free_01_empty";
constexpr char spn_Free1Full[] = "icon_shop_free_01_on";
constexpr char spn_Free2Empty[] = "icon_shop_free_02_empty";
constexpr char spn_Free2Full[] = "icon_shop_free_02_on";

}  // namespace

void IH_FreeCube::Describe(engine::Schema<IH_FreeCube>& schema) {
    FIELDS(bt_Free1, bt_Free2, spriteList, labelList, lb_Free1Open, lb_Free1RemainTime,
           lb_Free2Open, lb_Free2RemainTime, lb_Free2Count, go_Free1Enable, go_Free2Enable,
           sp_Free2Cube, pb_Free2Gage);
    HANDLERS(OnClick_Free1, OnClick_Free2);
}
REGISTER_COMPONENT(IH_FreeCube);

void IH_FreeCube::SetData(const Protocol::CGamePacket::G_C_SHOP_ENTER& shop) {
    // Comes before TakeState, whose closing Update does nothing while this is false.
    isInitialized = true;
    TakeState(shop.listFreeCubeTime, shop.FreeCubeWinTime, shop.sWinCnt);
    // The cast keeps the fraction: 2 wins of 3 fill the gauge to about 0.67, where integer
    // division would give 0.
    pb_Free2Gage->SetValue(static_cast<float>(currentFree2Count) / kWinsPerCube);
    lb_Free2Count->SetText(
        core::Format("[4ECEFEFF]{0}[8A9CD3FF]/{1}", currentFree2Count, kWinsPerCube));
}

void IH_FreeCube::Refresh(const Protocol::CGamePacket::G_C_SHOP_FREECUBE_OPEN& opened) {
    TakeState(opened.listFreeCubeTime, opened.FreeCubeWinTime, opened.sWinCnt);
}

void IH_FreeCube::TakeState(const std::vector<core::DateTime>& time_cubes, core::DateTime win_cube,
                            int16_t wins) {
    free1ResetTime = time_cubes;
    std::ranges::sort(free1ResetTime);
    if (free1ResetTime.size() > kTimeSlots) free1ResetTime.resize(kTimeSlots);
    free2ResetTime = win_cube > core::Clock::Now() ? std::optional(win_cube) : std::nullopt;
    currentFree1Count = 0;
    currentFree2Count = wins;
    packetSended = false;
    free1NextAccessTime.Reset();
    free2NextAccessTime.Reset();
    lb_Free1RemainTime->SetText("");
    DrawTimeCubes();
    DrawWinCube();
    Update();
}

void IH_FreeCube::SetTutorialDummyData() {
    if (free1ResetTime.empty()) return;
    // A moment that is now has no time left, so the Update below counts this cube at once.
    free1ResetTime[0] = core::Clock::Now();
    Update();
}

void IH_FreeCube::Clear() {
    isInitialized = false;
    TakeState({}, {}, 0);
    // TakeState draws an empty state, which turns the slot labels and the remaining-time label on,
    // so hiding them must come after it.
    for (const auto& label : labelList) label->object().SetActive(false);
    lb_Free1RemainTime->object().SetActive(false);
    pb_Free2Gage->object().SetActive(false);
}

void IH_FreeCube::Update() {
    if (!isInitialized) return;
    // The count is also the index of the next cube to wait for. With times of 10:00 and 14:00 at
    // 12:00, the first Show returns false and the count goes from 0 to 1; the second has two hours
    // left and ends the loop.
    while (core::HasIndex(free1ResetTime, currentFree1Count) &&
           !free1NextAccessTime.Show(free1ResetTime[currentFree1Count], *lb_Free1RemainTime)) {
        ++currentFree1Count;
        DrawTimeCubes();
    }
    if (free2ResetTime && !free2NextAccessTime.Show(*free2ResetTime, *lb_Free2RemainTime))
        EndWinCoolDown();
}

void IH_FreeCube::DrawTimeCubes() {
    const bool any = currentFree1Count > 0;
    go_Free1Enable->SetActive(any);
    lb_Free1Open->object().SetActive(any);
    lb_Free1RemainTime->object().SetActive(!any);
    for (int slot = 0; slot < kTimeSlots; ++slot) {
        const bool full = slot < currentFree1Count;
        spriteList.at(slot)->SetName(full ? spn_Free1Full : spn_Free1Empty);
        labelList.at(slot)->object().SetActive(!full);
    }
}

void IH_FreeCube::DrawWinCube() {
    // Exactly one of three faces shows: the cool-down, the open cube or the gauge. A running
    // cool-down hides the open cube even at 3 wins.
    const bool cooling = free2ResetTime.has_value();
    const bool ready = !cooling && currentFree2Count >= kWinsPerCube;
    lb_Free2Open->object().SetActive(ready);
    go_Free2Enable->SetActive(ready);
    pb_Free2Gage->object().SetActive(!cooling && !ready);
    lb_Free2RemainTime->object().SetActive(cooling);
    sp_Free2Cube->SetName(ready ? spn_Free2Full : spn_Free2Empty);
}

// Only the server can say that the cube is ready, so this goes back to the gauge whatever the
// count.
void IH_FreeCube::EndWinCoolDown() {
    // With the time unset, Update does not come back here on the next frame.
    free2ResetTime.reset();
    lb_Free2RemainTime->object().SetActive(false);
    pb_Free2Gage->SetValue(0);
    pb_Free2Gage->object().SetActive(true);
}

void IH_FreeCube::OnClick_Free1() {
    if (packetSended || MeGM::IsBlocked() || currentFree1Count < 1) return;
    LH_ShopResult::Instance()->Show(
        {LH_ShopUnit::Opentype::FreeCube, NetDefine::FREECUBE_TYPE::TIME});
    packetSended = true;
}

void IH_FreeCube::OnClick_Free2() {
    if (packetSended || MeGM::IsBlocked() || currentFree2Count < kWinsPerCube) return;
    LH_ShopResult::Instance()->Show(
        {LH_ShopUnit::Opentype::WinCountCube, NetDefine::FREECUBE_TYPE::WIN});
    packetSended = true;
}
