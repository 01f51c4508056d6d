/*
 * Evaluates a list of curves against the battle clock and writes each result to the property that
 * its `applyType` names. The first enabling captures the start values, and every later run is
 * computed from them instead of from where the last run ended. `Apply` works out the new value,
 * while `Read` and `Write` are the matching pair that reach the property. Curves run in list
 * order, so a later one on the same property sees or replaces what an earlier one wrote.
 */
#include "battle_fx/animations/curve_animation.h"

#include "battle_client/battle_timer.h"
#include "battle_fx/animations/texture_animations.h"
#include "engine/objects/footprint.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

using engine::Vec3;
using engine::Vec4;
using enum FX::APPLY_TYPE;

namespace {

/// The option that puts a position or rotation curve in world space.
constexpr int kWorld = 3;

// The order is that of the indices in `applyOption`, so a name's position here must match its
// number in the option reader below.
std::vector<const char*> ValueNames(FX::APPLY_TYPE type) {
    switch (type) {
        case POSITION:
        case ROTATION: return {"X", "Y", "Z", "World"};
        case SCALE: return {"X", "Y", "Z"};
        case MATERIAL_COLOR:
        case MESH_COLOR: return {"R", "G", "B", "A"};
        case TEXTURE_UV: return {"X", "Y"};
        default: return {};
    }
}

/// `driven` where the curve's option is set, and `kept` elsewhere.
Vec4 Select(const FX_CurveAnimation::CurveInfo& info, Vec4 driven, Vec4 kept) {
    // The mix takes a mask, so each component is picked whole and never blended. With only X set,
    // driven (5, 5, 5, 5) over kept (1, 2, 3, 0) gives (5, 2, 3, 0).
    const auto& set = info.applyOption;
    return glm::mix(kept, driven, glm::bvec4(set[0], set[1], set[2], set[3]));
}

}  // namespace

template <>
struct engine::FieldType<std::array<bool, 4>> {
    /// The options that are set, by name: [X, Z, World] or [A].
    static void Read(std::array<bool, 4>& options, const Node& node, const ReadContext&) {
        // Axes and colour channels share positions, and the curve's type is not checked: R on a
        // position curve means X.
        static const std::map<std::string, int> kPositions{
            {"X", 0}, {"Y", 1}, {"Z", 2}, {"World", 3}, {"R", 0}, {"G", 1}, {"B", 2}, {"A", 3}};
        // The default has the fourth option set, so without clearing it [X] would also turn on
        // World.
        options = {};
        for (const Node& name : node.Elements()) {
            if (!kPositions.contains(name.Text())) name.Fail("there is no option " + name.Text());
            options[kPositions.at(name.Text())] = true;
        }
    }
};

// `initValue` is not a field of the template, because `Capture` fills it from the object.
void FX_CurveAnimation::CurveInfo::Describe(engine::Schema<CurveInfo>& schema) {
    FIELDS(isEnable, aniCurve, applyType, applyOption, valueScale, from, to);
}

int FX_CurveAnimation::CurveInfo::GetValueCount() const {
    return core::Count(ValueNames(applyType));
}

std::string FX_CurveAnimation::CurveInfo::GetValueName(int index) const {
    const auto names = ValueNames(applyType);
    return core::HasIndex(names, index) ? names[index] : "";
}

void FX_CurveAnimation::CurveInfo::SetDefaultValueScale() {
    if (applyType == POSITION || applyType == SCALE) valueScale = 1;
    if (applyType == ROTATION) valueScale = 360;
    if (applyType == TEXTURE_UV) valueScale = 10;
}

// Times are clamped, not rescaled: keys at 0, 0.5 and 2 move to 0, 0.5 and 1, and several late
// keys can end up together at 1.
void FX_CurveAnimation::CurveInfo::NormalizeCurveTime() {
    for (engine::Curve::Key& key : aniCurve.keys) key.time = engine::Clamp01(key.time);
}

void FX_CurveAnimation::Describe(engine::Schema<FX_CurveAnimation>& schema) {
    FIELDS(curveInfoList, delayTime, duration);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FX_CurveAnimation);

// Curves that are switched off are counted too.
void FX_CurveAnimation::AddTo(engine::Footprint& footprint) const {
    footprint.running += curveInfoList.size() * engine::kRunningKind.frame;
}

// The pointer leads into the vector, so adding or clearing curves makes it invalid.
FX_CurveAnimation::CurveInfo* FX_CurveAnimation::GetCurveInfo(int index) {
    return core::HasIndex(curveInfoList, index) ? &curveInfoList[index] : nullptr;
}

// The new curve is a position curve with just World set, so it moves nothing until an axis is
// chosen.
int FX_CurveAnimation::AddCurveInfo() {
    return AddCurveInfo({.aniCurve = engine::Curve::Linear(), .to = {1, 1, 1, 0}});
}

// The copy starts with a zero `initValue`, and only the first enabling captures one. Curves
// therefore have to be added before that.
int FX_CurveAnimation::AddCurveInfo(const CurveInfo& add) {
    curveInfoList.push_back(add.Clone());
    return GetCurveInfoCount() - 1;
}

// An option that is not set gives 0, not the start value. With a start speed of 0.5 and a curve
// value of 2, a set axis gets 2.5.
float FX_CurveAnimation::GetNextValue(const CurveInfo& info, int index, float value) {
    return info.applyOption.at(index) ? info.initValue[index] + value : 0;
}

void FX_CurveAnimation::OnEnable() {
    // All curves are captured before any is applied; otherwise a second curve on the same property
    // would take the first one's result for the start state.
    if (!std::exchange(isInitialized, true)) {
        for (CurveInfo& info : curveInfoList) Capture(info);
    }
    // This puts the object at the curves' beginning at once, even when a delay keeps its renderer
    // hidden.
    for (const CurveInfo& info : curveInfoList) Apply(info, 0);
    startTime = BiTimer::GetTime();
    isStarted = delayTime <= 0;
    if (!isStarted) ShowRenderer(false);
}

void FX_CurveAnimation::OnDisable() {
    for (const CurveInfo& info : curveInfoList) {
        if (info.isEnable) Write(info, info.initValue);
    }
}

// With a start at 10, a delay of 0.5 and a duration of 2, the clock at 11.5 gives curve time 0.5.
// Time is not stopped at 1, so the curve itself decides what follows its last key. A negative
// delay begins partway in.
void FX_CurveAnimation::LateUpdate() {
    const float elapsedTime = BiTimer::GetTime() - (startTime + delayTime);
    if (!isStarted && elapsedTime < 0) return;
    if (!std::exchange(isStarted, true)) ShowRenderer(true);
    for (const CurveInfo& info : curveInfoList)
        Apply(info, duration == 0 ? elapsedTime : elapsedTime / duration);
}

void FX_CurveAnimation::ShowRenderer(bool shown) const {
    if (auto* renderer = object().Get<engine::Renderer>()) renderer->SetEnabled(shown);
}

// Replaces the configured `from` of scale and colour curves, and the `to` of scale curves. An
// object of scale 2 with a `valueScale` of 1.5 goes from 2 to 3.
void FX_CurveAnimation::Capture(CurveInfo& info) const {
    info.initValue = Read(info);
    if (info.applyType == SCALE || info.applyType == MATERIAL_COLOR) info.from = info.initValue;
    if (info.applyType == SCALE) info.to = info.initValue * info.valueScale;
}

void FX_CurveAnimation::Apply(const CurveInfo& info, float time) const {
    if (!info.isEnable) return;
    const float value = info.aniCurve.Evaluate(time);
    switch (info.applyType) {
        case POSITION:
            // The curve is an offset from the start: 3 with a scale of 2 and a curve value of 0.5
            // gives 4. Axes that are not driven keep their present value, so another curve or
            // mover can have them.
            return Write(info, Select(info, info.initValue + value * info.valueScale, Read(info)));
        case ROTATION: {
            // The turn is built on the start rotation each time, so it does not add up over
            // frames. An axis that is not driven turns by 0.
            const engine::Quat turned =
                engine::Euler(info.initValue) *
                engine::Euler(Select(info, Vec4(value * info.valueScale), Vec4(0)));
            return info.applyOption[kWorld] ? object().SetRotation(turned)
                                            : object().SetLocalRotation(turned);
        }
        case SCALE:
            return Write(info, Select(info, engine::Lerp(info.from, info.to, value), Read(info)));
        case MATERIAL_COLOR:
            // Channels that are not driven go back to the captured colour, unlike position and
            // scale, which keep the present value.
            return Write(info, Select(info, engine::Lerp(info.from, info.to, value), info.from));
        case TEXTURE_UV:
            return Write(info, {GetNextValue(info, 0, value), GetNextValue(info, 1, value), 0, 0});
        default: return;
    }
}

Vec4 FX_CurveAnimation::Read(const CurveInfo& info) const {
    const bool world = info.applyOption[kWorld];
    if (info.applyType == POSITION)
        return {world ? object().Position() : object().LocalPosition(), 0};
    if (info.applyType == ROTATION)
        return {world ? engine::EulerAngles(object().Rotation()) : object().LocalEuler(), 0};
    if (info.applyType == SCALE) return {object().LocalScale(), 0};
    if (const auto* renderer = object().Get<engine::Renderer>();
        renderer && info.applyType == MATERIAL_COLOR) {
        return FX::TOOL::GetMaterialColor(renderer->SharedMaterial().get()).ToVec4();
    }
    // Every type not handled above ends here, including a colour curve without a renderer. `Write`
    // ignores that case, so the value has no effect.
    const auto* scroll = object().Get<FX_UVAnimation>();
    return scroll ? Vec4(scroll->f_ScrollSpeedX, scroll->f_ScrollSpeedY, 0, 0) : Vec4(0);
}

void FX_CurveAnimation::Write(const CurveInfo& info, Vec4 value) const {
    // Index 3 means World only for position and rotation. For a colour it is alpha, so the other
    // branches must not use this flag.
    const bool world = info.applyOption[kWorld];
    if (info.applyType == POSITION)
        return world ? object().SetPosition(value) : object().SetLocalPosition(value);
    if (info.applyType == ROTATION)
        return world ? object().SetRotation(engine::Euler(value)) : object().SetLocalEuler(value);
    if (info.applyType == SCALE) return object().SetLocalScale(value);
    if (auto* renderer = object().Get<engine::Renderer>();
        renderer && info.applyType == MATERIAL_COLOR) {
        if (const char* colorName =
                FX::TOOL::GetMaterialColorName(renderer->SharedMaterial().get()))
            renderer->OwnMaterial()->SetVector(colorName, value);
    } else if (auto* scroll = object().Get<FX_UVAnimation>();
               scroll && info.applyType == TEXTURE_UV) {
        // The curve sets a speed, which `FX_UVAnimation` adds up into an offset in its own update.
        scroll->f_ScrollSpeedX = value.x;
        scroll->f_ScrollSpeedY = value.y;
    }
}
