#include "ui/widgets/resolution_corrector.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/templates/schema.h"

namespace {

constexpr float kPortraitAspect = 9.f / 16;

}  // namespace

void NUResolutionCorrector::Describe(engine::Schema<NUResolutionCorrector>&) {}
REGISTER_COMPONENT(NUResolutionCorrector);

// The bars need no clearing here: every frame starts black.
void NUResolutionCorrector::OnChangeResolution() {
    auto* camera = object().Get<engine::Camera>();
    if (!camera) return;
    const engine::Vec2 screen = engine::Screen::Size();
    const float excess = screen.x / screen.y / kPortraitAspect;
    const engine::Vec2 size = excess < 1 ? engine::Vec2(1, excess) : engine::Vec2(1 / excess, 1);
    camera->viewport = {(1.f - size) / 2.f, size};
}
