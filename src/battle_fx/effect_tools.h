// Small helpers that the effect components share.
#pragma once

#include "engine/engine.h"

namespace engine {
class Material;
}

namespace FX {

/// Effects that lie on the ground float this far above it.
inline constexpr float kGroundHeight = 0.1f;

/// Null for null.
engine::Object* RootOf(engine::Object* object);
/// A zero direction keeps the facing.
void SetForward(engine::Object& object, engine::Vec3 direction);
inline engine::Vec3 Horizontal(engine::Vec3 v) { return {v.x, 0, v.z}; }
/// Elapsed time as a share of a duration. What takes no time is over at once.
inline float Progress(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : 2;
}

class TOOL {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    /// The first of "_Color", "_TintColor" and "_EmisColor" that it has, or null.
    static const char* GetMaterialColorName(const engine::Material* mat);
    static bool IsMaterialColor(const engine::Material* mat) {
        return GetMaterialColorName(mat) != nullptr;
    }
    static engine::Color GetMaterialColor(const engine::Material* mat,
                                          engine::Color defaultColor = {});
    /// Of that colour, if it has one.
    static void SetMaterialAlpha(engine::Material& mat, float alpha);

    // The `sum` cells from `pos` on, of `count` cells with a gap between them.
    static Rect GetInnerVerticalRect(Rect base, int count, int pos, int sum);
    static Rect GetInnerHorizontalRect(Rect base, int count, int pos, int sum);
    static Rect GetOffsetRect(Rect base, float left, float top, float right, float bottom);
};

}  // namespace FX
