// The fog over what the player's team cannot see: a coarse grid of levels, drawn over the field.
#pragma once

#include <array>
#include <memory>

#include "engine/engine.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

/// A pass is `Clear` and then a `Check` for each viewer; `Refresh` fades to its outcome.
class BiFOW : public engine::Component {
public:
    static constexpr int texWidth = 16, texHeight = 32;
    static constexpr uint8_t kSeen = 0, kRemembered = 127, kFog = 200;
    /// The size of a battlefield, for `Create`.
    static constexpr int kFieldWidth = 50, kFieldLength = 140;

    struct Cell {
        uint8_t target = 255;
        /// What the target falls back to when nobody is looking.
        uint8_t remembered = kFog;
        uint8_t shown = 255;
    };

    /// Covers a field of that size around the origin, seen through the main camera.
    static void Create(int width, int height, engine::Color color);
    static void Destroy();
    static bool IsEnable();
    static void SetIsEnable(bool enable);
    /// Back to full fog with nothing remembered.
    static void ResetFog();

    static void Clear();
    static void Check(engine::Vec3 pos, float sight);
    static void Refresh();
    /// Lifts the fog by a share from 0 to 1.
    static void ForceTo(float to);

    /// Whether nobody sees that point now.
    static bool IsIn(engine::Vec3 pos);
    static const Cell& CellAt(engine::Vec3 pos);

    /// Null while there is no fog.
    static inline engine::Ref<BiFOW> Instance;
    /// The fog is frozen, and hides no enemy.
    static inline bool IsBlocked = false;

private:
    static constexpr int halfTexWidth = texWidth / 2, halfTexHeight = texHeight / 2;

    static glm::ivec2 CellIndex(engine::Vec2 ground_point);
    static void BuildQuad(engine::Vec2 size);
    static void BuildCamera();
    static void Upload();

    static std::array<Cell, texWidth * texHeight> pixels;
    static inline engine::Color fogColor;
    static inline float prevTime = 0;
    /// Cells per world unit along x and z.
    static inline engine::Vec2 reverseScaleFactor{0};

    // These go with the fog's object, while the graphics context still exists.
    std::shared_ptr<engine::Texture> fowTex;
    std::shared_ptr<engine::Material> fowMat;
    engine::Ref<engine::Object> camera_;
};
