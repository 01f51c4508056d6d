// The sun: a directional light along its object's +z, with the ambient light and ground shadows.
#pragma once

#include "engine/objects/object.h"

namespace engine {

struct Lighting {
    /// The way the light travels.
    Vec3 direction = glm::normalize(Vec3(0.45f, -0.8f, 0.4f));
    Color color{0.75f, 0.72f, 0.66f};
    /// The ambient light on faces that look up and down.
    Color sky{0.5f, 0.55f, 0.66f};
    Color bounce{0.28f, 0.27f, 0.32f};
};

/// The light that was enabled last lights everything.
class Light final : public Component {
public:
    /// Casters are projected onto the level plane at `ground_height`.
    bool shadows = true;
    float ground_height = 0;
    Color shadow_color{0.02f, 0.03f, 0.1f, 0.4f};

    /// Null when no light is running; `Lighting`'s defaults apply then.
    static const Light* Current();
    Lighting Values() const;

    static void Describe(Schema<Light>& schema);

private:
    template <typename>
    friend class Roster;

    void OnEnable() override;
    void OnDisable() override;

    size_t roster_place_ = 0;
    Color color = Lighting().color, sky = Lighting().sky, bounce = Lighting().bounce;
};

}  // namespace engine
