// The base of the effect nodes, each of which does one thing to its object while its player runs.
#pragma once

#include "battle_fx/effect_player.h"
#include "core/named_enum.h"

namespace FX {

NAMED_ENUM(RefTarget, int, None, Preset, Runtime_Owner, Runtime_Target, Projectile_Forward,
           Preset_Forward, Owner_Forward, Target_Forward, Target_Position, Owner_Root = 10,
           Target_Root, Owner_Root_Forward, Target_Root_Forward);
/// Every value but `Once` acts in every frame.
NAMED_ENUM(RefType, int, None, Once, Constant);
NAMED_ENUM(RefFocus, int, None, Pivot, Ground);
NAMED_ENUM(RefElem, int, None, X, Y, Z);

}  // namespace FX

class FN_Base : public engine::Component {
public:
    using RefTarget = FX::RefTarget;
    using RefType = FX::RefType;
    using RefFocus = FX::RefFocus;
    using RefElem = FX::RefElem;
    using Object = engine::Object;
    using Vec3 = engine::Vec3;

    int ExecuteOrder = 0;
    /// It is applied even while its object is inactive.
    bool ForceUpdate = false;

    /// Starts a run.
    virtual void Init(FN_Player&) { Finish(); }
    virtual void Fini(FN_Player&) {}
    /// Its fields of a projectile definition.
    virtual std::string GetServerInfo() const { return {}; }

    void Apply(FN_Player& player) {
        if (ForceUpdate || object().IsActiveInHierarchy()) (this->*funcApply)(player);
    }

    static void Describe(engine::Schema<FN_Base>& schema);

protected:
    using ApplyFunc = void (FN_Base::*)(FN_Player&);

    /// A step may replace itself while it runs.
    template <std::derived_from<FN_Base> Node>
    void SetStep(void (Node::*step)(FN_Player&)) {
        funcApply = static_cast<ApplyFunc>(step);
    }
    void Finish() { funcApply = &FN_Base::empty; }
    bool IsIdle() const { return funcApply == &FN_Base::empty; }
    /// Runs the step now and, unless it is meant `Once`, in every frame.
    template <std::derived_from<FN_Base> Node>
    void Begin(void (Node::*step)(FN_Player&), RefType reference, FN_Player& player) {
        SetStep(step);
        (this->*funcApply)(player);
        if (reference == RefType::Once) Finish();
    }

    /// The object whose place or facing is meant; null when it is missing.
    static Object* Resolve(RefTarget kind, const FN_Player& player,
                           const engine::Ref<Object>& preset);
    /// Whether the kind means an object's place.
    static bool IsPoint(RefTarget kind);
    static float RadiusOf(RefTarget kind, const FN_Player& player);

private:
    void empty(FN_Player&) {}

    ApplyFunc funcApply = &FN_Base::empty;
};

/// Only holds an effect template; contacts do nothing.
class FN_PhysicTrigger : public FN_Base {
public:
    static void Describe(engine::Schema<FN_PhysicTrigger>& schema);

private:
    engine::Ref<Object> EffectObject;
};
