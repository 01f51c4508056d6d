// Movement that slows down as it nears its goal, on unscaled time.
#pragma once

#include "toolkit/types.h"

namespace toolkit {

/// Covers `strength` thousandths of the remaining way in each whole millisecond.
float SpringLerp(float from, float to, float strength, float delta_time);
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float delta_time);

/// Takes its object to a local position, and then disables itself.
class SpringPosition final : public Component {
public:
    Vec3 target{0};
    float strength = 10;
    Callback on_finished;

    /// Uses the object's spring if it has one.
    static SpringPosition& Begin(Object& object, Vec3 target, float strength);

    static void Describe(Schema<SpringPosition>& schema);

private:
    void Update() override;
};

}  // namespace toolkit
