#include "engine/render/particle_system.h"

#include "core/random.h"
#include "engine/objects/time.h"
#include "engine/render/camera.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

constexpr int kMostParticles = 512;
/// The fastest that an object that leaves a trail of particles is taken to go, in world units a
/// second: a shot crosses the field's width in under half a second. One that goes faster, or jumps,
/// leaves a shorter trail.
constexpr double kFastestTrail = 120;
/// What a particle that a system may hold costs the load that builds the system, for each camera,
/// in the units of `core::WorkBudget`: its 44 bytes and the four vertices of 40 that draw it, kept,
/// and moved, built and drawn again every frame, which takes one or two microseconds. A load's
/// budget of 256 Mi thus builds systems that hold about 32,000 particles in all, which draw in well
/// under a tenth of a second.
constexpr uint64_t kParticleWork = 8 << 10;
/// What a system costs besides, for the few microseconds of each frame that it takes to update,
/// sort and draw even when it holds one particle: as much as four particles.
constexpr uint64_t kSystemWork = 4 * kParticleWork;

// Their own generator, so that what is shown never changes what the game draws by chance.
core::Random chance(1);

float Within(Vec2 range) { return Lerp(range.x, range.y, static_cast<float>(chance.NextDouble())); }

/// Evenly spread over the directions within `degrees` of +z.
Vec3 InCone(float degrees) {
    const float z = Within({std::cos(glm::radians(degrees)), 1});
    const float around = glm::radians(Within({0, 360}));
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Inherit<Renderer>();
    FIELDS(emission, burst, rate, rate_per_distance, delay, duration, lifetime, speed, size, spin);
    FIELDS(area, direction, spread, gravity, drag, stretch, local, flat, grow, color);
    schema.Costs(kRunningKind);
}
REGISTER_COMPONENT_AS(ParticleSystem, "particles");

int ParticleSystem::Capacity() const {
    const double longest = std::max({lifetime.x, lifetime.y, 0.001f});
    // A burst again when it is switched on before the last one has gone, a second of the rate for
    // the longest frames, and the way that it goes at the fastest in a lifetime.
    const double most = 2.0 * std::max(burst, 0) + std::max(rate, 0.0f) * (longest + 1) +
                        std::max(rate_per_distance, 0.0f) * kFastestTrail * longest;
    return static_cast<int>(std::min(std::ceil(most), double{kMostParticles}));
}

uint64_t ParticleSystem::DrawWork() const { return kSystemWork + Capacity() * kParticleWork; }

// Its particles are built again for the shadow, and their corners welded into a new silhouette,
// which takes about twice as long as drawing them.
uint64_t ParticleSystem::ShadowWork() const { return 2 * DrawWork(); }

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    elapsed_ = owed_ = 0;
    burst_done_ = false;
    last_origin_.reset();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    Move(seconds);
    const Vec3 origin = object().Position();
    const Vec3 from = std::exchange(last_origin_, origin).value_or(origin);
    const int most = Capacity();
    const int due = std::min(Due(seconds, glm::distance(from, origin)), most);
    // Those that come take the place of the oldest, which are nearly gone, so that a system that
    // is switched on again while the bursts before live shows each new one.
    const int over = AliveCount() + due - most;
    if (over > 0) particles_.erase(particles_.begin(), particles_.begin() + over);
    // Along the way that the object came, so that a fast one leaves an unbroken trail.
    for (int i = 1; i <= due; ++i)
        Emit(local ? Vec3(0) : Lerp(from, origin, static_cast<float>(i) / due));
}

void ParticleSystem::Move(float seconds) {
    const float fall = particles_.empty() ? 0 : gravity * object().WorldScale().y * seconds;
    for (Particle& particle : particles_) {
        particle.age += particle.ageing * seconds;
        particle.velocity.y -= fall;
        particle.velocity /= 1 + drag * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < 1); });
}

int ParticleSystem::Due(float seconds, float travelled) {
    if (!emission) {
        // Switching it on again plays it from the start.
        elapsed_ = 0;
        burst_done_ = false;
        return 0;
    }
    elapsed_ += seconds;
    if (elapsed_ < delay) return 0;
    if (!std::exchange(burst_done_, true)) owed_ += burst;
    if (duration <= 0 || elapsed_ <= delay + duration)
        owed_ += rate * seconds + rate_per_distance * travelled;
    const int due = core::Truncate(owed_);
    owed_ -= due;
    return due;
}

void ParticleSystem::Emit(Vec3 origin) {
    const Quat rotation = object().Rotation();
    const float scale = std::abs(object().WorldScale().x);
    const Vec3 offset = InCone(180) * std::sqrt(Within({0, 1})) * area;
    const Vec3 heading = LookRotation(direction) * InCone(spread);
    particles_.push_back({.position = origin + rotation * offset * scale,
                          .velocity = rotation * heading * Within(speed) * scale,
                          .age = 0,
                          .ageing = 1 / std::max(Within(lifetime), 0.001f),
                          .size = Within(size) * scale,
                          .angle = spin == Vec2(0) ? 0 : Within({0, 360}),
                          .spin = Within(spin)});
}

Vec3 ParticleSystem::InWorld(const Particle& particle) const {
    return local ? object().Position() + particle.position : particle.position;
}

std::optional<Renderer::Sphere> ParticleSystem::Bounds() const {
    if (particles_.empty()) return std::nullopt;
    Sphere bounds{object().Position()};
    for (const Particle& particle : particles_) {
        bounds.radius = std::max(
            bounds.radius, glm::distance(InWorld(particle), bounds.center) + particle.size * 2);
    }
    return bounds;
}

Mesh& ParticleSystem::Shape(const Camera& camera, std::vector<Mat4>& bones) {
    bones.emplace_back(1);
    const Vec3 across = camera.object().Right();
    const Vec3 upward = flat ? Normalized(glm::cross(across, kUp)) : camera.object().Up();
    Geometry& geometry = mesh_.Edit();
    geometry.vertices.clear();
    geometry.triangles.clear();
    for (const Particle& particle : particles_) {
        const float half =
            particle.size * (grow.keys.empty() ? 1 : grow.Evaluate(particle.age)) / 2;
        const Vec2 smear =
            Vec2(glm::dot(particle.velocity, across), glm::dot(particle.velocity, upward)) *
            stretch;
        const float angle = glm::radians(particle.angle);
        const Vec2 axis =
            smear == Vec2(0) ? Vec2(std::sin(angle), std::cos(angle)) : Normalized(smear);
        const Vec3 up = (across * axis.x + upward * axis.y) * (half + glm::length(smear) / 2);
        const Vec3 right = (across * axis.y - upward * axis.x) * half;
        const glm::u8vec4 tint = ToBytes(color.Evaluate(particle.age));

        const uint32_t first = geometry.vertices.size();
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            geometry.vertices.push_back(
                {InWorld(particle) + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), kUp, uv, tint});
        }
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            geometry.triangles.push_back(first + corner);
    }
    return mesh_;
}

}  // namespace engine
