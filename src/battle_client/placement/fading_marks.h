// Marks on the ground that fade in and out together.
#pragma once

#include "engine/render/material.h"
#include "ui/widgets/tint_fade.h"

struct FadingMarks {
    static constexpr const char* kTint = "_TintColor";

    /// The alpha that it has now is the one that it fades in to.
    void Add(engine::Renderer& renderer) {
        rendererList.emplace_back(renderer);
        defAlphas.push_back(renderer.OwnMaterial()->GetColor(kTint).a);
    }

    void Fade(NU_TweenAlpha& tween, bool in, bool at_once) const {
        using enum NU_TweenAlpha::Direction;
        tween.Play(in ? Forward : Backward, rendererList, defAlphas, at_once);
    }

    NU_TweenAlpha::Renderers rendererList;
    std::vector<float> defAlphas;
};
