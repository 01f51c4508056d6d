// The components of one kind that a system walks each frame, in the order in which they began to
// run.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/objects/ref.h"

namespace engine {

/// A member keeps its place in the list (a `size_t roster_place_` that it lets the roster reach),
/// so that it leaves in constant time: its place is emptied, and the empty places are closed up, in
/// order, once they are half of the list, or before the next walk. A field of thousands of units
/// that goes at once thus costs as many steps as it has members, not their square.
template <typename T>
class Roster {
public:
    void Enter(T& member) {
        member.roster_place_ = members_.size();
        members_.emplace_back(&member);
    }

    /// Nothing when it is not a member.
    void Leave(T& member) {
        const size_t place = member.roster_place_;
        if (place >= members_.size() || members_[place].get() != &member) return;
        members_[place] = nullptr;
        if (++empty_ > members_.size() / 2) CloseUp();
    }

    /// Every member, in order, and no empty place.
    const std::vector<Ref<T>>& Members() {
        if (empty_ > 0) CloseUp();
        return members_;
    }

    bool Empty() const { return members_.size() == empty_; }

private:
    void CloseUp() {
        std::erase(members_, Ref<T>());
        empty_ = 0;
        for (size_t place = 0; place < members_.size(); ++place)
            members_[place]->roster_place_ = place;
    }

    std::vector<Ref<T>> members_;
    size_t empty_ = 0;
};

}  // namespace engine
