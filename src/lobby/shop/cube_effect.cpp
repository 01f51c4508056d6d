/*
 * Plays the charge with its sound, then after `charge_seconds` swaps it for the burst;
 * `burst_seconds` counts only towards `Length`, and the burst stays active.
 */
#include "lobby/shop/cube_effect.h"

#include "app/sound_manager.h"
#include "engine/templates/schema.h"

void CubeEffect::Describe(engine::Schema<CubeEffect>& schema) {
    FIELDS(go_Charge, go_Burst, charge_seconds, burst_seconds);
}
REGISTER_COMPONENT(CubeEffect);

engine::Routine CubeEffect::Play() {
    go_Charge->SetActive(true);
    go_Burst->SetActive(false);
    CiSoundMgr::PlaySE(CiSoundMgr::kCubeCharge);
    co_await engine::Seconds(charge_seconds);
    go_Charge->SetActive(false);
    go_Burst->SetActive(true);
    CiSoundMgr::PlaySE(CiSoundMgr::kCubeOpen);
}
