// Components that animate the texture of their object's renderer, on the battle clock.
#pragma once

#include "core/named_enum.h"
#include "engine/engine.h"

namespace engine {
class Renderer;
}

namespace FX {

/// The last two stay on the first frame.
NAMED_ENUM(PLAYMODE, int, DEFAULT, INVERSE, PINGPONG, RANDOM, SELECT);

/// Sets "_MaskScale" on the object's renderer from a scale curve's value.
void SetMaskScale(engine::Object& object, float curve_value);

}  // namespace FX

/// Steps through the frames of a sprite sheet, left to right and top row first.
class FX_SpriteAnimation : public engine::Component {
public:
    using PLAYMODE = FX::PLAYMODE;

    float GetDurationTime() const { return fps > 0 ? GetTotalFrameCount() / fps : 0; }
    int GetTotalFrameCount() const {
        return playMode == PLAYMODE::PINGPONG ? 2 * totalFrameCount - 1 : totalFrameCount;
    }
    int GetMaxFrameCount() const { return tilingX * tilingY; }
    int GetValidFrameCount() const { return GetMaxFrameCount(); }
    /// The next frame is applied even when it is unchanged.
    void ResetAnimation() { lastIndex = -1; }
    void SetCurrentFrame(int idx);

    static void Describe(engine::Schema<FX_SpriteAnimation>& schema);

private:
    void OnEnable() override;
    void Update() override;
    /// The frame shown after `n` frame times.
    int FrameAt(int n) const;

    PLAYMODE playMode = PLAYMODE::DEFAULT;
    float delayTime = 0;
    int tilingX = 2, tilingY = 2;
    /// The whole sheet when it is not positive.
    int totalFrameCount = 0;
    bool loop = false;
    float fps = 10;

    engine::Ref<engine::Renderer> targetRenderer;
    bool isStarted = false;
    float startTime = 0;
    int lastIndex = -1;
};

/// Scrolls the main texture. It keeps its offset from one activation to the next.
class FX_UVAnimation : public engine::Component {
public:
    /// Texture units per second.
    float f_ScrollSpeedX = 0, f_ScrollSpeedY = 0;
    float f_TilingX = 1, f_TilingY = 1;

    static void Describe(engine::Schema<FX_UVAnimation>& schema);

private:
    void OnCreate() override;
    void Update() override;
    bool HasTexture() const;
    void KeepTileSize();

    engine::Ref<engine::Renderer> m_Target;
    float f_OffsetX = 0, f_OffsetY = 0;
    bool b_FixedTileSize = false;
    /// Otherwise it makes one pass, and then disables itself.
    bool b_Repeat = true;

    engine::Vec3 v_originalScale{1};
    engine::Vec2 v_originalTiling{1}, v_endOffset{0}, v_repeatOffset{0};
};

/// Animates the mask scale, from when it is enabled.
class ST_DoubleMask : public engine::Component {
public:
    static void Describe(engine::Schema<ST_DoubleMask>& schema);

private:
    void OnEnable() override;
    void Update() override;

    engine::Curve ScaleCurve;
    float PlayTime = 0;
    float startTime = 0;
};
