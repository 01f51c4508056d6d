// The store of loaded presentation objects: a battle's templates and finished units and
// projectiles, and the lobby's large models and pictures. For the main thread only.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "net/packet/object_id.h"

namespace engine {
class Template;
class Texture;
}  // namespace engine
class BiProjectile;
class BiUnit;
class DiSetUnitHD;

/// It owns what it stores. What it hands out belongs to the battle until it is recycled.
class CiResourcePool {
public:
    using Model = std::shared_ptr<engine::Template>;
    using Picture = std::shared_ptr<engine::Texture>;

    /// The inactive parent of stored objects, under which a copy of a model does not wake.
    static engine::Object& Shelf();

    // While the battle pools are closed, nothing is added, instantiated or recycled. What the
    // battle holds is counted from their opening, which comes before its map, with what outlives
    // every scene.
    static void Open();
    static void Close();

    // What the battle holds together, every template and copy of a unit or projectile and every
    // copy of a status effect, from the pools' opening to their closing, is bounded: a copy that
    // would pass a bound is not made, and the caller goes on as without a template. The bounds are
    // five times what a battle of 500 units a team holds, unless a bound says otherwise: each unit
    // of a realistic model of 50 to 90 objects, with a skinned body on a skeleton of 36 to 76
    // joints that an animator of its own turns in clips that send events, a weapon, both casting
    // shadows, a glowing effect and a trigger volume (the heaviest sample model has 12 objects and
    // 1,100 vertices), with the sample's shell in flight for each, a trail and a solid volume.

    /// The objects of every template and copy, some 200 bytes each, about 100 MB: five times the
    /// realistic field of 90 objects a unit, 103,161.
    static constexpr uint64_t kMostObjects = 550'000;
    /// What a frame of the battle's camera, and of the cameras that the copies hold, costs to draw
    /// the copies' renderers, in the units of `core::WorkBudget`: every camera draws every
    /// renderer, so this bounds their product, vertices included. It holds the whole field of
    /// honest models, 1,249 units a team with a shot in flight for each (2.8 Gi), and no more,
    /// since it stands for a frame's time: the shapes that cost most for their drawing, many
    /// planes or bodies of many sides that cast their shadows, take some 0.4 to 0.6 s a frame at
    /// it. 500 units a team of the realistic model of 90 objects, with a weapon and an effect
    /// besides its body and a shell in flight for each, draw 2.80 Gi, a margin of 1.12: its body
    /// of 77 bones is four draw calls, and its shadow four more.
    static constexpr uint64_t kMostUnitDrawing = uint64_t{25} << 27;
    /// The bones that the copies' renderers list, each copied and mapped into its copy: a skinned
    /// body's bones are the joints of its skeleton, some 40 to 90. Some 8 MB, and 0.05 s to copy.
    static constexpr uint64_t kMostBones = 500'000;
    /// What a frame may test for contacts: the product of the copies' trigger volumes and of their
    /// solid ones, which is how many touch when all stand at one spot (a frame tests only those
    /// that are near). Some 0.2 s of a frame, and some 100 MB of contacts, where every one of them
    /// touches: two and a half times the realistic field (2.01 M), not five, since at five a crowd
    /// at one spot would hold more than 200 MB of them.
    static constexpr uint64_t kMostContactPairs = 5'000'000;
    /// What the copies' animators walk each frame, `Footprint::animation`, drawn or not, in steps
    /// of some 40 ns (`AnimatorController::StepsAFrame`): some 80 ms of every frame, five times 500
    /// units a team of a realistic model of 90 objects whose animator turns each of its 76 joints
    /// in every state (390,628 steps).
    static constexpr uint64_t kMostAnimationSteps = 2'000'000;
    /// The bytes that the copies' objects and components hold, names, tags, texts and lists, which
    /// each copy copies and keeps (`Footprint::bytes`): 500 units a team of the realistic model of
    /// 90 objects with its shell in flight hold 2.8 MB, and a name plate of 50 characters on each
    /// unit would keep 24 KB a unit more, 24 MB; the bound is some twice that, not five times, as
    /// the plate is more than any sample model holds.
    static constexpr uint64_t kMostBytes = uint64_t{64} << 20;
    /// What the copies' components do of their own each frame, drawn or not, as their kinds state
    /// (`Footprint::running`), in work units of some 6 ns: some 12 ms of every frame. 500 units a
    /// team of the realistic model with its shell ask for 0.13 million, and a name plate of 50
    /// characters on each unit for 3,200 a unit more.
    static constexpr uint64_t kMostRunning = uint64_t{2} << 20;
    /// What the copies cost when they leave the world, at the battle's end or as they go, as their
    /// objects and kinds state (`Footprint::leaving`), in work units of some 6 ns: 128 Mi, some 1 s
    /// of hostile kinds. 500 units a team of the realistic model of 90 objects with its shell in
    /// flight state 25.4 Mi, a margin of 5.04; the whole field that the drawing bound shows leaves
    /// 29 Mi in 0.77 s. 54 effects of 10,000 lights, 4.5 s from the battle's end to the lobby, are
    /// now 5.
    static constexpr uint64_t kMostLeaving = uint64_t{128} << 20;
    /// What the copies that one battle message admits may add to what a frame draws, in the units
    /// of `kMostUnitDrawing`, since every frame after the message draws them, and as much the
    /// copies that one frame makes outside a message, the shots that units fire as their clips
    /// play. The heaviest honest growth is a frame's volley: a whole team of 1,249 units of the
    /// sample's marine firing the sample's rocket at once adds 1.16 Gi, and both teams of 500 units
    /// of the realistic model of 90 objects firing the sample's shell 0.92 Gi; a create of a
    /// hundred units of that model, some 0.17 Gi. A margin of 1.08, not five, as the field's own
    /// bound, since it too stands for a frame's time: a model of 5,000 planes makes seven units a
    /// message, and a unit that fires a shot of as many, 13 shots in the attack's message and the
    /// frame in which the clips fire, whose three drawn frames take 0.6 to 1.05 s with the message.
    static constexpr uint64_t kMostDrawingAMessage = uint64_t{5} << 28;
    /// What making the copies that one frame admits outside a battle message may cost, in the
    /// units of `core::WorkBudget` that `engine::Template::CopyWork` counts, as a message's budget
    /// bounds the making of its own: no budget is open as clips fire shots and play effects. Five
    /// times the heaviest honest frame, a whole team of 1,249 units of the sample's marine firing
    /// the sample's rocket at once (4.38 Mi; both teams of 500 units of the realistic model of 90
    /// objects firing the sample's shell, 3.62 Mi). A frame at it spends some 0.3 to 0.5 s making
    /// them: 100 units whose clips play, in every frame, an effect of 10,000 lights made 54 copies
    /// in one frame, 1.5 to 2.2 s, where it lets nine a frame be made, each frame under 0.5 s.
    static constexpr uint64_t kMostCopyingAFrame = uint64_t{22} << 20;
    /// While one lives, copies are admitted only as far as they add `kMostDrawingAMessage` to what
    /// a frame draws of what the battle held when the outermost one opened. Each battle message's
    /// handling opens one, and its budget pays for its copies' making. Outside them, the copies
    /// that one frame makes, the shots that units fire as their clips play, the effects that the
    /// clips play and those of the hits, a map or a lobby model, may together add as much, and
    /// cost `kMostCopyingAFrame` to make: one that would pass either is not made, and the frame
    /// goes on without it, as without its template: a unit fires no shot, and its damage lands
    /// at its next change of state; an effect is not shown.
    class Growth {
    public:
        Growth();
        ~Growth();
        Growth(const Growth&) = delete;
        Growth& operator=(const Growth&) = delete;

    private:
        bool outermost_;
    };
    /// While one lives, what is admitted replaces the field rather than adding to it, as the
    /// snapshot after a reconnection does, which clears the field and places every unit again: it
    /// is held by the field's own bounds alone, and not by what a message may add, since no frame
    /// after it draws more than the field may hold. The honest snapshot of 500 units a team of the
    /// realistic model of 90 objects onto an empty field adds what that field draws, 1.67 Gi; a
    /// hostile one of 5,000 planes a unit that fills the field to its bound in one message costs
    /// its frames what any field at the bound does.
    class Replacing {
    public:
        Replacing();
        ~Replacing();
        Replacing(const Replacing&) = delete;
        Replacing& operator=(const Replacing&) = delete;

    private:
        bool outermost_;
    };
    /// While one lives, nothing is admitted: for a message whose copies the field cannot take
    /// whole, which then goes on as without any of them, so that it makes none.
    class Refusing {
    public:
        Refusing();
        ~Refusing();
        Refusing(const Refusing&) = delete;
        Refusing& operator=(const Refusing&) = delete;

    private:
        bool outermost_;
    };
    /// While one lives, the copies that a message makes, which hold `copies` together, draw on the
    /// work that it paid for them as it opened, before it changed anything, where the field takes
    /// them all; where it does not, nothing is paid and a `Refusing` is open, so that the message
    /// goes on as without any of them.
    class WholeCopies {
    public:
        explicit WholeCopies(const engine::Footprint& copies);
        WholeCopies(const WholeCopies&) = delete;
        WholeCopies& operator=(const WholeCopies&) = delete;
        /// Whether the field takes them, and they are paid for.
        bool Taken() const { return taken_; }

    private:
        static uint64_t Pay(const engine::Footprint& copies, bool& taken);

        bool taken_ = false;
        engine::Template::Prepaid paid_;
        std::optional<Refusing> refused_;
    };
    /// What the battle's templates and copies hold, for the bounds above.
    static const engine::Footprint& Held();
    /// Whether copies that hold `copies` together would pass no bound, that of the open `Growth`
    /// included: for a message that settles what all its copies will hold before it changes
    /// anything.
    static bool Admits(const engine::Footprint& copies);
    /// A copy on the shelf of a unit's model or a projectile's, to be made a template; null while
    /// closed, or when it would pass a bound.
    static engine::Object* CopyModel(const engine::Template& model);
    /// The one door by which downloaded content becomes live: counts a copy that holds `copy` among
    /// what is held; false, with the copy not to be made, when it would pass a bound, logged once a
    /// battle. Every copy of downloaded content passes here before it is made, and is charged to
    /// the open budget with `engine::Template::ChargeCopy` once it is admitted: the battle's
    /// templates and copies, its map, the lobby's map and models and the effect pack. What the
    /// lobby admits is counted until the next battle opens the pools, whose map replaces it; a
    /// lobby model, again in each stay in the lobby, until it leaves the cache (`AdmitUnitHD`).
    static bool Admit(const engine::Footprint& copy);
    /// Counts a map's scene, which replaces the scene of the map loaded before it: what that one
    /// held comes off the count that holds it, so that loading the lobby again, with no battle in
    /// between, holds one lobby's map however often it is loaded. False, with the scene it would
    /// replace still counted, when it would pass a bound.
    static bool AdmitScene(const engine::Footprint& scene);
    /// A copy of a downloaded template under `parent`, once it passes `Admit`; null, with
    /// nothing made, when it would pass a bound.
    static engine::Object* Admitted(const engine::Template& model, engine::Object* parent);
    /// What an admitted copy holds, and the count of what is held that counts it.
    struct Counted {
        engine::Footprint holds;
        uint64_t count = 0;
    };
    /// The same, for a copy that outlives every scene: what it holds stays counted in what each
    /// battle and the lobby hold after it, until the world goes.
    static engine::Object* Kept(const engine::Template& model);

    static void AddObject(const std::string& name, Model object);
    static Model GetObject(const std::string& name);
    static void RemoveObject(const std::string& name);
    static void ClearObjectContainer();

    /// Prepares the unit, and makes it the template of that card.
    static void AddUnit(ObjectId netID, engine::Ref<BiUnit> unit);
    static engine::Ref<BiUnit> GetUnit(ObjectId netID);
    static void RemoveUnit(ObjectId netID);
    static void ClearUnitConatiner();

    static void AddProjectile(const std::string& name, engine::Ref<BiProjectile> proj);
    static engine::Ref<BiProjectile> GetProjectile(const std::string& name);
    static void RemoveProjectile(const std::string& name);
    static void ClearProjectileContainer();

    /// A recycled unit, still inactive, or else a new one with a life bar. Null without a template.
    static engine::Ref<BiUnit> InstantiateUnit(ObjectId netID, bool tower);
    /// What placing `units` more units of the card `netID` will cost, once `freed` of its views are
    /// back in its queue: the copies, with their life bars, that
    /// `InstantiateUnit` makes and charges for those that no view in the queue serves.
    static uint64_t PlacingWork(ObjectId netID, size_t units, size_t freed);
    /// What those copies of the model hold together, as `Admit` counts them.
    static engine::Footprint PlacingHolds(ObjectId netID, size_t units, size_t freed);
    /// Deactivates it. A unit that is queued already stays queued once.
    static void RecycleUnit(engine::Ref<BiUnit> unit);
    static void ClearUnitRecyclePool();

    static engine::Ref<BiProjectile> InstantiateProjectile(const std::string& name);
    /// What handing out `shots` more projectiles of `name` copies and holds, once those queued for
    /// it are taken first: the copies that `InstantiateProjectile` makes.
    static engine::Footprint ShotsHolds(const std::string& name, size_t shots);
    /// Does not deactivate it. One that is not in play is ignored.
    static void RecycleProjectile(engine::Ref<BiProjectile> proj);
    static void ForceRecycleSpawnedProjectiles();
    static void ClearProjectilePool();
    static void ClearSpawnedProjectilePool();
    static void ClearProjectileRecyclePool();

    // The lobby's caches. A key is assigned while its load runs, and then either set or, after a
    // failure, reassigned, which drops it. Setting a key that is not assigned does nothing.
    static bool IsAssigned(int refID);
    static void AssignUnitHD(int refID);
    static void ReassignUnitHD(int refID);
    static void SetUnitHD(int refID, engine::Ref<DiSetUnitHD> unit);
    /// Sets a copy of the downloaded model, which holds its display set at its root, inactive on
    /// the shelf, once it passes `Admit`: null, with nothing made, when it would pass a bound or
    /// the key is not assigned. What it holds is counted among what the lobby holds, in every
    /// stay in the lobby that the cache keeps it through, until it leaves the cache, evicted,
    /// replaced or cleared, so that browsing the cards for as long as a player likes holds no
    /// more than the cache does.
    static engine::Ref<DiSetUnitHD> AdmitUnitHD(int refID, const engine::Template& model);
    /// A live copy under `parent` of `unit`, a lobby model that the cache stores, once it passes
    /// `Admit`: null, with nothing made, when it would pass a bound. What it holds is counted among
    /// what the lobby holds, as `shown` says, until the caller lets the copy go and takes it off
    /// with `Withdraw`.
    static DiSetUnitHD* CopyUnitHD(const DiSetUnitHD& unit, engine::Object& parent, Counted& shown);
    /// Takes what left with a copy off what is held, unless the count that held it has been
    /// cleared since, as the opening and the closing of the battle pools clear it.
    static void Withdraw(const Counted& copy);
    static engine::Ref<DiSetUnitHD> GetUnitHD(int refID);
    static void RemoveUnitHD(int refID);
    static void ClearUnitHDContainer();

    static bool IsAssignedCard(int refID);
    static void AssignCard(int refID);
    static void ReassignCard(int refID);
    static void SetCard(int refID, Picture picture);
    static Picture GetCard(int refID);
    static void RemoveCard(int refID);
    static void ClearCardContainer();

    // The pictures of loading tips, which are never evicted.
    static bool IsAssignedLI(const std::string& name);
    static void AssignLI(const std::string& name);
    static void ReassignLI(const std::string& name);
    static void SetLI(const std::string& name, Picture picture);
    static Picture GetLI(const std::string& name);
    static void RemoveLI(const std::string& name);
    static void ClearLIContainer();

    /// Every half minute, evicts idle models and card pictures if the caches have grown too large.
    static void CheckLifeCycle();

    static inline bool Closed = false;
    /// The projectiles handed out and not recycled since.
    static inline std::vector<engine::Ref<BiProjectile>> spawnedProjList;

private:
    class ShelfKeeper;

    /// `holds`, as the count that is open now holds it.
    static Counted Counting(const engine::Footprint& holds);
    /// Counts again, in the count that is open now, a copy that outlived the count that held it.
    static void Recount(Counted& copy);

    template <typename View>
    static View* CopyOf(const View& original, const engine::Footprint& holds);

    /// Takes the lobby model of `refID`, which has left the cache, off what is held.
    static void ForgetUnitHD(int refID);
    /// Counts the lobby models that are still cached in the count that is open now, as the lobby
    /// holds them again once a battle has closed the pools.
    static void RecountUnitHDs();
    static void ForgetLastAccessed();
    static void ForgetLobby();
};
