// The pool's shelf and its battle half.
#include "app/resources/resource_pool.h"

#include <optional>

#include "battle_client/battle_info.h"
#include "battle_client/units/projectile.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/tower_counter.h"
#include "battle_hud/unit_bar.h"
#include "core/log.h"
#include "core/work_budget.h"
#include "engine/templates/template.h"
#include "ui/item_factory.h"

using engine::Ref;

namespace {

template <typename Key, typename View>
using Queues = std::map<Key, std::deque<Ref<View>>>;

std::map<std::string, CiResourcePool::Model> objectContainer;
std::map<ObjectId, Ref<BiUnit>> unitContainer;
std::map<std::string, Ref<BiProjectile>> projContainer;
Queues<ObjectId, BiUnit> unitRecyclePool;
Queues<std::string, BiProjectile> projRecyclePool;
/// What a copy of each template holds, measured once it is prepared.
std::map<ObjectId, engine::Footprint> unitHolds;
std::map<std::string, engine::Footprint> projHolds;
engine::Footprint held;
/// What the copies that outlive every scene hold, counted anew in what each battle holds.
engine::Footprint kept;
/// What the battle held when the outermost `Growth` opened, while one is open.
std::optional<engine::Footprint> grownFrom;
/// Whether a `Replacing` is open.
bool replacing = false;
/// Whether a `Refusing` is open.
bool refusing = false;
/// What the copies admitted outside a `Growth` in one frame add to a frame's drawing, and what
/// making them costs.
struct MadeInFrame {
    int64_t frame = -1;
    uint64_t drawing = 0;
    uint64_t copying = 0;
};
MadeInFrame madeInFrame;
/// Whether a copy has been refused since the pools were last closed.
bool refused = false;
/// Which count of what is held is open: each clearing of `held` opens another.
uint64_t counting = 1;
/// What the scene of the last map admitted holds, and in which count.
CiResourcePool::Counted scene;

template <typename Map>
typename Map::mapped_type Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

void DestroyObjectOf(const auto& view) {
    if (view) view->object().Destroy();
}

void DestroyTemplates(auto& templates) {
    for (const auto& entry : std::exchange(templates, {})) DestroyObjectOf(entry.second);
}

void DestroyQueued(auto& queues) {
    for (const auto& entry : std::exchange(queues, {})) {
        for (const auto& view : entry.second) DestroyObjectOf(view);
    }
}

/// Skips views that a change of scene has destroyed.
template <typename View>
Ref<View> TakeFirst(std::deque<Ref<View>>& queue) {
    Ref<View> view;
    for (; !view && !queue.empty(); queue.pop_front()) view = queue.front();
    return view;
}

template <typename Map>
engine::Footprint HoldsOf(const Map& holds, const typename Map::key_type& key,
                          const engine::Component& original) {
    const auto found = holds.find(key);
    return found == holds.end() ? engine::Footprint::Of(original.object()) : found->second;
}

}  // namespace

/// The copy stays asleep on the shelf until `Release`. Null when the pools cannot hold it.
template <typename View>
View* CiResourcePool::CopyOf(const View& original, const engine::Footprint& holds) {
    if (!Admit(holds)) return nullptr;
    engine::Template::ChargeCopy(holds);
    engine::Object& copy = original.object().Clone(&CiResourcePool::Shelf());
    copy.SetLocalPosition(engine::Vec3(0));
    copy.SetLocalRotation(engine::kNoRotation);
    return copy.Get<View>();
}

namespace {

void Release(const engine::Component& view) { view.object().SetParent(nullptr); }

}  // namespace

/// Empties the pool when the world goes, and with it every stored object.
class CiResourcePool::ShelfKeeper : public engine::Component {
    void OnDestroy() override {
        kept = {};
        Close();
        ForgetLobby();
        Open();
    }
};

engine::Object& CiResourcePool::Shelf() {
    static Ref<engine::Object> shelf;
    if (!shelf) {
        engine::Object& root = engine::Object::Create("ResourcePool");
        root.Add<ShelfKeeper>();
        engine::World::KeepAcrossScenes(root);
        shelf = engine::Object::Create("Shelf", &root);
        shelf->SetActive(false);
    }
    return *shelf;
}

namespace {

/// What the copies admitted outside a `Growth` in this frame come to so far.
MadeInFrame& MadeThisFrame() {
    if (const int64_t frame = engine::Time::Frame(); frame != madeInFrame.frame)
        madeInFrame = {.frame = frame};
    return madeInFrame;
}

/// Whether copies that add `added` to a frame's drawing, drawn then as `drawing`, and cost
/// `copying` to make, stay within what one message may add, or else the copies made this frame
/// outside one: a message's budget pays for its own copies' making. While the field is being
/// replaced, they always do.
bool WithinWhatMayBeAdded(uint64_t drawing, uint64_t added, uint64_t copying) {
    if (replacing) return true;
    if (grownFrom)
        return drawing - std::min(drawing, grownFrom->FrameWork(1)) <=
               CiResourcePool::kMostDrawingAMessage;
    const MadeInFrame& made = MadeThisFrame();
    return added <= CiResourcePool::kMostDrawingAMessage - made.drawing &&
           copying <= CiResourcePool::kMostCopyingAFrame - made.copying;
}

void ForgetHeld() {
    held = kept;
    ++counting;
    madeInFrame = {};
}

}  // namespace

void CiResourcePool::Open() {
    ForgetHeld();
    Closed = false;
}

void CiResourcePool::Close() {
    ForgetLastAccessed();
    ClearProjectilePool();
    ClearUnitRecyclePool();
    ClearUnitConatiner();
    ClearProjectileContainer();
    ClearObjectContainer();
    unitHolds.clear();
    projHolds.clear();
    ForgetHeld();
    // The lobby's models that the cache kept through the battle are the lobby's again.
    RecountUnitHDs();
    refused = false;
    Closed = true;
}

const engine::Footprint& CiResourcePool::Held() { return held; }

CiResourcePool::Growth::Growth() : outermost_(!grownFrom) {
    if (outermost_) grownFrom = held;
}

CiResourcePool::Growth::~Growth() {
    if (outermost_) grownFrom.reset();
}

CiResourcePool::Replacing::Replacing() : outermost_(!std::exchange(replacing, true)) {}

CiResourcePool::Replacing::~Replacing() {
    if (outermost_) replacing = false;
}

CiResourcePool::Refusing::Refusing() : outermost_(!std::exchange(refusing, true)) {}

CiResourcePool::Refusing::~Refusing() {
    if (outermost_) refusing = false;
}

uint64_t CiResourcePool::WholeCopies::Pay(const engine::Footprint& copies, bool& taken) {
    taken = Admits(copies);
    if (!taken) return 0;
    const uint64_t work = engine::Template::CopyWork(copies);
    core::ChargeWork(work);
    return work;
}

CiResourcePool::WholeCopies::WholeCopies(const engine::Footprint& copies)
    : paid_(Pay(copies, taken_)) {
    if (!taken_) refused_.emplace();
}

namespace {

/// What a frame draws once `copies` join what is held, and what they add to it.
std::pair<uint64_t, uint64_t> DrawingWith(const engine::Footprint& copies) {
    engine::Footprint more = held;
    more += copies;
    // The battle's camera draws them too.
    const uint64_t drawing = more.FrameWork(1);
    return {drawing, drawing - std::min(drawing, held.FrameWork(1))};
}

}  // namespace

bool CiResourcePool::Admits(const engine::Footprint& copies) {
    engine::Footprint more = held;
    more += copies;
    const auto [drawing, added] = DrawingWith(copies);
    return more.objects <= kMostObjects && drawing <= kMostUnitDrawing &&
           more.bones <= kMostBones && more.ContactPairs() <= kMostContactPairs &&
           more.animation <= kMostAnimationSteps && more.bytes <= kMostBytes &&
           more.running <= kMostRunning && more.leaving <= kMostLeaving &&
           WithinWhatMayBeAdded(drawing, added, engine::Template::CopyWork(copies));
}

bool CiResourcePool::Admit(const engine::Footprint& copy) {
    if (!refusing && Admits(copy)) {
        if (!grownFrom && !replacing) {
            MadeInFrame& made = MadeThisFrame();
            made.drawing += DrawingWith(copy).second;
            made.copying += engine::Template::CopyWork(copy);
        }
        held += copy;
        return true;
    }
    if (!std::exchange(refused, true)) {
        core::LogError(
            "[Error] : downloaded content would pass what the field may hold, {} objects, {} "
            "units of drawing a frame, {} bones, {} contacts and {} animation steps a frame, {} "
            "bytes, {} units of their own work a frame, {} units of leaving, or what a message or "
            "a frame may add, {} "
            "units of drawing a frame, or what a frame may make outside a message, {} units of "
            "copying : the copy of {} objects, {} renderers' work, {} cameras, {} bones, {} "
            "triggers, {} solids, {} animation steps, {} bytes, {} units of work a frame, {} "
            "units of leaving and {} units of copying is not made, nor others that would pass them",
            kMostObjects, kMostUnitDrawing, kMostBones, kMostContactPairs, kMostAnimationSteps,
            kMostBytes, kMostRunning, kMostLeaving, kMostDrawingAMessage, kMostCopyingAFrame,
            copy.objects, copy.drawing, copy.cameras, copy.bones, copy.triggers, copy.solids,
            copy.animation, copy.bytes, copy.running, copy.leaving,
            engine::Template::CopyWork(copy));
    }
    return false;
}

CiResourcePool::Counted CiResourcePool::Counting(const engine::Footprint& holds) {
    return {holds, counting};
}

void CiResourcePool::Withdraw(const Counted& copy) {
    if (copy.count == counting) held -= copy.holds;
}

bool CiResourcePool::AdmitScene(const engine::Footprint& holds) {
    Withdraw(scene);
    if (!Admit(holds)) {
        // The scene that it would have replaced stays.
        if (scene.count == counting) held += scene.holds;
        return false;
    }
    scene = Counting(holds);
    return true;
}

void CiResourcePool::Recount(Counted& copy) {
    if (copy.count == counting) return;
    copy.count = counting;
    held += copy.holds;
}

engine::Object* CiResourcePool::Admitted(const engine::Template& model, engine::Object* parent) {
    if (!Admit(model.Holds())) return nullptr;
    // It charges the copy.
    return &model.Instantiate(parent);
}

engine::Object* CiResourcePool::Kept(const engine::Template& model) {
    // Its keeper forgets them when the world goes, and they with it.
    (void)Shelf();
    engine::Object* copy = Admitted(model, nullptr);
    if (!copy) return nullptr;
    kept += model.Holds();
    engine::World::KeepAcrossScenes(*copy);
    return copy;
}

engine::Object* CiResourcePool::CopyModel(const engine::Template& model) {
    return Closed ? nullptr : Admitted(model, &Shelf());
}

void CiResourcePool::AddObject(const std::string& name, Model object) {
    if (!Closed) objectContainer[name] = std::move(object);
}

CiResourcePool::Model CiResourcePool::GetObject(const std::string& name) {
    return Lookup(objectContainer, name);
}
void CiResourcePool::RemoveObject(const std::string& name) { objectContainer.erase(name); }
void CiResourcePool::ClearObjectContainer() { objectContainer.clear(); }

void CiResourcePool::AddUnit(ObjectId netID, Ref<BiUnit> unit) {
    if (Closed) return;
    unit->netID = netID;
    unit->Prepare();
    unitHolds[netID] = engine::Footprint::Of(unit->object());
    // The template that it replaces goes, unless it is this one again.
    if (const auto old = std::exchange(unitContainer[netID], unit); old != unit)
        DestroyObjectOf(old);
}

Ref<BiUnit> CiResourcePool::GetUnit(ObjectId netID) { return Lookup(unitContainer, netID); }

void CiResourcePool::RemoveUnit(ObjectId netID) {
    DestroyObjectOf(GetUnit(netID));
    unitContainer.erase(netID);
    unitHolds.erase(netID);
}

void CiResourcePool::ClearUnitConatiner() { DestroyTemplates(unitContainer); }

void CiResourcePool::AddProjectile(const std::string& name, Ref<BiProjectile> proj) {
    if (Closed) return;
    projHolds[name] = proj ? engine::Footprint::Of(proj->object()) : engine::Footprint();
    projContainer[name] = std::move(proj);
}

Ref<BiProjectile> CiResourcePool::GetProjectile(const std::string& name) {
    return Lookup(projContainer, name);
}
void CiResourcePool::RemoveProjectile(const std::string& name) {
    projContainer.erase(name);
    projHolds.erase(name);
}
void CiResourcePool::ClearProjectileContainer() { DestroyTemplates(projContainer); }

Ref<BiUnit> CiResourcePool::InstantiateUnit(ObjectId netID, bool tower) {
    if (Closed) return nullptr;
    if (const auto recycled = TakeFirst(unitRecyclePool[netID])) {
        recycled->pooled = false;
        return recycled;
    }
    const Ref<BiUnit> original = GetUnit(netID);
    if (!original) return nullptr;

    BiUnit* copy = CopyOf(*original, HoldsOf(unitHolds, netID, *original));
    if (!copy) return nullptr;
    BiUnit& unit = *copy;
    unit.Stats = original->Stats->Clone();
    unit.netID = original->netID;
    unit.abilityDic = original->abilityDic;
    Release(unit);

    const Ref<UI_UnitHUD> bar = BiBattleInfo::GetLifeBar();
    bar->object().SetActive(false);
    bar->SetUnit(unit);
    if (tower) BiBattleInfo::GetTowerCounter()->SetUnit(unit);
    return unit;
}

namespace {

/// The views of the card `netID` that placing `units` more units makes anew, once `freed` of its
/// views are back in its queue, and what the copy of the model that each makes holds. None without
/// a template.
std::pair<uint64_t, engine::Footprint> NewViews(ObjectId netID, size_t units, size_t freed) {
    const Ref<BiUnit> original = CiResourcePool::GetUnit(netID);
    if (CiResourcePool::Closed || !original) return {};
    size_t ready = freed;
    if (const auto queue = unitRecyclePool.find(netID); queue != unitRecyclePool.end())
        ready += queue->second.size();
    return {units > ready ? units - ready : 0, HoldsOf(unitHolds, netID, *original)};
}

}  // namespace

uint64_t CiResourcePool::PlacingWork(ObjectId netID, size_t units, size_t freed) {
    const auto [copies, model] = NewViews(netID, units, freed);
    // Each view is a copy of the model and one of the life bar, which the item factory makes. A
    // copy that no budget affords is refused at the first of them.
    const uint64_t copy = engine::Template::CopyWork(model);
    const uint64_t bar = NUItemFactory::CopyWork(BiBattleInfo::LifeBarHolds());
    if (copy > UINT64_MAX / 2 || bar > UINT64_MAX / 2) return UINT64_MAX;
    const uint64_t work = copy + bar;
    if (copies > 0 && work > UINT64_MAX / copies) return UINT64_MAX;
    return copies * work;
}

engine::Footprint CiResourcePool::PlacingHolds(ObjectId netID, size_t units, size_t freed) {
    const auto [copies, model] = NewViews(netID, units, freed);
    return model.Times(copies);
}

void CiResourcePool::RecycleUnit(Ref<BiUnit> unit) {
    if (Closed || !unit) return;
    unit->object().SetActive(false);
    if (!std::exchange(unit->pooled, true)) unitRecyclePool[unit->netID].push_back(unit);
}

void CiResourcePool::ClearUnitRecyclePool() { DestroyQueued(unitRecyclePool); }

Ref<BiProjectile> CiResourcePool::InstantiateProjectile(const std::string& name) {
    if (Closed || name.empty()) return nullptr;
    // A message that the field cannot take whole shows none of its shots, not even those waiting
    // to be used again.
    Ref<BiProjectile> proj = refusing ? nullptr : TakeFirst(projRecyclePool[name]);
    if (!proj) {
        const Ref<BiProjectile> original = GetProjectile(name);
        if (!original) return nullptr;
        proj = CopyOf(*original, HoldsOf(projHolds, name, *original));
        if (!proj) return nullptr;
        Release(*proj);
    }
    spawnedProjList.push_back(proj);
    return proj;
}

engine::Footprint CiResourcePool::ShotsHolds(const std::string& name, size_t shots) {
    const Ref<BiProjectile> original = GetProjectile(name);
    if (Closed || !original) return {};
    size_t ready = 0;
    // Those destroyed since they were put back are passed over when one is taken.
    if (const auto queue = projRecyclePool.find(name); queue != projRecyclePool.end())
        ready = static_cast<size_t>(std::ranges::count_if(
            queue->second, [](const Ref<BiProjectile>& proj) { return proj != nullptr; }));
    return HoldsOf(projHolds, name, *original).Times(shots > ready ? shots - ready : 0);
}

void CiResourcePool::RecycleProjectile(Ref<BiProjectile> proj) {
    if (Closed || !proj || std::erase(spawnedProjList, proj) == 0) return;
    projRecyclePool[proj->projName].push_back(proj);
}

void CiResourcePool::ForceRecycleSpawnedProjectiles() {
    if (Closed) return;
    for (const Ref<BiProjectile>& proj : std::vector(spawnedProjList)) {
        if (proj) proj->Discard();
    }
    spawnedProjList.clear();
}

void CiResourcePool::ClearProjectilePool() {
    ClearSpawnedProjectilePool();
    ClearProjectileRecyclePool();
}

void CiResourcePool::ClearSpawnedProjectilePool() {
    for (const auto& proj : std::exchange(spawnedProjList, {})) DestroyObjectOf(proj);
}

void CiResourcePool::ClearProjectileRecyclePool() { DestroyQueued(projRecyclePool); }
