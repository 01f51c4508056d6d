/*
 * Turns total experience into a share of its level, and a share into percentage and dots.
 */
#include "ui/level_span.h"

#include "core/format.h"
#include "toolkit/widgets/label.h"

LevelSpan::LevelSpan(int level) { Levels().ExpByLevel(static_cast<int16_t>(level), start, size); }

float LevelSpan::ShareOf(int exp) const {
    // The test also prevents a division by zero. With start 100 and size 50, 120 gives 0.4.
    return HasRoom() ? engine::Clamp01((static_cast<float>(exp) - start) / size) : 1;
}

void ShowDotGauge(float share, toolkit::Label& percent,
                  const std::vector<engine::Ref<engine::Object>>& dots) {
    percent.SetText(core::Format("{0}%", core::Truncate(share * 100)));
    // A started dot is lit: 0.5 of five dots lights three.
    for (int i = 0; i < core::Count(dots); ++i) dots[i]->SetActive(i < share * core::Count(dots));
}
