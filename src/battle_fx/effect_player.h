// The root of every effect. It runs the effect's nodes once a frame and deactivates itself at the
// end, which frees it for reuse.
#pragma once

#include <map>
#include <span>

#include "engine/engine.h"
#include "engine/render/renderer.h"

class DiSetProj;
class FN_Base;
struct PooledPlayers;

/// Whoever shows an effect takes an instance, calls an `Init` and then activates its object.
class FN_Player : public engine::Component {
public:
    using Object = engine::Object;
    using Vec3 = engine::Vec3;

    /// Seconds. A negative one marks a lasting attack, which runs 1.5 s from each `Init`.
    float LifeTime = 1;

    engine::Ref<DiSetProj> Projectile;
    engine::Ref<Object> Owner, Target;
    float OwnerRadius = 0, TargetRadius = 0;
    /// On `BiTimer::GetTime`.
    float StartTime = 0, endTime = 0;

    /// An inactive instance of the template, cloned when none is free. Null on failure.
    static FN_Player* GetFX(const FN_Player& source);
    /// Destroys all that `GetFX` has made.
    static void Cleanup();

    void Init(DiSetProj* proj, Object* owner, Object* target, float ownerRad, float targetRad);
    void Init(Object* owner, float ownerRad) { Init(owner, nullptr, ownerRad, 0); }
    void Init(Object* owner, Object* target, float ownerRad, float targetRad) {
        Init(nullptr, owner, target, ownerRad, targetRad);
    }
    void Init(DiSetProj* proj, Object* target, float targetRad) {
        Init(proj, nullptr, target, 0, targetRad);
    }
    void Init(Vec3 forward, Object* owner, Object* target, float ownerRad, float targetRad);
    void Init(Vec3 forward, Vec3 pos);
    /// Puts the position nodes, in their order, on the points.
    void Init(DiSetProj* proj, std::span<const Vec3> posList, Object* owner, Object* target,
              float ownerRad, float targetRad);

    /// Starts it unless it is running.
    void Play(Object* owner, float ownerRad);
    /// Ends it, through its fade node if it has one.
    void Stop();
    /// Ends it at once.
    void Quit();
    /// Ends the nodes, and leaves the object as it is.
    void Fini();

    /// Collects the nodes of this player and of those nested in it, and deactivates them all.
    void Prepare();
    void PrepareExtract();
    /// Its fields of a projectile definition, from `ContAtk` on.
    std::string GetServerData();

    static void Describe(engine::Schema<FN_Player>& schema);

private:
    friend class EffectPool;
    friend struct PooledPlayers;

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LeafPrepare();
    void CollectNodes(const Object& from);
    template <typename Node>
    Node* FirstNode() const;

    bool isPrepared = false;
    /// Its own nodes, without those of the players below it, by `ExecuteOrder`.
    std::vector<engine::Ref<FN_Base>> orderList;
    bool hasFadeAction = false;
    /// The pool's clones of its template, when it is one of them, which it rejoins as it ends.
    std::weak_ptr<PooledPlayers> pool_;
    /// Where it stands among them, in the order they were made.
    size_t pooled_at_ = 0;
    bool listed_free_ = false;
};

/// The clones of one template in the order they were made, and the places of those that have ended
/// since they were last taken, the first on top, so that taking the first free one costs the same
/// however many of them are playing.
struct PooledPlayers {
    std::vector<engine::Ref<FN_Player>> all;
    std::vector<size_t> ended;
    /// The place of the first of them destroyed behind the pool's back, if any: a take that would
    /// meet it before any free one fails.
    size_t first_destroyed = SIZE_MAX;

    void ListEnded(size_t at);
    /// The first free one's place, those taken since they ended dropped; SIZE_MAX when none is.
    size_t FirstFree();
};

/// The players cloned from some templates, which are free whenever their object is inactive.
class EffectPool {
public:
    /// Null, with the failure in the log, when `source` is no effect or a clone has been destroyed
    /// behind the pool's back. The first failure also lists the pool's contents: a server can have
    /// each record of a message fail.
    FN_Player* Take(const std::string& key, const engine::Object* source);
    /// What taking `count` more players of `key` copies and holds, once the free ones are taken
    /// first: the copies of `source` that `Take` makes.
    engine::Footprint TakingHolds(const std::string& key, const engine::Object* source,
                                  size_t count) const;
    void EndAll();
    void DestroyAll();

private:
    FN_Player* Fail(const std::string& key, const char* reason);

    std::map<std::string, std::shared_ptr<PooledPlayers>> players_;
    /// What a copy of each source holds, measured at its first copy.
    std::map<std::string, engine::Footprint> holds_;
    bool listed_ = false;
};
