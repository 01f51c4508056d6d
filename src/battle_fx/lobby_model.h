// The detailed model of a card that the lobby shows, and what its clips call.
#pragma once

#include "battle_fx/ground_shadow.h"

namespace engine {
class Animator;
class Material;
class ParticleSystem;
}  // namespace engine

class DiSetUnitHD : public engine::Component {
public:
    /// Parts of the model that clip events switch.
    struct OnOffObject {
        std::vector<engine::Ref<engine::Object>> objects;
        std::vector<engine::Ref<engine::ParticleSystem>> particlesystems;

        void Switch(bool on) const;
        static void Describe(engine::Schema<OnOffObject>& schema);
    };

    /// In real time: when the resource pool last stored it or handed it out.
    float LastAccessTime = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> targetMesh;

    /// Levels 0 and 1 show the ground shadow; 2 leaves shadows to the light.
    virtual void SetShadowQuality(int level);
    virtual void SetMaterialQuality(int level);
    /// Unless the state of that name is playing.
    virtual void Play_Animation(const std::string& trigger);

    // Clip events.
    virtual void PlaySound(const std::string& clip);
    virtual void PlayOneShot(const std::string& clip);
    virtual void HideAll();
    virtual void ShowObject(int index);
    virtual void HideObject(int index);
    virtual void ShowShadow();
    virtual void HideShadow();

    static void Describe(engine::Schema<DiSetUnitHD>& schema);

private:
    engine::Ref<MU_Shadow> shadowPlane;
    /// By quality level.
    std::vector<std::shared_ptr<engine::Material>> mats;
    std::vector<OnOffObject> OnOffObjs;
    std::optional<int> triggerID;
};
