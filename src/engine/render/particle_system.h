// Emits particles from its object and draws them as squares that face the camera.
#pragma once

#include "engine/math/curve.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// It starts afresh whenever its object is activated, and runs on scaled time. Sizes and speeds
/// grow with the object's scale. A `Vec2` is a range to draw from.
class ParticleSystem final : public Renderer {
public:
    /// Particles that are alive when it is switched off live out their time.
    bool emission = true;

    int AliveCount() const { return static_cast<int>(particles_.size()); }

    static void Describe(Schema<ParticleSystem>& schema);

private:
    struct Particle {
        Vec3 position, velocity;
        /// From 0 to 1, and how fast that grows.
        float age, ageing;
        float size, angle, spin;
    };

    /// The most that it may hold at once, which its fields tell.
    int Capacity() const;
    uint64_t DrawWork() const override;
    uint64_t ShadowWork() const override;
    void OnDisable() override;
    void LateUpdate() override;
    std::optional<Sphere> Bounds() const override;
    Mesh& Shape(const Camera& camera, std::vector<Mat4>& bones) override;
    bool ShapesInWorld() const override { return true; }
    void Move(float seconds);
    /// How many are due in this frame.
    int Due(float seconds, float travelled);
    void Emit(Vec3 origin);
    Vec3 InWorld(const Particle& particle) const;

    /// At the start, per second, and per unit that the object travels.
    int burst = 0;
    float rate = 0, rate_per_distance = 0;
    /// Seconds before it starts and for which it emits; a duration of 0 has no end.
    float delay = 0, duration = 0;
    Vec2 lifetime{1}, speed{0}, size{1}, spin{0};
    /// They start inside this ellipsoid, and fly within `spread` degrees of `direction`.
    Vec3 area{0}, direction = kUp;
    float spread = 180;
    float gravity = 0, drag = 0;
    /// Seconds of its flight by which a particle is drawn longer.
    float stretch = 0;
    /// They move with the object instead of staying behind; they lie level instead of facing.
    bool local = false, flat = false;
    /// Over a particle's life. An empty curve keeps the size.
    Curve grow;
    Gradient color;

    std::vector<Particle> particles_;
    Mesh mesh_;
    float elapsed_ = 0, owed_ = 0;
    bool burst_done_ = false;
    std::optional<Vec3> last_origin_;
};

}  // namespace engine
