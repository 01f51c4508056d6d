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

namespace {

/// Adds `object` and all below it, `depth` objects below the root, below ancestors that walk what
/// they hold at `held_rate` units for each object together: what each of them walks is charged
/// where the walk meets it, so that the tree is walked once however deep it is.
void AddTree(Footprint& footprint, const Object& object, uint64_t depth, uint64_t held_rate) {
    ++footprint.objects;
    footprint.leaving += Footprint::kObjectLeave;
    footprint.bytes += object.name.size() + object.tag.size();
    footprint.components += object.Components().size();
    footprint.copying += held_rate;
    footprint.running += held_rate;
    for (const auto& component : object.Components()) {
        const ComponentType* type = component->Type();
        if (type && type->costs) {
            const KindCosts& costs = *type->costs;
            const uint64_t climb = costs.each_above * depth;
            footprint.bytes += type->HeldBytes(component.get());
            footprint.copying += costs.copy + climb;
            footprint.running += costs.frame + climb;
            footprint.leaving += costs.leave;
            held_rate += costs.each_held;
        } else {
            footprint.copying += Footprint::kOwnComponentCopy;
        }
        component->AddTo(footprint);
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        AddTree(footprint, *object.Child(i), depth + 1, held_rate);
}

}  // namespace

Footprint Footprint::Of(const Object& root) {
    Footprint footprint;
    AddTree(footprint, root, 0, 0);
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
