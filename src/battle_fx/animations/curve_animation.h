// Drives its object's placement, colour or scroll speed by curves. It restarts whenever it is
// enabled and puts the start state back when it is disabled, so a pooled effect plays the same each
// time.
#pragma once

#include "battle_fx/effect_tools.h"
#include "core/named_enum.h"

namespace FX {

/// `MESH_COLOR` has no effect.
NAMED_ENUM(APPLY_TYPE, int, NONE, POSITION, ROTATION, SCALE, MATERIAL_COLOR, TEXTURE_UV,
           MESH_COLOR);

}  // namespace FX

class FX_CurveAnimation : public engine::Component {
public:
    struct CurveInfo {
        using APPLY_TYPE = FX::APPLY_TYPE;

        bool isEnable = true;
        engine::Curve aniCurve;
        APPLY_TYPE applyType = APPLY_TYPE::POSITION;
        /// Which values it drives; see `GetValueName`.
        std::array<bool, 4> applyOption{false, false, false, true};
        float valueScale = 1;
        /// The ends of a scale or colour curve.
        engine::Vec4 from{1}, to{1};
        /// What the object had before its first run.
        engine::Vec4 initValue{0};

        CurveInfo Clone() const {
            return {isEnable, aniCurve, applyType, applyOption, valueScale, from, to};
        }
        int GetValueCount() const;
        /// Empty beyond the count.
        std::string GetValueName(int index) const;
        void SetDefaultValueScale();
        FX::TOOL::Rect GetEditRange() const { return {}; }
        /// Moves the keys into the times from 0 to 1.
        void NormalizeCurveTime();

        static void Describe(engine::Schema<CurveInfo>& schema);
    };

    /// Null for an index out of range.
    CurveInfo* GetCurveInfo(int index);
    /// These return the new index.
    int AddCurveInfo();
    int AddCurveInfo(const CurveInfo& add);
    void ClearAllCurveInfo() { curveInfoList.clear(); }
    int GetCurveInfoCount() const { return static_cast<int>(curveInfoList.size()); }
    static float GetNextValue(const CurveInfo& info, int index, float value);

    /// Every frame applies each of its curves, as much work as a running component's each.
    void AddTo(engine::Footprint& footprint) const override;

    static void Describe(engine::Schema<FX_CurveAnimation>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Capture(CurveInfo& info) const;
    void Apply(const CurveInfo& info, float time) const;
    /// The state that the curve drives.
    engine::Vec4 Read(const CurveInfo& info) const;
    void Write(const CurveInfo& info, engine::Vec4 value) const;
    void ShowRenderer(bool shown) const;

    std::vector<CurveInfo> curveInfoList;
    /// Seconds for which the renderer is hidden first.
    float delayTime = 0;
    /// Seconds to the curves' time 1. With 0, their time is in seconds.
    float duration = 0.6f;
    bool isInitialized = false, isStarted = false;
    float startTime = 0;
};
