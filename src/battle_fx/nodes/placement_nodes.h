// The nodes that place their object by the effect's owner or target, or those by their object. Each
// skips its step while what it refers to is missing.
#pragma once

#include "battle_fx/nodes/node.h"

namespace engine {
class Renderer;
}
class FX_UVAnimation;

/// Puts its object on the owner or target.
class FN_Position : public FN_Base {
public:
    void Init(FN_Player& player) override;

    static void Describe(engine::Schema<FN_Position>& schema);

private:
    void apply_attach(FN_Player& player);

    RefTarget AttachTo = RefTarget::None;
    engine::Ref<Object> Target;
    RefFocus AttachBase = RefFocus::None;
    RefType Reference = RefType::None;
    /// One radius short of it along the object's forward axis, or one beyond.
    bool Surface = false, ReverseForward = false;
};

/// Turns its object towards a point, or along a facing.
class FN_LookAt : public FN_Base {
public:
    void Init(FN_Player& player) override { Begin(&FN_LookAt::apply_lookat, Reference, player); }

    static void Describe(engine::Schema<FN_LookAt>& schema);

private:
    void apply_lookat(FN_Player& player);

    RefTarget LookAt = RefTarget::None;
    engine::Ref<Object> Target;
    RefFocus LookBase = RefFocus::None;
    RefType Reference = RefType::None;
    Vec3 pos{0};
};

/// Scales one axis of its object to the distance to the owner or target.
class FN_Stretch : public FN_Base {
public:
    void Init(FN_Player& player) override;

    static void Describe(engine::Schema<FN_Stretch>& schema);

private:
    void apply_scale(FN_Player& player);
    void apply_fixed_tiling();

    RefTarget StretchTo = RefTarget::None;
    engine::Ref<Object> Target;
    RefType Reference = RefType::None;
    RefElem ScaleWhat = RefElem::None;
    bool ToSurface = false, LookAt = false;
    /// These textures repeat per world unit along the axes `U` and `V`, instead of stretching.
    bool UseFixedTiling = false;
    std::vector<engine::Ref<FX_UVAnimation>> FixedTilingTargetList;
    RefElem U = RefElem::None, V = RefElem::None;
    /// One for each of the list, or empty when the tiling is left alone.
    std::vector<engine::Ref<engine::Renderer>> uvRendererList;
};

/// Drags the projectile's attacker, or its target, along with its object.
class FN_Link : public FN_Base {
public:
    void Init(FN_Player& player) override;
    void Fini(FN_Player&) override { Finish(); }
    std::string GetServerInfo() const override;
    static std::string GetDefaultServerInfo() { return "-"; }

    static void Describe(engine::Schema<FN_Link>& schema);

private:
    void apply_Link(FN_Player& player);
    void Drag(Object& dragged, Vec3 offset) const;

    RefTarget LinkTo = RefTarget::None;
    bool UseTargetHeight = true, UseDirection = true;
    /// The attacker's root, and where that lies from its fire point.
    engine::Ref<Object> targetTM;
    Vec3 toRoot{0};
};
