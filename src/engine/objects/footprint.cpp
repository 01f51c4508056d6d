#include "engine/objects/footprint.h"

#include <algorithm>
#include <limits>

#include "engine/objects/object.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

/// Every count of a footprint, which adding, taking away and multiplying take alike.
constexpr uint64_t Footprint::*kCounts[] = {
    &Footprint::objects, &Footprint::components, &Footprint::bytes,   &Footprint::copying,
    &Footprint::running, &Footprint::leaving,    &Footprint::drawing, &Footprint::cameras,
    &Footprint::bones,   &Footprint::triggers,   &Footprint::solids,  &Footprint::animation};
static_assert(sizeof(kCounts) / sizeof(kCounts[0]) * sizeof(uint64_t) == sizeof(Footprint),
              "each count of a footprint is listed");

}  // namespace

Footprint Footprint::Of(const Object& root) {
    Footprint footprint;
    root.Search(Include::Inactive, [&](const Object& object) {
        ++footprint.objects;
        footprint.leaving += kObjectLeave;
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
    for (const auto count : kCounts) this->*count += other.*count;
    return *this;
}

Footprint& Footprint::operator-=(const Footprint& other) {
    for (const auto count : kCounts) this->*count -= std::min(this->*count, other.*count);
    return *this;
}

Footprint Footprint::Times(uint64_t copies) const {
    constexpr uint64_t kFar = std::numeric_limits<uint64_t>::max() >> 2;
    Footprint product;
    for (const auto count : kCounts) {
        product.*count = copies != 0 && this->*count > kFar / copies ? kFar : this->*count * copies;
    }
    return product;
}

uint64_t Footprint::ContactPairs() const {
    constexpr uint64_t kFar = std::numeric_limits<uint64_t>::max() >> 2;
    if (solids != 0 && triggers > kFar / solids) return std::numeric_limits<uint64_t>::max();
    return triggers * solids;
}

}  // namespace engine
