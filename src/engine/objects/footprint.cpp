#include "engine/objects/footprint.h"

#include <limits>

#include "engine/objects/object.h"

namespace engine {

Footprint Footprint::Of(const Object& root) {
    Footprint footprint;
    root.Search(Include::Inactive, [&](const Object& object) {
        ++footprint.objects;
        footprint.components += object.Components().size();
        for (const auto& component : object.Components()) component->AddTo(footprint);
        return false;
    });
    return footprint;
}

Footprint& Footprint::operator+=(const Footprint& other) {
    objects += other.objects;
    components += other.components;
    drawing += other.drawing;
    cameras += other.cameras;
    bones += other.bones;
    triggers += other.triggers;
    solids += other.solids;
    animation += other.animation;
    return *this;
}

Footprint Footprint::Times(uint64_t copies) const {
    constexpr uint64_t kFar = std::numeric_limits<uint64_t>::max() >> 2;
    const auto times = [&](uint64_t count) {
        return copies != 0 && count > kFar / copies ? kFar : count * copies;
    };
    return {times(objects), times(components), times(drawing), times(cameras),
            times(bones),   times(triggers),   times(solids),  times(animation)};
}

uint64_t Footprint::ContactPairs() const {
    constexpr uint64_t kFar = std::numeric_limits<uint64_t>::max() >> 2;
    if (solids != 0 && triggers > kFar / solids) return std::numeric_limits<uint64_t>::max();
    return triggers * solids;
}

}  // namespace engine
