/*
 * Turns the progress of a fade into the alpha and width of a box. One index picks both curves, so
 * the two lists need matching entries.
 */
#include "tutorial/widgets/text_boxes.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/widget.h"
#include "tutorial/tool_set.h"

void TU_TextBox::Describe(engine::Schema<TU_TextBox>& schema) {
    schema.Inherit<TU_Fading>();
    FIELDS(wg_This, anc_Contents, anc_Next, startWidth, endWidth, acAlphas, acSizes);
}
REGISTER_COMPONENT(TU_TBC);
REGISTER_COMPONENT(TU_TBE);

void TU_TextBox::ChooseCurves(int index) {
    currentAlphaCurve = acAlphas.at(index);
    currentSizeCurve = acSizes.at(index);
}

void TU_TextBox::Apply(Direction, float t) {
    const float openness = engine::Clamp01(currentSizeCurve.Evaluate(t));
    wg_This->SetAlpha(currentAlphaCurve.Evaluate(t));
    // Widths are cut to whole units: an openness of 0.25 gives 430.5, so 430.
    wg_This->SetWidth(std::trunc(std::lerp(startWidth, endWidth, openness)));
}

void TU_TextBox::End(Direction direction) {
    // Sets the exact final width, whatever value the size curve ends on.
    wg_This->SetWidth(direction == Direction::In ? endWidth : startWidth);
}

void TU_TBC::Begin(Direction direction) {
    if (direction == Direction::In) TUTO::TTool::PlaySE(TUTO::TTool::kCharacterSound);
}
