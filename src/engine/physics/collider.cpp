#include "engine/physics/collider.h"

#include <limits>
#include <numeric>

#include "engine/objects/footprint.h"
#include "engine/objects/roster.h"
#include "engine/objects/world.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

constexpr int kApproachSteps = 16;
constexpr float kContactMargin = 0.01f;

Roster<Collider> triggers;
Roster<Collider> solids;
uint64_t last_serial = 0;

}  // namespace

struct Collider::Volume {
    Vec3 center;
    Quat rotation;
    Extent extent;
    /// Of a sphere around all of it.
    float reach;

    Vec3 NearestInBox(Vec3 point) const {
        const Vec3 local = glm::conjugate(rotation) * (point - center);
        return center + rotation * glm::clamp(local, -extent.half_size, extent.half_size);
    }

    // Projecting back and forth between two convex shapes converges on their nearest points.
    bool Touches(const Volume& other) const {
        if (glm::distance(center, other.center) > reach + other.reach + kContactMargin)
            return false;
        // Two spheres are within reach exactly when they touch.
        if (extent.half_size == Vec3(0) && other.extent.half_size == Vec3(0)) return true;
        Vec3 theirs = other.center;
        for (int step = 0; step < kApproachSteps; ++step) {
            const Vec3 ours = NearestInBox(theirs);
            theirs = other.NearestInBox(ours);
            if (glm::distance(ours, theirs) <= extent.radius + other.extent.radius + kContactMargin)
                return true;
        }
        return false;
    }
};

void Collider::Describe(Schema<Collider>& schema) { FIELDS(center, trigger); }

const bool Collider::registered_system_ = World::AddSystem(World::Phase::Input, ReportContacts);

void Collider::AddTo(Footprint& footprint) const {
    ++(trigger ? footprint.triggers : footprint.solids);
}

void Collider::OnEnable() {
    if (serial_ == 0) serial_ = ++last_serial;
    (trigger ? triggers : solids).Enter(*this);
}

void Collider::OnDisable() {
    triggers.Leave(*this);
    solids.Leave(*this);
    touching_.clear();
}

Collider::Volume Collider::InWorld() const {
    const Extent extent = WorldExtent(glm::abs(object().WorldScale()));
    return {object().ToWorld(center), object().Rotation(), extent,
            glm::length(extent.half_size) + extent.radius};
}

bool Collider::Touches(const Collider& other) const { return InWorld().Touches(other.InWorld()); }

void Collider::ReportContacts() {
    if (triggers.Empty()) return;
    // Handlers switch colliders on and off, so all contacts are found, among these, before any is
    // reported.
    const std::vector<Ref<Collider>> sensors = triggers.Members(), touchable = solids.Members();
    // The solids in the order of their serials, as the contacts that each trigger keeps are, so
    // that a trigger compares its contacts with the last frame's in one pass.
    std::vector<uint32_t> order(touchable.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](uint32_t i) { return touchable[i]->serial_; });
    std::vector<Volume> volumes;
    std::vector<uint64_t> serials;
    volumes.reserve(order.size());
    serials.reserve(order.size());
    for (const uint32_t i : order) {
        volumes.push_back(touchable[i]->InWorld());
        serials.push_back(touchable[i]->serial_);
    }

    // The solids in order along the axis over which they spread most, each trigger testing only
    // those within reach along it: a frame's work grows with the contacts, not with the product of
    // triggers and solids. One that is nowhere (not finite) touches nothing.
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    Vec3 low(kEverywhere), high(-kEverywhere);
    float farthest = 0;
    for (const Volume& volume : volumes) {
        low = glm::min(low, volume.center);
        high = glm::max(high, volume.center);
        if (!(volume.reach <= farthest))
            farthest = std::isnan(volume.reach) ? kEverywhere : volume.reach;
    }
    const int axis = high.x - low.x >= high.z - low.z ? 0 : 2;
    std::vector<std::pair<float, uint32_t>> along;
    along.reserve(volumes.size());
    for (uint32_t i = 0; i < volumes.size(); ++i) {
        if (std::isfinite(volumes[i].center[axis])) along.emplace_back(volumes[i].center[axis], i);
    }
    std::ranges::sort(along);
    const auto place = [](const std::pair<float, uint32_t>& entry) { return entry.first; };

    std::vector<std::pair<uint32_t, uint32_t>> begun;
    std::vector<uint32_t> near;
    std::vector<uint64_t> now;
    for (uint32_t t = 0; t < sensors.size(); ++t) {
        Collider& sensor = *sensors[t];
        const Volume volume = sensor.InWorld();
        const float at = volume.center[axis], reach = volume.reach + farthest + kContactMargin;
        if (!std::isfinite(at)) {
            sensor.touching_.clear();
            continue;
        }
        const float from = std::isnan(reach) ? -kEverywhere : at - reach;
        const float to = std::isnan(reach) ? kEverywhere : at + reach;
        const auto first = std::ranges::lower_bound(along, from, {}, place);
        const auto last = std::ranges::upper_bound(along, to, {}, place);
        // Those within reach in the order of their serials: picked out of all of them when they
        // are many of them, as where they crowd at one spot, rather than sorted.
        near.clear();
        if (static_cast<size_t>(last - first) * 8 > along.size()) {
            for (uint32_t i = 0; i < volumes.size(); ++i) {
                const float there = volumes[i].center[axis];
                if (there >= from && there <= to) near.push_back(i);
            }
        } else {
            for (auto entry = first; entry < last; ++entry) near.push_back(entry->second);
            std::ranges::sort(near);
        }
        const std::vector<uint64_t>& before = sensor.touching_;
        now.clear();
        size_t seen = 0;
        for (const uint32_t i : near) {
            if (!volume.Touches(volumes[i])) continue;
            now.push_back(serials[i]);
            while (seen < before.size() && before[seen] < serials[i]) ++seen;
            if (seen == before.size() || before[seen] != serials[i])
                begun.emplace_back(t, order[i]);
        }
        sensor.touching_.swap(now);
    }

    // Reported trigger by trigger, in the order in which the solids were first enabled.
    const Collider* unheard = nullptr;
    for (const auto& [t, i] : begun) {
        const Ref<Collider>& sensor = sensors[t];
        const Ref<Collider>& solid = touchable[i];
        if (!sensor || !solid || sensor.get() == unheard) continue;
        if (!sensor->IsActiveAndEnabled() || !solid->IsActiveAndEnabled()) continue;
        // A trigger whose object takes no contact is not told of the others.
        if (!sensor->object().Send("OnTriggerEnter", solid)) unheard = sensor.get();
    }
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>();
    FIELDS(radius);
    schema.Costs(kStillKind);
}
REGISTER_COMPONENT_AS(SphereCollider, "sphere_volume");

Collider::Extent SphereCollider::WorldExtent(Vec3 scale) const {
    return {Vec3(0), radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    FIELDS(size);
    schema.Costs(kStillKind);
}
REGISTER_COMPONENT_AS(BoxCollider, "box_volume");

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>();
    FIELDS(radius, height);
    schema.Costs(kStillKind);
}
REGISTER_COMPONENT_AS(CapsuleCollider, "capsule_volume");

Collider::Extent CapsuleCollider::WorldExtent(Vec3 scale) const {
    const float scaled_radius = radius * std::max(scale.x, scale.z);
    return {{0, std::max(0.0f, height * scale.y / 2 - scaled_radius), 0}, scaled_radius};
}

}  // namespace engine
