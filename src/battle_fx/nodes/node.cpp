/*
 * Holds what the effect nodes share for finding their references. Resolve gives the object a
 * RefTarget means, IsPoint tells whether its place or its facing is wanted, and RadiusOf gives the
 * matching radius.
 */
#include "battle_fx/nodes/node.h"

#include "battle_fx/effect_tools.h"
#include "engine/templates/schema.h"

using enum FX::RefTarget;

void FN_Base::Describe(engine::Schema<FN_Base>& schema) { FIELDS(ExecuteOrder, ForceUpdate); }

// A point kind and its "_Forward" twin yield the same object, so callers need IsPoint to know
// which part to read. None and Target_Position name no object and give null.
engine::Object* FN_Base::Resolve(RefTarget kind, const FN_Player& player,
                                 const engine::Ref<Object>& preset) {
    switch (kind) {
        case Preset:
        case Preset_Forward: return preset.get();
        case Projectile_Forward: return &player.object();
        case Runtime_Owner:
        case Owner_Forward: return player.Owner.get();
        case Runtime_Target:
        case Target_Forward: return player.Target.get();
        case Owner_Root:
        case Owner_Root_Forward: return FX::RootOf(player.Owner.get());
        case Target_Root:
        case Target_Root_Forward: return FX::RootOf(player.Target.get());
        default: return nullptr;
    }
}

bool FN_Base::IsPoint(RefTarget kind) {
    return kind == Preset || kind == Runtime_Owner || kind == Runtime_Target ||
           kind == Owner_Root || kind == Target_Root;
}

// Only the owner and target have a radius; a preset counts as 0.
float FN_Base::RadiusOf(RefTarget kind, const FN_Player& player) {
    if (kind == Runtime_Owner || kind == Owner_Root) return player.OwnerRadius;
    return kind == Runtime_Target || kind == Target_Root ? player.TargetRadius : 0;
}

void FN_PhysicTrigger::Describe(engine::Schema<FN_PhysicTrigger>& schema) {
    schema.Inherit<FN_Base>();
    OPTIONAL_FIELDS(EffectObject);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(FN_PhysicTrigger);
