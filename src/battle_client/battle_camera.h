// The rig that carries the battle's camera along the field, and the shake of the camera within it.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace engine {
class Camera;
}
class FD_Shake;

/// A smooth noise on a position and a rotation, which fades in, holds and fades out.
class BiShake : public engine::Component {
public:
    enum class STATE { FadingIn = 0, FadingOut = 1, Sustained = 2, Inactive = 100 };

    // These replace the shake that `source` is running, and return it.
    static BiShake* Create(BiShake* source, float mag, float rough, float fadeInDur,
                           float fadeOutDur, engine::Vec3 posInflu, engine::Vec3 rotInflu);
    static BiShake* Create(BiShake* source, const FD_Shake& values);
    static void Stop(BiShake* source, engine::Object& target);

    void UpdateShake(engine::Object& target);

    STATE CurrentState() const;
    bool IsShaking() const { return currentFadeTime > 0 || sustain; }
    bool IsFadingIn() const;
    bool IsFadingOut() const { return !sustain && currentFadeTime > 0; }
    // Each call advances the shake by the frame's time.
    engine::Vec3 CurrentShakePosition();
    engine::Vec3 CurrentShakeRotation();

    float magniMod = 1, roughMod = 1;

private:
    engine::Vec3 NextFactor();

    engine::Ref<FD_Shake> values;
    bool sustain = false;
    /// From 0, silent, to 1.
    float currentFadeTime = 0;
    /// The place in the noise.
    float tick = 0;
};

class BiCamera : public engine::Component {
public:
    static constexpr engine::Vec3 CamPos{0, 80, 0};
    /// The yaw is chosen by the player's side.
    static constexpr engine::Vec3 CamRot{62, 180, 0};
    static constexpr float CamFov = 42;
    static constexpr engine::Vec2 ViewportMin{0.5f, 0}, ViewportMax{0.5f, 1};

    /// Puts the scene's main camera on a new rig. `myQueen` is the marker of the player's Queen.
    static engine::Ref<BiCamera> Create(const engine::Object& myQueen);
    static void SpringTo(engine::Vec3 pos, float time);

    /// Fits the travel to the map's bounds and starts at the player's end.
    void Init(const engine::Object& myQueen);
    /// The same at the present height.
    void Change(const engine::Object& myQueen);
    void Reset();

    void OnDrag(engine::Vec2 delta);
    /// Glides until `pos` is in the middle of the view, and holds there while `stop` is set.
    void CamAction_SpringTo(engine::Vec3 pos, float time);
    void Shake(const FD_Shake* values);

    static void Describe(engine::Schema<BiCamera>& schema);

    static inline engine::Ref<engine::Camera> Current;
    static inline engine::Ref<BiCamera> CurrentBattleCam;
    /// 1 when the player attacks towards +z, else -1.
    static inline float Up = 1;

    /// Called when a drag ends on `minZ`, and on `maxZ`.
    std::function<void()> OnEndOfSouth, OnEndOfNorth;
    float minZ = 0, maxZ = 0;
    /// A glide holds the rig, and drags are ignored.
    bool stop = false;
    /// Where the current glide ends.
    engine::Vec3 camActionEndPos{0};

private:
    void Update() override;
    engine::Routine springto(float time);
    void SetZ(float z);
    /// How far along z from the rig the ground is seen at that point of the viewport.
    float GroundOffset(engine::Vec2 viewport_point) const;
    void OnShake(const engine::Argument& values);

    engine::Vec3 initVelocity{0}, initPos{0};
    engine::Ref<BiShake> shakeSource;
};
