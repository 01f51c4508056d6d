/*
 * Runs effects and recycles their players. A take gives an inactive player, Init sets its fields
 * and then its nodes, and activating the object starts the frames: each LateUpdate applies the
 * nodes in order until endTime, when Quit ends them and deactivates the object. That deactivation
 * puts the player's place back on its pool's heap, from which the next take picks the lowest free
 * one. The player holds its pool weakly, so a player that outlives its pool simply reports to
 * nobody.
 */
#include "battle_fx/effect_player.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "app/resources/resource_pool.h"
#include "battle_client/battle_timer.h"
#include "battle_fx/effect_tools.h"
#include "battle_fx/nodes/collider_node.h"
#include "battle_fx/nodes/placement_nodes.h"
#include "battle_fx/nodes/timed_nodes.h"
#include "battle_fx/projectile_display.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"

using engine::Include;
using engine::Ref;

namespace {

constexpr float kLastingSeconds = 1.5f;

/// By the name of the template's object.
EffectPool recyclePool;

}  // namespace

void FN_Player::Describe(engine::Schema<FN_Player>& schema) {
    FIELDS(LifeTime);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Player);

FN_Player* FN_Player::GetFX(const FN_Player& source) {
    return recyclePool.Take(source.object().name, &source.object());
}

void FN_Player::Cleanup() { recyclePool.DestroyAll(); }

template <typename Node>
Node* FN_Player::FirstNode() const {
    // The lowest ExecuteOrder wins, and destroyed nodes are passed over, as a cast of null gives
    // null.
    for (const Ref<FN_Base>& node : orderList) {
        if (Node* found = dynamic_cast<Node*>(node.get())) return found;
    }
    return nullptr;
}

void FN_Player::Init(DiSetProj* proj, Object* owner, Object* target, float ownerRad,
                     float targetRad) {
    // Preparing deactivates this object and the players nested in it, so it happens once, ahead of
    // everything else.
    if (!isPrepared) Prepare();
    Projectile = proj;
    Owner = owner;
    Target = target;
    OwnerRadius = ownerRad;
    TargetRadius = targetRad;
    StartTime = BiTimer::GetTime();
    // Begun at 10, a LifeTime of -1 ends at 11.5, while one of 0 ends in the first LateUpdate,
    // after its nodes have been applied once.
    endTime = StartTime + (LifeTime < 0 ? kLastingSeconds : LifeTime);
    // The nodes come last because they are handed this player and may read the fields set above.
    for (const Ref<FN_Base>& node : orderList) node->Init(*this);
}

void FN_Player::Init(Vec3 forward, Object* owner, Object* target, float ownerRad, float targetRad) {
    // Here the facing is set first, so the nodes start with it; the overload with a position
    // places and turns the object after them.
    FX::SetForward(object(), forward);
    Init(owner, target, ownerRad, targetRad);
}

void FN_Player::Init(Vec3 forward, Vec3 pos) {
    Init(&object(), &object(), 0, 0);
    object().SetPosition(pos);
    FX::SetForward(object(), forward);
}

void FN_Player::Init(DiSetProj* proj, std::span<const Vec3> posList, Object* owner, Object* target,
                     float ownerRad, float targetRad) {
    Init(proj, owner, target, ownerRad, targetRad);
    std::vector<FN_Position*> nodes = object().GetAllInChildren<FN_Position>(Include::Inactive);
    std::ranges::stable_sort(nodes, {}, &FN_Position::ExecuteOrder);
    // Surplus points are ignored, and surplus nodes keep the place that their Init gave them.
    for (size_t i = 0; i < std::min(nodes.size(), posList.size()); ++i)
        nodes[i]->object().SetPosition(posList[i]);
}

void FN_Player::Play(Object* owner, float ownerRad) {
    if (object().IsActiveInHierarchy()) return;
    Init(owner, ownerRad);
    object().SetActive(true);
}

void FN_Player::Stop() {
    if (!hasFadeAction) return Quit();
    // The fade only begins here. The player stays active, and its object is not deactivated by
    // this call itself.
    if (object().IsActiveInHierarchy()) FirstNode<FN_Fade>()->FadeOut();
}

void FN_Player::Quit() {
    if (!object().IsActiveInHierarchy()) return;
    Fini();
    object().SetActive(false);
}

void FN_Player::Fini() {
    for (const Ref<FN_Base>& node : orderList) {
        // A node's object may be destroyed before its player, which leaves a null reference in the
        // list.
        if (node) node->Fini(*this);
    }
}

void FN_Player::LateUpdate() {
    for (const Ref<FN_Base>& node : orderList) {
        if (node) node->Apply(*this);
    }
    if (endTime <= BiTimer::GetTime()) Quit();
}

void FN_Player::OnDisable() {
    const std::shared_ptr<PooledPlayers> pool = pool_.lock();
    // The flag keeps a place from being listed twice when the object is disabled again before a
    // take has dropped it from the heap.
    if (pool && !std::exchange(listed_free_, true)) pool->ListEnded(pooled_at_);
}

void FN_Player::OnDestroy() {
    // Only the earliest destroyed place matters, since a take looks from the front.
    if (const std::shared_ptr<PooledPlayers> pool = pool_.lock())
        pool->first_destroyed = std::min(pool->first_destroyed, pooled_at_);
}

void PooledPlayers::ListEnded(size_t at) {
    ended.push_back(at);
    // With std::greater the heap has its smallest place on top.
    std::ranges::push_heap(ended, std::greater{});
}

size_t PooledPlayers::FirstFree() {
    // One that has been taken and is playing again leaves the list here. The one that is free
    // stays in it until then, since a caller may take one and not play it.
    while (!ended.empty()) {
        const Ref<FN_Player>& player = all[ended.front()];
        // A destroyed player stops the search too. Its place is then no lower than
        // first_destroyed, so Take fails and never returns the null.
        if (!player || !player->object().IsActive()) return ended.front();
        // Clearing the flag lets its next OnDisable list it again.
        player->listed_free_ = false;
        std::ranges::pop_heap(ended, std::greater{});
        ended.pop_back();
    }
    return SIZE_MAX;
}

void FN_Player::Prepare() {
    // This fills orderList, which the search for a fade node needs.
    PrepareExtract();
    hasFadeAction = FirstNode<FN_Fade>() != nullptr;
}

void FN_Player::PrepareExtract() {
    for (FN_Player* player : object().GetAllInChildren<FN_Player>(Include::Inactive)) {
        player->object().SetActive(false);
        player->LeafPrepare();
    }
}

void FN_Player::LeafPrepare() {
    // A second pass would append the same nodes again, and each would then run twice a frame.
    if (std::exchange(isPrepared, true)) return;
    CollectNodes(object());
    std::ranges::stable_sort(orderList, {},
                             [](const Ref<FN_Base>& node) { return node->ExecuteOrder; });
}

void FN_Player::CollectNodes(const Object& from) {
    for (const auto& component : from.Components()) {
        if (auto* node = dynamic_cast<FN_Base*>(component.get())) orderList.emplace_back(node);
    }
    for (const Object* child : from.Children()) {
        // A child with its own player is left out with all below it, as that player runs those
        // nodes itself.
        if (!child->Get<FN_Player>()) CollectNodes(*child);
    }
}

std::string FN_Player::GetServerData() {
    if (!isPrepared) PrepareExtract();
    const FN_Link* link = FirstNode<FN_Link>();
    const FN_Collider* collider = FirstNode<FN_Collider>();
    return (LifeTime < 0 ? "1|" : "0|") +
           (link ? link->GetServerInfo() : FN_Link::GetDefaultServerInfo()) + "|" +
           (collider ? collider->GetServerInfo() : FN_Collider::GetDefaultServerInfo());
}

FN_Player* EffectPool::Take(const std::string& key, const engine::Object* source) {
    std::shared_ptr<PooledPlayers>& pool = players_[key];
    if (!pool) pool = std::make_shared<PooledPlayers>();
    // The first free one in the order they were made, unless one destroyed comes before it.
    const size_t free = pool->FirstFree();
    // With place 3 free, a destroyed place 1 fails the take and a destroyed place 5 does not. With
    // none free, any destroyed one fails it.
    if (pool->first_destroyed != SIZE_MAX && pool->first_destroyed <= free)
        return Fail(key, "a pooled one has been destroyed");
    if (free != SIZE_MAX) return pool->all[free].get();
    if (!source || !source->Get<FN_Player>()) return Fail(key, "there is no such effect");
    // A copy of downloaded content, held by the battle as its units are.
    const auto holds = holds_.try_emplace(key, engine::Footprint::Of(*source)).first->second;
    // A refusal comes before anything is charged or cloned.
    if (!CiResourcePool::Admit(holds)) return nullptr;
    engine::Template::ChargeCopy(holds);
    engine::Object& clone = source->Clone();
    // This comes before pool_ is set, so an OnDisable here finds no pool and lists nothing; the
    // place is listed below, once it is known.
    clone.SetActive(false);
    FN_Player& player = *clone.Get<FN_Player>();
    player.pool_ = pool;
    player.pooled_at_ = pool->all.size();
    player.listed_free_ = true;
    pool->all.emplace_back(&player);
    // It counts as free until it is activated, so a second take before that returns the same
    // player.
    pool->ListEnded(player.pooled_at_);
    return &player;
}

engine::Footprint EffectPool::TakingHolds(const std::string& key, const engine::Object* source,
                                          size_t count) const {
    if (!source || !source->Get<FN_Player>()) return {};
    size_t free = 0;
    if (const auto players = players_.find(key); players != players_.end()) {
        // Each that has ended is on its pool's list until it is taken and plays again.
        const PooledPlayers& pool = *players->second;
        free = std::ranges::count_if(pool.ended, [&](size_t at) {
            return pool.all[at] && !pool.all[at]->object().IsActive();
        });
    }
    const auto measured = holds_.find(key);
    const engine::Footprint holds =
        measured == holds_.end() ? engine::Footprint::Of(*source) : measured->second;
    // Five wanted with two free make three copies. The comparison keeps the unsigned difference
    // from wrapping when more are free than wanted.
    return holds.Times(count > free ? count - free : 0);
}

FN_Player* EffectPool::Fail(const std::string& key, const char* reason) {
    static core::RepeatedLine missing(core::LogLevel::Error);
    missing.Write("[Error] : the effect {} cannot be had: {}", key, reason);
    // The contents are listed once in the pool's lifetime, while the error line is written at each
    // failure.
    if (std::exchange(listed_, true)) return nullptr;
    for (const auto& [its_key, pool] : players_) {
        core::LogDebug("[{}] : ", its_key);
        for (const Ref<FN_Player>& player : pool->all)
            core::LogDebug("{}", player ? player->object().name : "(destroyed)");
    }
    return nullptr;
}

void EffectPool::EndAll() {
    for (const auto& [key, pool] : players_) {
        for (const Ref<FN_Player>& player : pool->all) {
            if (!player) continue;
            // Quit would skip the inactive players, so the nodes are ended directly here.
            player->Fini();
            player->object().SetActive(false);
        }
    }
}

void EffectPool::DestroyAll() {
    // Ending them first brings back the parts that fly detached.
    EndAll();
    holds_.clear();
    // The map is emptied first, so a later take of the same key starts a new pool and does not
    // fail on the destroyed players.
    for (const auto& [key, pool] : std::exchange(players_, {})) {
        for (const Ref<FN_Player>& player : pool->all) {
            if (player) player->object().Destroy();
        }
    }
}
