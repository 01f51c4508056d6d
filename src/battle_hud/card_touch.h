// What the card slots and the battlefield's touch area know of the fingers on them.
#pragma once

#include <limits>

#include "engine/objects/ref.h"

class IH_Slot;

namespace QD {

inline constexpr int kNoFinger = std::numeric_limits<int>::min();

/// `Drag` is while the holding finger is over the field.
enum class InputState { None, Press, Drag, All };
enum class UseState { None, CamDrag, SpotDrag, All };

struct SlotInput {
    engine::Ref<IH_Slot> owner;
    int fingerID = kNoFinger;
    InputState input = InputState::None;
    /// Letting go still plays the card as a tap.
    bool alive = false;
};

struct AreaInput {
    int fingerID = kNoFinger;
    UseState use = UseState::None;
};

}  // namespace QD
