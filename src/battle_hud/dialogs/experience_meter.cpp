/*
 * Animates the experience gained in a battle. `Reset` shows the state before it, and `Fill` then
 * runs one pass per level up to the cached final level, waiting at each level-up until its popup
 * has closed.
 */
#include "battle_hud/dialogs/experience_meter.h"

#include "app/sound_manager.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "toolkit/toolkit.h"
#include "ui/level_span.h"
#include "ui/popups/level_up_popup.h"

namespace {

constexpr float kRestSeconds = 0.2f;

/// Each level reached adds its whole maximum to the energy, which may then stand above it. A won
/// match and a won stage count it alike, since the game server grants it alike.
int EnergyGranted(int from_exp, int to_exp) {
    const auto from = Levels().RefByExp(from_exp), to = Levels().RefByExp(to_exp);
    // An experience value without a level record counts as no grant.
    if (!from || !to) return 0;
    return Levels().GetGainAP(from->m_sLevel, to->m_sLevel);
}

}  // namespace

void ExperienceMeter::Describe(engine::Schema<ExperienceMeter>& schema) {
    FIELDS(lb_Level, lb_Percent, lb_Exp, pb_Exp, expDots);
}
REGISTER_COMPONENT(ExperienceMeter);

void ExperienceMeter::Reset(const BattleOutcome& outcome) {
    lb_Level->SetText(std::to_string(outcome.beforeLv));
    lb_Exp->SetText("");
    setExpBar(LevelSpan(outcome.beforeLv).ShareOf(outcome.beforeExp));
}

void ExperienceMeter::ShowGain(float percent) {
    lb_Exp->SetText(core::Format("+{0:F2}%", percent));
}

engine::Routine ExperienceMeter::Fill(BattleOutcome outcome) {
    const int final_exp = NiStub_G2C::MyEXP_RP.Value();
    const int final_level = NiStub_G2C::MyLevel_RP.Value();
    // The cached energy already includes the grants, so they are taken off first and handed back
    // popup by popup. With 65 cached and grants of 20 and 25, the popups show 20 to 40, then 40 to
    // 65.
    int energy = NiStub_G2C::MyEnergy_RP.Value() - EnergyGranted(outcome.beforeExp, final_exp);

    for (int level = outcome.beforeLv; level <= final_level; ++level) {
        const LevelSpan span(level);
        lb_Level->SetText(std::to_string(level));
        // The loop relies on shares staying within 0 to 1: on later levels `beforeExp` lies below
        // the span, and on earlier ones `final_exp` lies above it.
        setExpBar(span.ShareOf(outcome.beforeExp));
        if (!span.HasRoom()) break;

        // A whole level takes one second.
        for (const float target = span.ShareOf(final_exp); pb_Exp->Value() < target;) {
            setExpBar(std::min(target, pb_Exp->Value() + engine::Time::UnscaledDelta()));
            const int shown_exp = span.start + core::RoundToInt(pb_Exp->Value() * span.size);
            // The gain counts from before the battle but is measured against the current level's
            // size: from 900, halfway through a level that starts at 1000 and spans 200, it is
            // +100%.
            ShowGain((static_cast<float>(shown_exp) - outcome.beforeExp) / span.size * 100);
            CiSoundMgr::PlaySE(CiSoundMgr::kCountUp);
            co_await engine::NextFrame();
        }
        if (level == final_level) break;

        const int granted = EnergyGranted(span.start, span.End());
        LH_DlgLvUp::Announce(level, energy, energy + granted);
        energy += granted;
        while (LH_DlgLvUp::IfActive()) co_await engine::NextFrame();
    }
    co_await engine::Seconds(kRestSeconds);
}

void ExperienceMeter::setExpBar(float value) {
    pb_Exp->SetValue(value);
    lb_Percent->SetText(core::Format("{0:F2}%", value * 100));
    // With 10 dots, 0.35 lights the first four. The first is lit even at 0.
    for (size_t i = 0; i < expDots.size(); ++i) expDots[i]->SetActive(value * expDots.size() >= i);
}
