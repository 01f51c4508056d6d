// The boxes in which the tutorial speaks. They widen as they fade in.
#pragma once

#include "tutorial/widgets/fading.h"

class TU_TextBox : public TU_Fading {
public:
    static void Describe(engine::Schema<TU_TextBox>& schema);

    engine::Ref<toolkit::Widget> wg_This;
    /// Where the typewriter label goes, and the next button.
    engine::Ref<engine::Object> anc_Contents, anc_Next;

private:
    void ChooseCurves(int index) override;
    void Apply(Direction direction, float t) override;
    void End(Direction direction) override;

    float startWidth = 238, endWidth = 1008;
    std::vector<engine::Curve> acAlphas, acSizes;
    engine::Curve currentAlphaCurve, currentSizeCurve;
};

/// The adviser's box, which opens with a sound.
class TU_TBC : public TU_TextBox {
private:
    void Begin(Direction direction) override;
};

/// The box of plain explanations.
class TU_TBE : public TU_TextBox {};
