#include "engine/objects/footprint.h"

#include <limits>

#include "engine/objects/object.h"
#include "engine/templates/schema.h"

namespace engine {

Footprint Footprint::Of(const Object& root) {
    Footprint footprint;
    root.Search(Include::Inactive, [&](const Object& object) {
        ++footprint.objects;
        footprint.bytes += object.name.size() + object.tag.size();
        footprint.components += object.Components().size();
        for (const auto& component : object.Components()) {
            const ComponentType* type = component->Type();
            if (type && type->costs) {
                footprint.bytes += type->HeldBytes(component.get());
                footprint.copying += type->costs->copy;
                footprint.running += type->costs->frame;
                footprint.leaving += type->costs->leave;
            } else {
                footprint.copying += kOwnComponentCopy;
            }
            component->AddTo(footprint);
        }
        return false;
    });
    return footprint;
}

Footprint& Footprint::operator+=(const Footprint& other) {
    objects += other.objects;
    components += other.components;
    bytes += other.bytes;
    copying += other.copying;
    running += other.running;
    leaving += other.leaving;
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
    Footprint product;
    product.objects = times(objects);
    product.components = times(components);
    product.bytes = times(bytes);
    product.copying = times(copying);
    product.running = times(running);
    product.leaving = times(leaving);
    product.drawing = times(drawing);
    product.cameras = times(cameras);
    product.bones = times(bones);
    product.triggers = times(triggers);
    product.solids = times(solids);
    product.animation = times(animation);
    return product;
}

uint64_t Footprint::ContactPairs() const {
    constexpr uint64_t kFar = std::numeric_limits<uint64_t>::max() >> 2;
    if (solids != 0 && triggers > kFar / solids) return std::numeric_limits<uint64_t>::max();
    return triggers * solids;
}

}  // namespace engine
