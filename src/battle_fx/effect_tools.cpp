/*
 * Gives the effect components stateless helpers for facing, material colours and rectangle layout.
 * The colour functions share one lookup of the property name, so reading and fading act on the
 * same property.
 */
#include "battle_fx/effect_tools.h"

#include "engine/render/material.h"

namespace FX {
namespace {

constexpr float kCellGap = 3;

}  // namespace

engine::Object* RootOf(engine::Object* object) {
    while (object && object->Parent()) object = object->Parent();
    return object;
}

void SetForward(engine::Object& object, engine::Vec3 direction) {
    // A zero vector has no direction to look in, so the rotation is left alone.
    if (engine::Normalized(direction) != engine::Vec3(0))
        object.SetRotation(engine::LookRotation(direction));
}

const char* TOOL::GetMaterialColorName(const engine::Material* mat) {
    for (const char* name : {"_Color", "_TintColor", "_EmisColor"}) {
        if (mat && mat->Has(name)) return name;
    }
    return nullptr;
}

engine::Color TOOL::GetMaterialColor(const engine::Material* mat, engine::Color defaultColor) {
    const char* name = GetMaterialColorName(mat);
    return name ? mat->GetColor(name) : defaultColor;
}

void TOOL::SetMaterialAlpha(engine::Material& mat, float alpha) {
    if (const char* name = GetMaterialColorName(&mat))
        mat.SetColor(name, mat.GetColor(name).WithAlpha(alpha));
}

TOOL::Rect TOOL::GetInnerVerticalRect(Rect base, int count, int pos, int sum) {
    // One gap is added because n cells have only n - 1 gaps. Height 97 in 10 cells gives a pitch
    // of 10; 3 cells from 2 start at 20 and are 27 high.
    const float pitch = (base.height + kCellGap) / count;
    return {base.x, base.y + pos * pitch, base.width, sum * pitch - kCellGap};
}

TOOL::Rect TOOL::GetInnerHorizontalRect(Rect base, int count, int pos, int sum) {
    const float pitch = (base.width + kCellGap) / count;
    return {base.x + pos * pitch, base.y, sum * pitch - kCellGap, base.height};
}

TOOL::Rect TOOL::GetOffsetRect(Rect base, float left, float top, float right, float bottom) {
    // All four offsets move an edge in the positive direction: width 100 with left 5 and right -5
    // becomes 90.
    return {base.x + left, base.y + top, base.width - left + right, base.height - top + bottom};
}

}  // namespace FX
