/*
 * Fits the camera's viewport into the screen by shrinking one side and centring the result.
 */
#include "ui/widgets/resolution_corrector.h"

#include "app/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/templates/schema.h"

void NUResolutionCorrector::Describe(engine::Schema<NUResolutionCorrector>& schema) {
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(NUResolutionCorrector);

// The bars need no clearing here: every frame starts black.
void NUResolutionCorrector::OnChangeResolution() {
    auto* camera = object().Get<engine::Camera>();
    if (!camera) return;
    const engine::Vec2 screen = engine::Screen::Size();
    // Below 1 the screen is too narrow and the height shrinks. At 1080 by 2400, 0.45 / 0.5625
    // gives 0.8: full width, 0.8 of the height, and a bar of 0.1 at either end.
    const float excess = screen.x / screen.y / MeGM::KEEP_ASPECT;
    const engine::Vec2 size = excess < 1 ? engine::Vec2(1, excess) : engine::Vec2(1 / excess, 1);
    camera->viewport = {(1.f - size) / 2.f, size};
}
