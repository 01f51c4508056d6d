// Plays a controller's clips on the objects below its own, and sends their events to its object.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/objects/object.h"

namespace engine {

/// It runs on scaled time between the updates and the late updates, whether or not anything is
/// drawn. Deactivating the object restores the rest pose and forgets state and parameters;
/// disabling the component only holds the pose.
class Animator final : public Component {
public:
    /// A trigger or parameter, by its name or that name's `Hash`.
    struct Id {
        Id(int hash) : hash(hash) {}
        Id(const char* name) : hash(Hash(name)) {}
        Id(const std::string& name) : hash(Hash(name)) {}
        int hash;
    };

    static int Hash(std::string_view name) { return AnimatorController::Hash(name); }

    float speed = 1;

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// Seconds; 0 without such a clip. These also work on an inactive object.
    float FirstClipLength() const { return controller_ ? controller_->FirstClipLength() : 0; }
    float ClipLength(std::string_view state) const;

    /// A trigger stays set until a state takes it.
    void SetTrigger(Id trigger);
    void ResetTrigger(Id trigger) { std::erase(triggers_, trigger.hash); }
    bool IsTriggerSet(Id trigger) const { return std::ranges::count(triggers_, trigger.hash) > 0; }
    /// A parameter that was never set is 0.
    float GetFloat(Id parameter) const;
    void SetFloat(Id parameter, float value);
    int GetInteger(Id parameter) const;
    void SetInteger(Id parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    /// Layer 0 is the state's clip and always counts in full; layer 1 is the overlay.
    float GetLayerWeight(int layer) const { return layer == 1 ? overlay_weight_ : 1; }
    void SetLayerWeight(int layer, float weight);

    /// Takes that pose at once, and holds it through the next frame, so that a caller can scrub a
    /// clip. Moving forward within the current state sends the events passed on the way.
    void Play(std::string_view state, float normalized_time = 0);
    /// Empty until the first state has begun.
    std::string_view StateName() const { return state_ ? std::string_view(state_->name) : ""; }
    bool IsInState(std::string_view name) const { return StateName() == name; }
    float NormalizedTime() const { return time_; }

    /// What its controller walks each frame, which copies multiply.
    void AddTo(Footprint& footprint) const override;

    static void Describe(Schema<Animator>& schema);

private:
    using State = AnimatorController::State;
    struct Binding {
        Ref<Object> object;
        Vec3 position, scale;
        Quat rotation;
        /// The state's share of the last pose, and the one that a fade started from.
        Pose shown, faded_from;
    };

    template <typename>
    friend class Roster;

    void OnEnable() override;
    void OnDisable() override;
    static void AdvanceAll();
    void Advance(float seconds);
    void TakeTrigger();
    /// The last state that the trigger leads to from here, so that variants follow their base.
    const State* Choose(int trigger) const;
    void Enter(const State& state, float time = 0);
    /// False when a handler has changed the state or put the animator to sleep.
    bool SendEventsUpTo(float time);
    void Bind();
    void ApplyPose();
    void AddLayer(const Clip& clip, float weight, std::vector<Pose>& poses) const;
    void Place(size_t target, const Pose& pose) const;
    void MakeCalls();
    void Rest();

    static const bool registered_system_;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Binding> bindings_;
    std::vector<int> triggers_;
    std::vector<std::pair<int, float>> parameters_;
    const State* state_ = nullptr;
    float time_ = 0;
    size_t next_event_ = 0;
    /// Counts changes of state, so that a running loop notices one made by a handler.
    int entries_ = 0;
    float fade_left_ = 0;
    float layer_seconds_ = 0;
    float overlay_weight_ = 0;
    int64_t held_until_frame_ = -1;
    size_t roster_place_ = 0;
};

}  // namespace engine
