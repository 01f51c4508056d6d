/*
 * Each frame an enabled animator takes at most one trigger, moves its normalised time on, sends
 * the events it has passed and writes a pose to its objects. That pose is the state's clip,
 * blended during a fade, then the ambient and overlay clips, then the driven parameters. Bindings
 * run parallel to the controller's targets and hold the rest placement that Rest puts back.
 * Handlers may change the state or the controller in the middle of a step, which the loops notice
 * by comparing entries_.
 */
#include "engine/animation/animator.h"

#include "engine/objects/footprint.h"
#include "engine/objects/roster.h"
#include "engine/objects/time.h"
#include "engine/objects/world.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

Roster<Animator> running;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    FIELDS(speed);
    schema.Field("controller", &Animator::controller_);
    schema.Shorthand("controller");
    schema.Costs(kRunningKind);
}
REGISTER_COMPONENT_AS(Animator, "animator");

void Animator::AddTo(Footprint& footprint) const {
    if (controller_) footprint.animation += controller_->StepsAFrame();
}

const bool Animator::registered_system_ = World::AddSystem(World::Phase::Animation, AdvanceAll);

void Animator::OnEnable() { running.Enter(*this); }

void Animator::OnDisable() {
    running.Leave(*this);
    if (object().IsActiveInHierarchy()) return;
    Rest();
    triggers_.clear();
    parameters_.clear();
    overlay_weight_ = 0;
}

void Animator::AdvanceAll() {
    // A copy, because events activate and deactivate objects.
    for (const Ref<Animator>& animator : std::vector(running.Members())) {
        if (animator && animator->IsActiveAndEnabled())
            animator->Advance(Time::Delta() * animator->speed);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The bindings are put back by way of the old controller's targets, and state_ points into it,
    // so it has to be still in place here.
    Rest();
    controller_ = std::move(controller);
}

float Animator::ClipLength(std::string_view name) const {
    const State* state = controller_ ? controller_->Find(name) : nullptr;
    return state ? state->clip.length : 0;
}

void Animator::SetTrigger(Id trigger) {
    if (!IsTriggerSet(trigger)) triggers_.push_back(trigger.hash);
}

float Animator::GetFloat(Id parameter) const {
    const auto found =
        std::ranges::find(parameters_, parameter.hash, &std::pair<int, float>::first);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::SetFloat(Id parameter, float value) {
    const auto found =
        std::ranges::find(parameters_, parameter.hash, &std::pair<int, float>::first);
    (found == parameters_.end() ? parameters_.emplace_back(parameter.hash, 0) : *found).second =
        value;
}

int Animator::GetInteger(Id parameter) const { return core::Truncate(GetFloat(parameter)); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer == 1) overlay_weight_ = Clamp01(weight);
}

void Animator::Play(std::string_view name, float normalized_time) {
    const State* state = controller_ ? controller_->Find(name) : nullptr;
    if (!state) return;
    const float time = state->clip.loop ? Repeat(normalized_time, 1) : Clamp01(normalized_time);
    // Going forward within the state keeps next_event_: from 0.4, a Play to 0.7 sends what lies
    // between. Going back to 0.2 enters again and finds the next event afresh.
    if (state != state_ || time < time_) Enter(*state, time);
    time_ = time;
    fade_left_ = 0;
    // Played in frame 10, this gives 11: Advance does nothing in frames 10 and 11 and moves on in
    // 12.
    held_until_frame_ = Time::Frame() + 1;
    if (SendEventsUpTo(time)) ApplyPose();
}

void Animator::Advance(float seconds) {
    if (!controller_ || Time::Frame() <= held_until_frame_) return;
    // Also for a speed that is not a number.
    if (!(seconds > 0) || std::isinf(seconds)) seconds = 0;
    TakeTrigger();
    if (!state_) Enter(controller_->states.front());

    layer_seconds_ += seconds;
    fade_left_ -= seconds;
    time_ += seconds / state_->clip.length;
    if (!SendEventsUpTo(time_)) return;
    // A step from 0.9 to 1.15 has sent the remaining events by now. A following state starts at 0
    // and drops the extra 0.15; a loop wraps to 0.15, and its event at 0.1 goes out in the next
    // frame. A clip held at 1 comes here every frame, so a next state whose conditions are met
    // later is still entered.
    if (time_ >= 1) {
        if (const State* next = state_->next ? Choose(*state_->next) : nullptr) {
            Enter(*next);
        } else if (state_->clip.loop) {
            time_ = Repeat(time_, 1);
            next_event_ = 0;
        } else {
            time_ = 1;
        }
    }
    ApplyPose();
}

void Animator::TakeTrigger() {
    for (const int trigger : triggers_) {
        // A trigger that is refused here, or that leads nowhere from this state, stays set and is
        // tried again in the next frame.
        if (state_ && state_->accepts && !std::ranges::count(*state_->accepts, trigger)) continue;
        if (const State* state = Choose(trigger)) {
            // This erases from the list being walked, so the loop has to end here; later triggers
            // wait for the next frame.
            ResetTrigger(trigger);
            // A loop that is asked for again goes on, instead of jerking back to its start.
            if (state != state_ || !state->clip.loop) Enter(*state);
            return;
        }
    }
}

const Animator::State* Animator::Choose(int trigger) const {
    const auto holds = [&](const auto& condition) {
        return GetFloat(condition.first) == condition.second;
    };
    const State* chosen = nullptr;
    for (const State& state : controller_->states) {
        if (state.trigger == trigger && std::ranges::all_of(state.when, holds) &&
            (state.from.empty() || std::ranges::count(state.from, StateName()))) {
            chosen = &state;
        }
    }
    return chosen;
}

void Animator::Enter(const State& state, float time) {
    fade_left_ = state_ ? state.fade : 0;
    state_ = &state;
    time_ = time;
    // An event exactly at the starting time is still ahead: with events at 0.2 and 0.5, entering
    // at 0.5 gives index 1.
    next_event_ = std::ranges::lower_bound(state.clip.events, time, {}, &Clip::Event::time) -
                  state.clip.events.begin();
    ++entries_;
    // The shown pose already includes a fade in progress, so interrupting one goes on from what it
    // had reached.
    for (Binding& binding : bindings_) binding.faded_from = binding.shown;
}

bool Animator::SendEventsUpTo(float time) {
    const std::vector<Clip::Event>& events = state_->clip.events;
    const int entry = entries_;
    while (next_event_ < events.size() && events[next_event_].time <= time) {
        // A handler may set another controller, which could otherwise free the event it is being
        // called with.
        const auto kept_alive = controller_;
        // Counted before sending, so that a handler that plays this state further on does not send
        // the event twice.
        const Clip::Event& event = events[next_event_++];
        object().Send(event.handler, event.argument);
        if (entry != entries_) return false;
    }
    return true;
}

void Animator::Bind() {
    for (const AnimatorController::Target& target : controller_->targets) {
        Object* found = target.name == "." ? &object() : object().FindChild(target.name);
        if (!found) found = object().Find(target.name);
        Binding& binding = bindings_.emplace_back(found);
        // The empty binding stays, to keep the indices in step with the targets; its object is not
        // looked up again before the next Rest.
        if (!found) continue;
        binding.position = found->LocalPosition();
        binding.rotation = found->LocalRotation();
        binding.scale = found->LocalScale();
    }
}

void Animator::ApplyPose() {
    if (bindings_.empty()) Bind();
    // Shared by all animators to spare allocations. Its last use comes before MakeCalls, whose
    // handlers may play another animator and overwrite it.
    static std::vector<Pose> poses;
    poses.assign(bindings_.size(), Pose{});
    for (const Clip::Track& track : state_->clip.tracks)
        poses[track.target].values[track.channel] = track.curve.Evaluate(time_);
    for (size_t i = 0; i < poses.size(); ++i) {
        // The old pose's share falls to 0: with a fade of 0.2 and 0.05 left, it is a quarter. Time
        // left implies a fade above 0, so this never divides by zero.
        for (int channel = 0; fade_left_ > 0 && channel < Pose::kChannels; ++channel) {
            float& value = poses[i].values[channel];
            value = Lerp(value, bindings_[i].faded_from.values[channel], fade_left_ / state_->fade);
        }
        // Kept before the layers and drives are added, or the next fade would count them twice.
        bindings_[i].shown = poses[i];
    }
    AddLayer(controller_->ambient, 1, poses);
    if (overlay_weight_ > 0) AddLayer(controller_->overlay, overlay_weight_, poses);
    for (const AnimatorController::Drive& drive : controller_->drives) {
        poses[drive.target].values[drive.channel] += GetFloat(drive.parameter) * drive.factor;
    }
    for (size_t i = 0; i < poses.size(); ++i) Place(i, poses[i]);
    MakeCalls();
}

void Animator::AddLayer(const Clip& clip, float weight, std::vector<Pose>& poses) const {
    const float time = Repeat(layer_seconds_ / clip.length, 1);
    for (const Clip::Track& track : clip.tracks) {
        // Neutral is 1 for scales and 0 for the rest, so a layer adds only its deviation: a scale
        // of 1.2 at weight 0.5 adds 0.1.
        const float neutral = Pose{}.values[track.channel];
        poses[track.target].values[track.channel] +=
            (track.curve.Evaluate(time) - neutral) * weight;
    }
}

void Animator::Place(size_t index, const Pose& pose) const {
    const Binding& binding = bindings_[index];
    Object* moved = binding.object.get();
    if (!moved) return;
    const AnimatorController::Target& target = controller_->targets[index];
    const bool absolute = state_->clip.absolute;
    if (target.moves)
        moved->SetLocalPosition((absolute ? Vec3(0) : binding.position) + pose.Triple(Pose::kX));
    if (target.turns)
        moved->SetLocalRotation((absolute ? kNoRotation : binding.rotation) *
                                Euler(pose.Triple(Pose::kPitch)));
    if (target.scales) moved->SetLocalScale(binding.scale * pose.Triple(Pose::kScaleX));
}

void Animator::MakeCalls() {
    const int entry = entries_;
    for (const Clip::Call& call : state_->clip.calls) {
        const auto kept_alive = controller_;
        Object* target = bindings_[call.target].object.get();
        if (!target) continue;
        const float value = call.curve.Evaluate(time_);
        if (call.handler == "active") {
            target->SetActive(value >= 0.5f);
        } else {
            for (size_t i = 0; i < target->Components().size(); ++i)
                target->Components()[i]->Receive(call.handler, value);
        }
        if (entry != entries_) return;
    }
}

void Animator::Rest() {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& binding = bindings_[i];
        const AnimatorController::Target& target = controller_->targets[i];
        if (!binding.object) continue;
        if (target.moves) binding.object->SetLocalPosition(binding.position);
        if (target.turns) binding.object->SetLocalRotation(binding.rotation);
        if (target.scales) binding.object->SetLocalScale(binding.scale);
    }
    bindings_.clear();
    state_ = nullptr;
    time_ = 0;
    held_until_frame_ = -1;
    // Makes a loop that is sending events or calls stop, since the state and bindings it was
    // working on are gone.
    ++entries_;
}

}  // namespace engine
