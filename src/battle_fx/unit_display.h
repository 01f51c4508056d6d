// Turns what a battle unit's view decides into what is seen and heard: animation, aiming, flashes,
// spawning, dying and the fog. Its clips call it back by name, and it answers with the messages
// "Fire", "FireSkill", "Suicide" and "Recycle" to its own object. Only "Recycle" must be taken,
// since a model that nobody takes back stays on the field.
#pragma once

#include "battle_fx/effect_player.h"
#include "battle_fx/ground_shadow.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace engine {
class ParticleSystem;
}

namespace FX {

/// What turns towards a target. The last mode does nothing.
NAMED_ENUM(LookAtMode, int, None, RotateBody, RotateGunHouse, RotateBodyAndGunDir,
           RotateGunHouseAndDir);

}  // namespace FX

class DiSetUnit : public engine::Component {
public:
    using LookAtMode = FX::LookAtMode;
    using Object = engine::Object;
    using Vec3 = engine::Vec3;

    enum class SpecialAction { None, DashAttack };
    /// The argument of "StopMove".
    struct SA_DashInfo {
        Vec3 Destination{0};
        float MaxSpeed = 0;
        float DashDuration = 0;
    };
    /// Parts of the model that clip events switch on and off.
    struct OnOffObject {
        bool isVisible = false;
        engine::Ref<Object> owner;
        std::vector<engine::Ref<Object>> objects;
        std::vector<engine::Ref<engine::ParticleSystem>> particlesystems;
        std::vector<engine::Ref<FN_Player>> fxs;

        /// An enemy's parts wait for `Refresh`.
        void On(Object* new_owner, bool is_mine);
        void Off();
        void Quit();
        void Refresh(bool visible) const;
        void Switch(bool on) const;
        static void Describe(engine::Schema<OnOffObject>& schema);
    };

    engine::Ref<engine::Animator> animator;
    engine::Ref<Object> trFire, trHit;
    /// It is not returned to "Idle" when the battle ends.
    bool StayEndMotion = false;
    /// The speed at which the move clip plays at its own rate.
    float defaultMoveSpeed = 1;
    float hitRadius = 0.5f;
    std::vector<engine::Ref<engine::Renderer>> targetMesh;
    std::shared_ptr<engine::Texture> alliTex, enemyTex;
    /// Each display set has its own copy from its creation on.
    std::shared_ptr<engine::Material> spawnMat;

    uint8_t TeamID = 0;
    int UnitID = 0;
    bool IsMyTeam = false;
    /// Whether fog and cloak let the viewer see it.
    bool VisibleProxy = false;
    /// It has been revealed, and not hidden since.
    bool ModelVisible = false;
    engine::Ref<DiSetUnit> TargetEnemy;

    /// Grows with each `Reset`, which tells a unit from the earlier ones that used its model.
    int Life() const { return life_; }
    /// Gives every material `alliTex` or `enemyTex`, if the model has them.
    void SetTeamTextures(bool is_ally);

    /// True when the model takes the approach over. For `DashAttack`, the arguments are a
    /// `Ref<Object>` to the unit and the `Vec3` of its attack position.
    virtual bool CheckSpecialAction(SpecialAction, const std::vector<engine::Argument>&) {
        return false;
    }
    /// Also gives every renderer its own material back.
    virtual void SetShadowCastMode(engine::ShadowMode mode);
    virtual engine::ShadowMode GetShadowCastMode() const;
    /// Levels 0 and 1 show the ground shadow; 2 leaves shadows to the light.
    virtual void SetShadowQuality(int level);
    virtual void ShowModel();
    virtual void HideModel();
    virtual void RefreshVisibleProxy();
    /// Turns back to face along the field, towards that point's z.
    virtual void Look_Forward(Vec3 position);
    /// Null stops the aim where it is.
    virtual void Look_Target(Object* target);
    virtual void Play_Hit();
    virtual void Play_Animation(const std::string& trigger);
    virtual void Play_Skill(int index);
    void Play_SkillHighlightOn(engine::Color color);
    void Play_SkillHighlightOff();
    /// Back to how the pool keeps it.
    virtual void Reset();

    // Clip events.
    virtual void Play_SurfaceEffect(int which);
    virtual void Disappear() { object().SendRequired("Recycle"); }
    virtual void ChangeLW_GunHouse(float weight) {
        if (animator) animator->SetLayerWeight(1, weight);
    }
    virtual void ChooseDie();
    virtual void SelectDie(int index) { animator->SetInteger("ChooseDie", index); }
    virtual void PlayDie();
    virtual void PlaySound(const std::string& clip);
    virtual void PlayEffect(engine::Ref<Object> effect);
    virtual void PlayEffectWithTarget(engine::Ref<Object> effect);
    virtual void HideAll();
    virtual void QuitAll();
    virtual void ShowObject(int index);
    virtual void HideObject(int index);
    virtual void ShowShadow();
    virtual void HideShadow();
    virtual void FireProjectile() { object().Send("Fire"); }
    virtual void FireSkillProj() { object().Send("FireSkill"); }
    virtual void RunSuicide() { object().Send("Suicide"); }
    virtual void PlayShake(engine::Ref<Object> values);

    static void Describe(engine::Schema<DiSetUnit>& schema);

protected:
    /// Resets the triggers of spawning and idling, which any new trigger overrides.
    void ResetPendingTriggers();
    /// Resets the last trigger set, and reveals a model that is cut short while it spawns.
    void ResetLastTrigger();
    void SetTrigger(const std::string& trigger);
    bool IsRepeatedMove(const std::string& trigger) const;
    void ChooseAttack();
    void RestoreMaterials();
    void BeginDissolve();
    virtual void ShowShadowAsProxy() { shadowPlane->SetVisible(VisibleProxy); }

private:
    using Step = void (DiSetUnit::*)();

    void OnCreate() override;
    void FixedUpdate() override;
    void SetOutline(engine::Color color, float thickness);
    void ShowEffect(const engine::Ref<Object>& effect, const DiSetUnit* target);
    bool IsSeen() const { return IsMyTeam || VisibleProxy; }

    void update_empty() {}
    void update_skill_highlight() { SetOutline(highlightColor, 0); }
    void update_hit();
    void update_die();
    void update_spawn();

    // Aiming, in unit_display_aiming.cpp.
    void update_bodyrotate();
    void end_bodyrotate();
    void update_gunhouserotate();
    void end_gunhouserotate();
    void update_bodyrotateandgundir();
    void end_bodyrotateandgundir();
    /// Null in the modes that do not turn.
    Step EndStep() const;
    float YawToTarget() const;
    /// One step towards `rotateEndAngle`. True once it is there.
    bool TurnBody(float turn_time);
    /// One step of an animator's angle; returns the new one.
    float TurnParameter(const char* name, float target, float& velocity, float turn_time);

    LookAtMode targetLookAtMode = LookAtMode::RotateBody;
    std::shared_ptr<engine::Material> dissolveMat;
    engine::Ref<MU_Shadow> shadowPlane;
    /// Seconds.
    float dissolveTime = 1, hitTime = 0.5f, rotateTime = 0.3f, returnTime = 1;
    float hitColorThickAmount = 1;
    engine::Curve hitColorThickCurve, surfaceVolumeCurve, surfacePeelCurve, spawnScaleCurve;
    engine::Gradient hitColorGradient;
    /// The weights of the clips' variants.
    std::vector<int> attackChoose, dieChoose;
    std::vector<OnOffObject> OnOffObjs;

    /// One for each of `targetMesh`.
    std::vector<std::shared_ptr<engine::Material>> targetMaterial;
    engine::Ref<Object> rotateTarget;
    engine::Color highlightColor{0, 0, 0};
    /// Degrees, and the velocities of the body or turret and of the gun.
    float rotateEndAngle = 0, initVelocity = 0, initVelocity2 = 0;
    float hitBeginTime = 0, surfaceBeginTime = 0;
    Step funcGunHouseRotate = &DiSetUnit::update_empty, funcHit = &DiSetUnit::update_empty;
    Step funcHighlight = &DiSetUnit::update_empty, funcSurface = &DiSetUnit::update_empty;
    std::optional<int> triggerID;
    int life_ = 0;
};
