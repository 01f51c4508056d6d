/*
 * Deals a projectile part's damage list out over the node's hit times. Init splits the damage into
 * tickBuffer, then apply_hit runs frame by frame, taking each due share from the list, telling the
 * unit and spawning the hit effect. With UseColliderHit the node stays idle until a contact or
 * another sender raises OnHit, which starts the same step. After the last hit the list is settled
 * and OnHitEnd is sent.
 */
#include "battle_fx/nodes/collider_node.h"

#include "battle_client/battle_timer.h"
#include "battle_fx/effect_tools.h"
#include "battle_fx/projectile_display.h"
#include "battle_fx/unit_display.h"
#include "core/format.h"
#include "core/log.h"
#include "engine/physics/collider.h"
#include "engine/templates/schema.h"

namespace {

std::string VectorText(engine::Vec3 v) {
    return core::Format("{0:F1},{1:F1},{2:F1}", v.x, v.y, v.z);
}

}  // namespace

void FN_Collider::Describe(engine::Schema<FN_Collider>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(DmgRate_Start, DmgRate_End, UseColliderHit, UseStretchedSize, HitTimingList, HitDir);
    OPTIONAL_FIELDS(HitEffect);
    HANDLERS(OnHit, OnTriggerEnter);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(FN_Collider);

std::shared_ptr<PartDamage> FN_Collider::Damages() const {
    // Looked up anew at each use, as the projectile may have none; the shared pointer keeps the
    // list alive while a caller works on it.
    return owner && owner->Projectile ? owner->Projectile->MyDmgList : nullptr;
}

void FN_Collider::Init(FN_Player& player) {
    owner = player;
    curHitCount = 0;
    tickBuffer.clear();
    const auto damages = Damages();
    // Without hit times the buffer stays empty, so nothing is divided by zero and apply_hit goes
    // straight to settling. With 100 damage and 4 hit times, each share is 25.
    if (damages && !HitTimingList.empty()) tickBuffer = damages->entries;
    for (PartDamage::Entry& share : tickBuffer) share.damage /= core::Count(HitTimingList);

    firstHitTime = player.StartTime;
    // Finish leaves the node idle, which is the state OnTriggerEnter requires before it accepts a
    // contact.
    UseColliderHit || !damages ? Finish() : SetStep(&FN_Collider::apply_hit);
}

void FN_Collider::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    const auto damages = Damages();
    // Contacts during a running hit sequence are ignored, and so are units that are not in the
    // damage list.
    if (UseColliderHit && IsIdle() && damages &&
        damages->Find(FX::RootOf(&other->object())->Get<DiSetUnit>())) {
        // Sent as a message instead of called directly, so that an FN_Event on the same object can
        // react to it as well.
        object().Send("OnHit", object().Position());
    }
}

void FN_Collider::OnHit(Vec3 position) {
    if (!owner) return;
    hitPos = position;
    firstHitTime = BiTimer::GetTime();
    // The step runs at once, so a hit time of 0 lands in this very call. curHitCount is not reset
    // here; only Init does that.
    Begin(&FN_Collider::apply_hit, RefType::Constant, *owner);
}

void FN_Collider::apply_hit(FN_Player& player) {
    const auto damages = Damages();
    // Catches up on every hit time that has passed, and stops at the first that has not, so the
    // times must ascend. Started at 10.0 with times 0.2 and 0.5, a frame at 10.3 deals the first
    // hit and one at 10.6 the second.
    for (; curHitCount < HitTimingList.size(); ++curHitCount) {
        if (HitTimingList[curHitCount] + firstHitTime > BiTimer::GetTime()) return;
        // A copy, because a unit's answer may fire this projectile anew.
        for (const PartDamage::Entry& share : std::vector(tickBuffer)) {
            // Searched again for each share, since the answer to an earlier one may have changed
            // the list.
            PartDamage::Entry* left = damages ? damages->Find(share.Unit()) : nullptr;
            if (!left) continue;
            left->damage -= share.damage;
            share.unit->object().Send("DamagedHit", share.damage);
            spawn_hit_effect(player, *share.unit);
        }
    }
    if (damages) damages->Settle();
    // Must come before the message: a handler may start this node again, and a later Finish would
    // wipe out that new step.
    Finish();
    object().Send("OnHitEnd", object().Position());
}

void FN_Collider::spawn_hit_effect(FN_Player& player, DiSetUnit& target) const {
    FN_Player* effect = HitEffect ? FN_Player::GetFX(*HitEffect) : nullptr;
    if (!effect) return;
    // The effect's own facing, kept for None and for Pos_Received.
    Vec3 forward = effect->object().Forward();
    switch (HitDir) {
        case HitDirType::Proj_Forward: forward = player.object().Forward(); break;
        case HitDirType::Proj_To_Target:
            forward = target.object().Position() - player.object().Position();
            break;
        case HitDirType::Col_Forward: forward = object().Forward(); break;
        case HitDirType::Col_To_Target:
            forward = target.object().Position() - object().Position();
            break;
        default: break;
    }
    // hitPos is what OnHit last stored, so this choice belongs with hits that come through OnHit.
    if (HitDir == HitDirType::Pos_Received) {
        effect->Init(forward, hitPos);
    } else {
        effect->Init(forward, player.Owner.get(), target.trHit.get(), player.OwnerRadius,
                     target.hitRadius);
    }
    effect->object().SetActive(true);
}

std::string FN_Collider::GetServerInfo() const {
    const engine::Collider* collider = object().Get<engine::Collider>();
    const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider);
    const auto* box = dynamic_cast<const engine::BoxCollider*>(collider);
    // Only spheres and boxes can be described. A missing collider is no reason to stop here,
    // because the rates and hit times still count.
    if (collider && !sphere && !box) return GetDefaultServerInfo();

    const Object& root = *FX::RootOf(&object());
    const Vec3 euler = engine::EulerAngles(object().Rotation());
    if (box) {
        core::LogDebug("------------ : {} : {}", root.name, object().name);
        core::LogDebug("{}", VectorText(object().Position()));
        core::LogDebug("{}", VectorText(euler));
    }
    // With UseColliderHit the three vectors are written as zeros, though the shape letter remains.
    const bool has_shape = collider && !UseColliderHit;
    const auto field = [&](Vec3 value) { return VectorText(has_shape ? value : Vec3(0)); };
    // A sphere of radius 0.5, one unit along z from its root, with default rates and hit times 0.2
    // and 0.5, gives "s|f|0.0,0.0,1.0|0.0,0.0,0.0|0.5,0.5,0.5|100|100|2|0.2".
    return core::Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8:F1}",
                        sphere ? "s"
                        : box  ? "b"
                               : "-",
                        collider && UseStretchedSize ? "s" : "f",
                        field(object().Position() - root.Position()), field(euler),
                        field(sphere ? Vec3(sphere->radius)
                              : box  ? box->size
                                     : Vec3(0)),
                        DmgRate_Start, DmgRate_End, HitTimingList.size(),
                        HitTimingList.empty() ? 0 : HitTimingList.front());
}
