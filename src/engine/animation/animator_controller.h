// The states of an animator, each with its clip, and the rules that lead from one to the next.
// docs/content.md has the format.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/objects/component.h"

namespace core {
struct Node;
}

namespace engine {

class AssetSource;
class Template;

/// What a clip does to one object. Moves and turns add to its rest placement and scales multiply
/// it, which is what lets models of any build share their clips.
struct Pose {
    enum Channel { kX, kY, kZ, kPitch, kYaw, kRoll, kScaleX, kScaleY, kScaleZ, kChannels };

    std::array<float, kChannels> values{0, 0, 0, 0, 0, 0, 1, 1, 1};

    Vec3 Triple(Channel first) const {
        return {values[first], values[first + 1], values[first + 2]};
    }
};

struct Clip {
    /// Curves run over the normalised time. `target` is an index into the controller's targets.
    struct Track {
        int target = 0;
        Pose::Channel channel = Pose::kX;
        Curve curve;
    };
    /// Calls a handler of the target with the curve's value; "active" switches the target instead.
    struct Call {
        int target = 0;
        std::string handler;
        Curve curve;
    };
    /// A named message to the animator's object, at a normalised time.
    struct Event {
        float time = 0;
        std::string handler;
        Argument argument;
    };

    /// Seconds.
    float length = 1;
    bool loop = false;
    /// Its moves and turns replace the rest placement's.
    bool absolute = false;
    std::vector<Track> tracks;
    std::vector<Call> calls;
    /// In order of time.
    std::vector<Event> events;
};

struct AnimatorController {
    struct State {
        std::string name;
        Clip clip;
        /// The trigger that leads here, which is the state's name unless it is a variant.
        int trigger = 0;
        /// The parameter values and the states from which it does; empty for any.
        std::vector<std::pair<int, float>> when;
        std::vector<std::string> from;
        /// The only triggers that interrupt it, when set.
        std::optional<std::vector<int>> accepts;
        /// What follows when the clip ends, chosen as for a trigger.
        std::optional<int> next;
        /// Seconds over which the previous pose blends into this clip.
        float fade = 0;
    };
    struct Target {
        /// An object below the animator's, or "." for that object itself.
        std::string name;
        bool moves = false, turns = false, scales = false;
    };
    /// A float parameter that is added to a channel, such as a turret's angle.
    struct Drive {
        int parameter = 0;
        int target = 0;
        Pose::Channel channel = Pose::kYaw;
        float factor = 1;
    };

    /// The first is where the animator starts.
    std::vector<State> states;
    std::vector<Target> targets;
    std::vector<Drive> drives;
    /// Looping clips added on top of the state's: always, and by the weight of layer 1.
    Clip ambient, overlay;
    /// The templates that events hand to their handlers.
    std::vector<std::shared_ptr<const Template>> event_templates;

    /// What triggers and parameters are known by.
    static int Hash(std::string_view name);
    float FirstClipLength() const { return states.front().clip.length; }
    /// Null when there is none.
    const State* Find(std::string_view name) const;
    /// What an animator of it walks in a frame at most, in steps of some 40 ns: its targets and
    /// drives, every state for a trigger, the layers' tracks, and the tracks, calls and events of
    /// the longest state, all of whose events a short looping clip sends every frame, each event
    /// counted as the eight steps that its handlers may cost.
    uint64_t StepsAFrame() const;

    /// Reads "<name>.yaml".
    static std::shared_ptr<AnimatorController> Load(AssetSource& assets, const std::string& name);
    static std::shared_ptr<AnimatorController> Read(const core::Node& description,
                                                    AssetSource& assets);
};

}  // namespace engine
