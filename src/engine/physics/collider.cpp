#include "engine/physics/collider.h"

#include "engine/objects/world.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

constexpr int kApproachSteps = 16;
constexpr float kContactMargin = 0.01f;

std::vector<Ref<Collider>> triggers;
std::vector<Ref<Collider>> solids;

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

void Collider::OnEnable() { (trigger ? triggers : solids).emplace_back(this); }

void Collider::OnDisable() {
    std::erase(triggers, Ref<Collider>(this));
    std::erase(solids, Ref<Collider>(this));
    touching_.clear();
}

Collider::Volume Collider::InWorld() const {
    const Extent extent = WorldExtent(glm::abs(object().WorldScale()));
    return {object().ToWorld(center), object().Rotation(), extent,
            glm::length(extent.half_size) + extent.radius};
}

bool Collider::Touches(const Collider& other) const { return InWorld().Touches(other.InWorld()); }

void Collider::ReportContacts() {
    if (triggers.empty()) return;
    std::vector<Volume> volumes;
    for (const Ref<Collider>& solid : solids) volumes.push_back(solid->InWorld());

    // All are found before any is reported, because handlers switch colliders on and off.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begun;
    for (const Ref<Collider>& sensor : triggers) {
        const Volume volume = sensor->InWorld();
        const std::vector<Ref<Collider>> before = std::exchange(sensor->touching_, {});
        for (size_t i = 0; i < solids.size(); ++i) {
            if (!volume.Touches(volumes[i])) continue;
            sensor->touching_.push_back(solids[i]);
            if (!std::ranges::count(before, solids[i])) begun.emplace_back(sensor, solids[i]);
        }
    }
    for (const auto& [sensor, solid] : begun) {
        if (sensor->IsActiveAndEnabled() && solid->IsActiveAndEnabled())
            sensor->object().Send("OnTriggerEnter", solid);
    }
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>();
    FIELDS(radius);
}
REGISTER_COMPONENT_AS(SphereCollider, "sphere_volume");

Collider::Extent SphereCollider::WorldExtent(Vec3 scale) const {
    return {Vec3(0), radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    FIELDS(size);
}
REGISTER_COMPONENT_AS(BoxCollider, "box_volume");

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>();
    FIELDS(radius, height);
}
REGISTER_COMPONENT_AS(CapsuleCollider, "capsule_volume");

Collider::Extent CapsuleCollider::WorldExtent(Vec3 scale) const {
    const float scaled_radius = radius * std::max(scale.x, scale.z);
    return {{0, std::max(0.0f, height * scale.y / 2 - scaled_radius), 0}, scaled_radius};
}

}  // namespace engine
