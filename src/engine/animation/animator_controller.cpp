/*
 * Reads a controller from its YAML description and checks what an Animator later relies on: at
 * least one state, positive clip lengths, events in order of time, and next triggers that some
 * state answers to. Read has a ControllerReader fill a new controller, first with the states, then
 * with the layers and drives. Target names become indices into one list that all of these share,
 * and each channel used marks whether its target moves, turns or scales.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "core/numeric.h"
#include "engine/templates/field_types.h"
#include "engine/templates/template.h"

namespace engine {

namespace {

/// What an event that a clip sends costs, in steps of some 40 ns: it is handed to every component
/// of the animator's object, and runs the handlers of its name, 60 to 90 ns where none takes it and
/// 150 to 270 ns where a renderer's `SetAlpha` does.
constexpr uint64_t kEventSteps = 8;

}  // namespace

// The rules of all states add up because Choose walks every state, but one state's clip plays at a
// time, so only the costliest counts. Two targets and a single plain state with three tracks and
// one event give 2 + 1 + (3 + 8) = 14.
uint64_t AnimatorController::StepsAFrame() const {
    const auto clip_steps = [](const Clip& clip) {
        return clip.tracks.size() + clip.calls.size() + kEventSteps * clip.events.size();
    };
    uint64_t steps = targets.size() + drives.size() + clip_steps(ambient) + clip_steps(overlay);
    uint64_t longest = 0;
    for (const State& state : states) {
        steps +=
            1 + state.when.size() + state.from.size() + (state.accepts ? state.accepts->size() : 0);
        longest = std::max<uint64_t>(longest, clip_steps(state.clip));
    }
    return steps + longest;
}
namespace {

// In the order of Pose::Channel, as ChannelNamed turns a position here straight into the enum:
// "yaw" is at 4, which is kYaw.
constexpr std::array<std::string_view, Pose::kChannels> kChannelNames{
    "x", "y", "z", "pitch", "yaw", "roll", "scale_x", "scale_y", "scale_z"};

std::optional<Pose::Channel> ChannelNamed(std::string_view name) {
    const auto found = std::ranges::find(kChannelNames, name);
    if (found == kChannelNames.end()) return std::nullopt;
    return static_cast<Pose::Channel>(found - kChannelNames.begin());
}

/// Besides the usual forms: a constant, or evenly spaced values that are eased into each other.
Curve ReadMotion(const Node& node) {
    const bool plain_values =
        node.IsScalar() || (!node.items.empty() && node.IsList() && node.items[0].IsScalar());
    if (!plain_values || node.scalar == "linear" || node.scalar == "ease") return ReadCurve(node);
    const std::vector<Node> values = node.Elements();
    // Five values lie 0.25 apart. The max keeps a single constant from dividing by zero.
    const float spacing = 1.0f / std::max(1, core::Count(values) - 1);
    Curve curve;
    for (const Node& value : values)
        curve.keys.push_back({curve.keys.size() * spacing, value.As<float>()});
    // Inner keys get the harmonic mean of the slopes on either side, which stays below twice the
    // gentler one. Values 0, 1 and 4 lie 0.5 apart, so the slopes are 2 and 6 and the middle
    // tangent is 2 * 1 * 3 / 4 / 0.5 = 3. At a peak, a dip or a flat stretch the product is not
    // positive, and the key keeps its default tangents.
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        Curve::Key& key = curve.keys[i];
        const float before = key.value - curve.keys[i - 1].value;
        const float after = curve.keys[i + 1].value - key.value;
        if (before * after > 0)
            key.in_tangent = key.out_tangent = 2 * before * after / (before + after) / spacing;
    }
    return curve;
}

class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, AssetSource& assets)
        : controller_(controller), assets_(assets) {}

    void Read(const Node& description) {
        description.AllowOnly({"states", "ambient", "overlay", "drives"});
        for (const Node& state : description.At("states").Entries())
            controller_.states.push_back(ReadState(state));
        if (controller_.states.empty()) description.Fail("a controller needs a state");
        // Only after all states are read, as next may name a later one.
        for (const Node& state : description.At("states").Entries()) CheckNext(state);
        if (const Node* clip = description.Find("ambient"))
            controller_.ambient = ReadLayerClip(*clip);
        if (const Node* clip = description.Find("overlay"))
            controller_.overlay = ReadLayerClip(*clip);
        if (const Node* drives = description.Find("drives")) {
            for (const Node& drive : drives->Entries()) ReadDrive(drive);
        }
    }

private:
    static int HashOf(const Node& name) { return AnimatorController::Hash(name.Text()); }

    AnimatorController::State ReadState(const Node& node) {
        node.AllowOnly({"length", "loop", "absolute", "tracks", "events", "trigger", "when", "from",
                        "accepts", "next", "fade"});
        AnimatorController::State state{node.key, ReadClip(node)};
        state.trigger = AnimatorController::Hash(node.Get("trigger", node.key));
        state.fade = node.Get("fade", 0.0f);
        if (const Node* next = node.Find("next"); next && !next->IsNull())
            state.next = HashOf(*next);
        if (const Node* when = node.Find("when")) {
            for (const Node& value : when->Entries())
                state.when.emplace_back(AnimatorController::Hash(value.key), value.As<float>());
        }
        if (const Node* from = node.Find("from")) {
            for (const Node& name : from->Elements()) state.from.push_back(name.Text());
        }
        if (const Node* accepts = node.Find("accepts")) {
            // Set even when the list is empty, which means that no trigger interrupts the state;
            // without the key, any may.
            state.accepts.emplace();
            for (const Node& name : accepts->Elements()) state.accepts->push_back(HashOf(name));
        }
        return state;
    }

    void CheckNext(const Node& state) const {
        const Node* next = state.Find("next");
        // Matched against triggers, not names, because Choose follows next as it does a trigger: a
        // state "b" whose trigger is "hit" is reached by "hit", not by "b".
        if (next && !next->IsNull() &&
            !std::ranges::count(controller_.states, HashOf(*next),
                                &AnimatorController::State::trigger)) {
            next->Fail("there is no state " + next->Text());
        }
    }

    Clip ReadLayerClip(const Node& node) {
        node.AllowOnly({"length", "tracks"});
        return ReadClip(node);
    }

    Clip ReadClip(const Node& node) {
        Clip clip{node.Get("length", 1.0f), node.Get("loop", false), node.Get("absolute", false)};
        // Written this way round to refuse NaN as well. Advance and AddLayer divide by the length.
        if (!(clip.length > 0)) node.Fail("a clip's length has to be positive");
        if (const Node* tracks = node.Find("tracks")) {
            for (const Node& target : tracks->Entries()) {
                for (const Node& track : target.Entries())
                    ReadTrack(clip, TargetIndex(target.key), track);
            }
        }
        if (const Node* events = node.Find("events")) {
            for (const Node& event : events->Elements()) clip.events.push_back(ReadEvent(event));
            // Enter searches the events by time and SendEventsUpTo stops at the first later one,
            // so they have to be sorted. The sort is stable, so events at the same time go out as
            // listed.
            std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
        }
        return clip;
    }

    void ReadTrack(Clip& clip, int target, const Node& track) {
        const Curve curve = ReadMotion(track);
        const auto add = [&](Pose::Channel channel) {
            Claim(target, channel);
            clip.tracks.push_back({target, channel, curve});
        };
        if (const auto channel = ChannelNamed(track.key)) {
            add(*channel);
        } else if (track.key == "scale") {
            for (const Pose::Channel axis : {Pose::kScaleX, Pose::kScaleY, Pose::kScaleZ})
                add(axis);
        } else if (track.key == "active" ||
                   std::isupper(static_cast<unsigned char>(track.key[0]))) {
            clip.calls.push_back({target, track.key, curve});
        } else {
            track.Fail("there is no channel " + track.key);
        }
    }

    Clip::Event ReadEvent(const Node& node) {
        if (node.items.size() != 2 && node.items.size() != 3)
            node.Fail("an event is [time, handler] or [time, handler, argument]");
        // A time past 1 would be reached only when a step happens to overshoot the end that far,
        // so it is pulled back to 1.
        Clip::Event event{Clamp01(node.items[0].As<float>()), node.items[1].Text()};
        if (node.items.size() == 2) return event;
        const std::string& argument = node.items[2].Text();
        if (argument.starts_with('@')) {
            // The argument refers to the template's root, so the controller holds the template for
            // as long as it lives. "@spark" loads the template "spark".
            controller_.event_templates.push_back(assets_.Load<Template>(argument.substr(1)));
            event.argument = Ref<Object>(controller_.event_templates.back()->Root());
        } else {
            event.argument = argument;
        }
        return event;
    }

    void ReadDrive(const Node& node) {
        node.AllowOnly({"target", "channel", "factor"});
        const auto channel = ChannelNamed(node.At("channel").Text());
        if (!channel) node.Fail("there is no channel " + node.At("channel").Text());
        const int target = TargetIndex(node.At("target").Text());
        // A drive claims its channel too, or Place would skip a target that no track touches.
        Claim(target, *channel);
        controller_.drives.push_back(
            {AnimatorController::Hash(node.key), target, *channel, node.Get("factor", 1.0f)});
    }

    int TargetIndex(const std::string& name) {
        auto& targets = controller_.targets;
        // An index equal to the count means that the name is new, and is also the place it then
        // takes. Targets are only ever appended, so indices already handed out stay right.
        const int index =
            std::ranges::find(targets, name, &AnimatorController::Target::name) - targets.begin();
        if (index == core::Count(targets)) targets.push_back({name});
        return index;
    }

    // Relies on the order of Pose::Channel: moves are 0 to 2, turns 3 to 5, scales 6 to 8. The
    // flags hold for the whole controller, so Place writes such a target in every state, even one
    // whose clip has no track for it.
    void Claim(int index, Pose::Channel channel) {
        AnimatorController::Target& target = controller_.targets[index];
        (channel < Pose::kPitch    ? target.moves
         : channel < Pose::kScaleX ? target.turns
                                   : target.scales) = true;
    }

    AnimatorController& controller_;
    AssetSource& assets_;
};

}  // namespace

// FNV-1a without its sign bit, which leaves the negative numbers free to mean "no name".
int AnimatorController::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    return static_cast<int>(hash >> 1);
}

// The pointer reaches into states, so it lasts only as long as the controller does; Animator
// clears its state_ in Rest before it lets a controller go.
const AnimatorController::State* AnimatorController::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(AssetSource& assets,
                                                             const std::string& name) {
    return Read(assets.ReadYaml(name + ".yaml"), assets);
}

std::shared_ptr<AnimatorController> AnimatorController::Read(const Node& description,
                                                             AssetSource& assets) {
    auto controller = std::make_shared<AnimatorController>();
    ControllerReader(*controller, assets).Read(description);
    return controller;
}

}  // namespace engine
