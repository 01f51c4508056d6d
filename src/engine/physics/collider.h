// Volumes in the 3D scene, and the contacts of triggers with them.
#pragma once

#include "engine/objects/object.h"

namespace engine {

/// Once a frame, a trigger's object gets the message "OnTriggerEnter", with a `Ref<Collider>`, for
/// each collider that is no trigger and has begun to touch it.
class Collider : public Component {
public:
    Vec3 center{0};
    bool trigger = false;

    bool Touches(const Collider& other) const;

    /// A frame tests it against the volumes near it, so that what a field of them costs is the
    /// product of its triggers and solids only where they all stand at one spot.
    void AddTo(Footprint& footprint) const override;

    static void Describe(Schema<Collider>& schema);

protected:
    /// Every kind is the points within `radius` of a box, which may be a mere segment or point.
    struct Extent {
        Vec3 half_size{0};
        float radius = 0;
    };
    virtual Extent WorldExtent(Vec3 scale) const = 0;

private:
    struct Volume;

    void OnEnable() override;
    void OnDisable() override;
    Volume InWorld() const;
    static void ReportContacts();

    static const bool registered_system_;

    template <typename>
    friend class Roster;
    size_t roster_place_ = 0;
    /// Its own for its whole life, given at its first enabling, so that a contact is known by its
    /// solid even once that has gone and another has taken its place in memory.
    uint64_t serial_ = 0;
    /// A trigger's: the serials of the solids that touched it in the last frame, in rising order.
    std::vector<uint64_t> touching_;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Schema<SphereCollider>& schema);

private:
    Extent WorldExtent(Vec3 scale) const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    static void Describe(Schema<BoxCollider>& schema);

private:
    Extent WorldExtent(Vec3 scale) const override { return {size * scale * 0.5f}; }
};

/// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    static void Describe(Schema<CapsuleCollider>& schema);

private:
    Extent WorldExtent(Vec3 scale) const override;
};

}  // namespace engine
