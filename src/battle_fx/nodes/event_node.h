// The node that does one action at one moment of the effect.
#pragma once

#include "battle_fx/nodes/node.h"

namespace engine {
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine
class FD_Shake;

namespace FX {

NAMED_ENUM(RefEvent, int, None, OnActive, OnDeactive, OnHit = 10, OnHitEnd);
NAMED_ENUM(RefAction, int, None, Active, Deactive, Fire = 10, Suicide = 20, Die, CameraShake = 30);

}  // namespace FX

class FN_Event : public FN_Base {
public:
    using RefEvent = FX::RefEvent;
    using RefAction = FX::RefAction;

    /// Also puts the listed things into the state from which the action changes them.
    void Init(FN_Player& player) override;

    static void Describe(engine::Schema<FN_Event>& schema);

private:
    void OnEnable() override { Reach(RefEvent::OnActive); }
    void OnDisable() override { Reach(RefEvent::OnDeactive); }
    void OnHit() { Reach(RefEvent::OnHit); }
    void OnHitEnd() { Reach(RefEvent::OnHitEnd); }
    void Reach(RefEvent moment);
    void SetShown(bool shown) const;
    void do_active() const { SetShown(true); }
    void do_deactive() const { SetShown(false); }
    void do_fire() const;
    void do_suicide() const { TellAttacker("Suicide"); }
    void do_die() const { TellAttacker("Die"); }
    void do_shake() const;
    void TellAttacker(const char* message) const;

    RefEvent EventIs = RefEvent::None;
    RefAction ActionIs = RefAction::None;
    std::vector<engine::Ref<Object>> ObjectList;
    std::vector<engine::Ref<engine::Renderer>> RendererList;
    std::vector<engine::Ref<engine::Collider>> ColliderList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystemList;
    std::vector<engine::Ref<DiSetProj>> ProjectileList;
    engine::Ref<FD_Shake> ShakeValues;

    engine::Ref<FN_Player> owner;
    /// The moment that it waits for in this run. A hit counts once.
    RefEvent armed_ = RefEvent::None;
};
