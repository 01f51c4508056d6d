// Display sets for the few models that differ from the standard one.
#pragma once

#include "battle_fx/unit_display.h"

/// Dashes into its target when it attacks.
class DiSetUnit_Banshee : public DiSetUnit {
public:
    bool CheckSpecialAction(SpecialAction action,
                            const std::vector<engine::Argument>& arguments) override;
    void Play_Animation(const std::string& trigger) override;

    static void Describe(engine::Schema<DiSetUnit_Banshee>& schema);

private:
    float MaxDashSpeed = 1000;
    float DashDuration = 0.1f;
};

/// A flyer whose death plays on the second animation layer.
class DiSetUnit_ReconWing : public DiSetUnit {
public:
    static void Describe(engine::Schema<DiSetUnit_ReconWing>& schema);
    void Play_Animation(const std::string& trigger) override;
    void Reset() override;

private:
    void SetDead(float dead);
};

/// Casts its shadow with a renderer of its own instead of the visible ones.
class DiSetUnit_UseShadowModel : public DiSetUnit {
public:
    void SetShadowCastMode(engine::ShadowMode mode) override;
    engine::ShadowMode GetShadowCastMode() const override;
    void PlayDie() override;

    static void Describe(engine::Schema<DiSetUnit_UseShadowModel>& schema);

private:
    void ShowShadowAsProxy() override { shadowModel->SetEnabled(VisibleProxy); }

    engine::Ref<engine::Renderer> shadowModel;
};
