/*
 * Animates materials in three ways, all written through the renderer's own material. The sprite
 * sheet derives its frame from the time since it was enabled, so a slow frame skips pictures
 * instead of delaying them. The scroller adds up a step per update and therefore carries its
 * offset along. The mask evaluates a curve over the time since enabling and passes it to the
 * shared mask setter.
 */
#include "battle_fx/animations/texture_animations.h"

#include "battle_client/battle_timer.h"
#include "battle_fx/effect_tools.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

using engine::Vec2;

namespace {

// A curve value of 0.5 thus sets "_MaskScale" to 2.
constexpr float kLargestMaskScale = 4;

/// Keeps the sign.
Vec2 Fraction(Vec2 value) { return value - glm::trunc(value); }

}  // namespace

void FX::SetMaskScale(engine::Object& object, float curve_value) {
    if (auto* renderer = object.Get<engine::Renderer>())
        renderer->OwnMaterial()->SetFloat("_MaskScale", curve_value * kLargestMaskScale);
}

void FX_SpriteAnimation::Describe(engine::Schema<FX_SpriteAnimation>& schema) {
    FIELDS(playMode, delayTime, tilingX, tilingY, totalFrameCount, loop, fps);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FX_SpriteAnimation);

void FX_SpriteAnimation::OnEnable() {
    targetRenderer = object().Get<engine::Renderer>();
    if (!targetRenderer) return SetEnabled(false);
    if (totalFrameCount < 1) totalFrameCount = GetMaxFrameCount();
    // Needed before frame 0 is set below, which would be skipped if the last run had also ended on
    // frame 0.
    ResetAnimation();
    isStarted = delayTime <= 0;
    // The start lies after the delay, so the elapsed time in `Update` is negative until the delay
    // is over.
    startTime = BiTimer::GetTime() + std::max(0.0f, delayTime);
    isStarted ? SetCurrentFrame(0) : targetRenderer->SetEnabled(false);
}

void FX_SpriteAnimation::Update() {
    const float elapsedTime = BiTimer::GetTime() - startTime;
    if (!targetRenderer || tilingX < 1 || tilingY < 1 || elapsedTime < 0) return;
    if (!std::exchange(isStarted, true)) targetRenderer->SetEnabled(true);
    SetCurrentFrame(FrameAt(core::Truncate(elapsedTime * fps)));
}

int FX_SpriteAnimation::FrameAt(int n) const {
    const int last = totalFrameCount - 1;
    // Also keeps the remainders below from dividing by zero.
    if (last < 1) return 0;
    const int forward = loop ? n % totalFrameCount : std::min(n, last);
    const int swing = loop ? n % (2 * last) : std::min(n, 2 * last);
    switch (playMode) {
        case PLAYMODE::DEFAULT: return forward;
        case PLAYMODE::INVERSE: return last - forward;
        // With 4 frames a loop repeats 0 1 2 3 2 1: at n = 5 this is 3 - |3 - 5| = 1. Without a
        // loop n stops at 6, back on frame 0, which makes the seven frames that
        // `GetTotalFrameCount` reports.
        case PLAYMODE::PINGPONG: return last - std::abs(last - swing);
        default: return 0;
    }
}

// The index is recorded only once the other checks pass, and an unchanged frame leaves the
// material alone.
void FX_SpriteAnimation::SetCurrentFrame(int idx) {
    if (!targetRenderer || tilingX < 1 || tilingY < 1 || std::exchange(lastIndex, idx) == idx)
        return;
    const Vec2 size = 1.0f / Vec2(tilingX, tilingY);
    engine::Material& material = *targetRenderer->OwnMaterial();
    // Rows count from the top but the offset from the bottom. On a sheet of 4 by 2, frame 0 is at
    // (0, 0.5) and frame 5 at (0.25, 0).
    material.SetTextureOffset(
        Fraction({idx % tilingX * size.x, 1 - size.y - size.y * (idx / tilingX)}));
    material.SetTextureScale(size);
}

void FX_UVAnimation::Describe(engine::Schema<FX_UVAnimation>& schema) {
    FIELDS(f_ScrollSpeedX, f_ScrollSpeedY, f_TilingX, f_TilingY, f_OffsetX, f_OffsetY,
           b_FixedTileSize, b_Repeat);
    OPTIONAL_FIELDS(m_Target);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FX_UVAnimation);

bool FX_UVAnimation::HasTexture() const {
    return m_Target && m_Target->SharedMaterial() && m_Target->SharedMaterial()->GetTexture();
}

void FX_UVAnimation::OnCreate() {
    if (!m_Target) m_Target = object().Get<engine::Renderer>();
    if (!HasTexture()) return SetEnabled(false);
    v_originalTiling = {f_TilingX, f_TilingY};
    m_Target->OwnMaterial()->SetTextureScale(v_originalTiling);
    // These two serve the single pass, which ends when the window's edge meets the texture's. With
    // a tiling of 0.25 and no offset, progress starts at 0.25 and passes 1 after scrolling 0.75,
    // which is also the end offset.
    v_repeatOffset = glm::fract(Vec2(f_OffsetX, f_OffsetY) + v_originalTiling);
    v_endOffset = 1.0f - glm::fract(v_originalTiling);
    v_originalScale = object().WorldScale();
}

void FX_UVAnimation::Update() {
    if (!HasTexture()) return;
    if (b_FixedTileSize) KeepTileSize();
    const Vec2 step = Vec2(f_ScrollSpeedX, f_ScrollSpeedY) * BiTimer::GetDeltaTime();
    for (int axis = 0; float* offset : {&f_OffsetX, &f_OffsetY}) {
        *offset += step[axis];
        // Progress adds up only without repeat. An axis that does not scroll stays within 0 to 1,
        // so it never ends the pass.
        const float progress = b_Repeat ? 0 : v_repeatOffset[axis] += step[axis];
        if (progress < 0 || progress > 1) {
            *offset = v_endOffset[axis];
            // The loop goes on, so the end offset still reaches the material below.
            SetEnabled(false);
        }
        ++axis;
    }
    m_Target->OwnMaterial()->SetTextureOffset(Fraction({f_OffsetX, f_OffsetY}));
}

// An object stretched to twice its first width gets twice the tiling across. Axes that do not
// scroll, or that began with a scale of 0, keep their tiling.
void FX_UVAnimation::KeepTileSize() {
    const engine::Vec3 scale = object().WorldScale();
    if (f_ScrollSpeedX != 0 && v_originalScale.x != 0)
        f_TilingX = v_originalTiling.x * scale.x / v_originalScale.x;
    if (f_ScrollSpeedY != 0 && v_originalScale.y != 0)
        f_TilingY = v_originalTiling.y * scale.y / v_originalScale.y;
    if (auto* own = object().Get<engine::Renderer>())
        own->OwnMaterial()->SetTextureScale({f_TilingX, f_TilingY});
}

void ST_DoubleMask::Describe(engine::Schema<ST_DoubleMask>& schema) {
    FIELDS(ScaleCurve, PlayTime);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(ST_DoubleMask);

void ST_DoubleMask::OnEnable() { startTime = BiTimer::GetTime(); }

// It does not disable itself, so it goes on writing the value after `PlayTime` has passed.
void ST_DoubleMask::Update() {
    FX::SetMaskScale(object(),
                     ScaleCurve.Evaluate(FX::Progress(BiTimer::GetTime() - startTime, PlayTime)));
}
