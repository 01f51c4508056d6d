/*
 * Counts updates and writes their average rate to a label once per window of the game clock.
 */
#include "ui/widgets/frame_counter.h"

#include "battle_client/battle_timer.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"

namespace {

constexpr float kWindowSeconds = 0.5f;

}  // namespace

void UI_FPS::Describe(engine::Schema<UI_FPS>& schema) { FIELDS(lb_FPS); }
REGISTER_COMPONENT(UI_FPS);

void UI_FPS::Update() {
    ++frameCount;
    const float now = BiTimer::GetTime();
    if (now < preFPSTime + kWindowSeconds) return;
    // Divides by the time really passed, which can exceed the window: 30 frames in 0.5 seconds
    // show "FPS : 60.00".
    lb_FPS->SetText(core::Format("FPS : {0:F2}", frameCount / (now - preFPSTime)));
    frameCount = 0;
    preFPSTime = now;
}
