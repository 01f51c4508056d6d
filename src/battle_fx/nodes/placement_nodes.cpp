/*
 * Places, turns and stretches effect objects by the owner, the target or a preset, and lets an
 * object drag units along. In Init each node prepares its state and hands its step to Begin, which
 * runs it at once and, unless Reference is Once, again in every frame. References are resolved
 * anew in each step, except for the attacker's root, which FN_Link looks up once per run.
 */
#include "battle_fx/nodes/placement_nodes.h"

#include "battle_fx/animations/texture_animations.h"
#include "battle_fx/effect_tools.h"
#include "battle_fx/projectile_display.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

namespace {

/// Null for `None`.
float* AxisOf(engine::Vec3& vector, FX::RefElem axis) {
    // X is 1 in the enum, so it maps to component 0.
    return axis >= FX::RefElem::X && axis <= FX::RefElem::Z ? &vector[ToInt(axis) - 1] : nullptr;
}

}  // namespace

void FN_Position::Describe(engine::Schema<FN_Position>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(AttachTo, AttachBase, Reference, Surface, ReverseForward);
    OPTIONAL_FIELDS(Target);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Position);

void FN_Position::Init(FN_Player& player) {
    // The object goes to its parent's origin first, but stays where it is when the point it should
    // attach to is missing.
    if (AttachTo != RefTarget::None && (!IsPoint(AttachTo) || Resolve(AttachTo, player, Target)))
        object().SetLocalPosition(Vec3(0));
    Begin(&FN_Position::apply_attach, Reference, player);
}

void FN_Position::apply_attach(FN_Player& player) {
    Vec3 pos = object().Position();
    // Other kinds keep the object's own position, which the ground setting below can still lower
    // or raise.
    if (IsPoint(AttachTo)) {
        const Object* reference = Resolve(AttachTo, player, Target);
        if (!reference) return;
        const float rad = Surface ? RadiusOf(AttachTo, player) : 0;
        // With the reference at z 10, a radius of 2 and a forward axis along +z, the object lands
        // at z 8, or at z 12 with ReverseForward.
        pos = reference->Position() + object().Forward() * (ReverseForward ? rad : -rad);
    }
    if (AttachBase == RefFocus::Ground) pos.y = FX::kGroundHeight;
    object().SetPosition(pos);
}

void FN_LookAt::Describe(engine::Schema<FN_LookAt>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(LookAt, LookBase, Reference);
    OPTIONAL_FIELDS(Target);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_LookAt);

void FN_LookAt::apply_lookat(FN_Player& player) {
    if (LookAt != RefTarget::None && LookAt != RefTarget::Target_Position) {
        const Object* reference = Resolve(LookAt, player, Target);
        if (!reference) return;
        // A facing is copied whole, so LookBase has no effect on it.
        if (!IsPoint(LookAt)) return FX::SetForward(object(), reference->Forward());
        pos = reference->Position();
    }
    if (LookBase == RefFocus::Ground) pos.y = FX::kGroundHeight;
    // Aiming at the object's own height keeps it level; Pivot keeps the reference's height
    // instead.
    if (LookBase == RefFocus::None) pos.y = object().Position().y;
    object().LookAt(pos);
}

void FN_Stretch::Describe(engine::Schema<FN_Stretch>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(StretchTo, Reference, ScaleWhat, ToSurface, LookAt, UseFixedTiling,
           FixedTilingTargetList, U, V);
    OPTIONAL_FIELDS(Target);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Stretch);

void FN_Stretch::Init(FN_Player& player) {
    uvRendererList.clear();
    for (const engine::Ref<FX_UVAnimation>& animation : FixedTilingTargetList) {
        if (auto* renderer = animation->object().Get<engine::Renderer>())
            uvRendererList.emplace_back(renderer);
    }
    // The two lists are read by the same index, so one animation without a renderer would shift
    // the rest. Three animations with two renderers therefore clear the list, and no tiling is
    // changed.
    if (!UseFixedTiling || uvRendererList.size() != FixedTilingTargetList.size())
        uvRendererList.clear();
    Begin(&FN_Stretch::apply_scale, Reference, player);
}

void FN_Stretch::apply_scale(FN_Player& player) {
    const Object* scaleTarget = IsPoint(StretchTo) ? Resolve(StretchTo, player, Target) : nullptr;
    if (!scaleTarget) return;
    const float rad = ToSurface ? RadiusOf(StretchTo, player) : 0;
    Vec3 scale = object().LocalScale();
    // At distance 10 with radius 1.5 the axis becomes 8.5. Inside the radius it stops at 0, since
    // a negative scale would mirror the object. The length is a world distance put into local
    // scale, so it fits a mesh one unit long under unscaled parents.
    if (float* length = AxisOf(scale, ScaleWhat))
        *length = std::max(0.0f, glm::distance(object().Position(), scaleTarget->Position()) - rad);
    if (LookAt) object().LookAt(scaleTarget->Position());
    object().SetLocalScale(scale);
    // Has to follow SetLocalScale, because the tiling is taken from the resulting world scale.
    apply_fixed_tiling();
}

void FN_Stretch::apply_fixed_tiling() {
    Vec3 scale = object().WorldScale();
    // An axis of None counts as 1 and leaves the animation's tiling as it is. With f_TilingX 0.5,
    // U set to Z and a z scale of 8, the texture repeats 4 times.
    const auto along = [&](RefElem axis) { return AxisOf(scale, axis) ? *AxisOf(scale, axis) : 1; };
    for (size_t i = 0; i < uvRendererList.size(); ++i) {
        const FX_UVAnimation& animation = *FixedTilingTargetList[i];
        uvRendererList[i]->OwnMaterial()->SetTextureScale(
            {animation.f_TilingX * along(U), animation.f_TilingY * along(V)});
    }
}

void FN_Link::Describe(engine::Schema<FN_Link>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(LinkTo, UseTargetHeight, UseDirection);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Link);

void FN_Link::Init(FN_Player& player) {
    Object* attacker = player.Projectile ? player.Projectile->Attacker.get() : nullptr;
    targetTM = FX::RootOf(attacker);
    // Measured in world space at the start of the run; apply_Link later turns it with the object.
    if (attacker) toRoot = targetTM->Position() - attacker->Position();
    Begin(&FN_Link::apply_Link, RefType::Constant, player);
}

void FN_Link::apply_Link(FN_Player& player) {
    Vec3 forward = object().Forward();
    if (LinkTo == RefTarget::Runtime_Target && player.Target) {
        Drag(*player.Target, Vec3(0));
        if (UseDirection) FX::SetForward(*player.Target, forward);
    } else if (LinkTo == RefTarget::Runtime_Owner) {
        // Once the attacker's root is gone or inactive the link ends for this run, whereas a
        // missing target only skips the frame.
        if (!targetTM || !targetTM->IsActiveInHierarchy()) return Finish();
        // Moves the root so that the fire point meets the object: with toRoot (0,-1,0) and an
        // unrotated object at (5,1,5), the root goes to (5,0,5).
        Drag(*targetTM, object().Rotation() * toRoot);
        // The root keeps the y of its own facing, so the object's tilt is not passed on.
        if (UseTargetHeight) forward.y = targetTM->Forward().y;
        if (UseDirection) FX::SetForward(*targetTM, forward);
    }
}

void FN_Link::Drag(Object& dragged, Vec3 offset) const {
    const Vec3 pos = object().Position();
    // With UseTargetHeight only x and z follow the object, and the offset is not applied at all.
    dragged.SetPosition(UseTargetHeight ? Vec3(pos.x, dragged.Position().y, pos.z) : pos + offset);
}

std::string FN_Link::GetServerInfo() const {
    return LinkTo == RefTarget::Runtime_Owner    ? "o"
           : LinkTo == RefTarget::Runtime_Target ? "t"
                                                 : GetDefaultServerInfo();
}
