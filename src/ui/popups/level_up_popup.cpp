/*
 * Fills the level-up dialog with pairs of old and new values and closes it when its time is up.
 * `Announce` gathers the values for one level step and passes them to `Show` by position, so the
 * two must agree on the order of the arguments. `Show` sets `endTime`, which `Update` compares
 * with the unscaled clock.
 */
#include "ui/popups/level_up_popup.h"

#include "app/sound_manager.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"
#include "ui/level_span.h"

void LH_DlgLvUp::Describe(engine::Schema<LH_DlgLvUp>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Level, lb_AP1, lb_AP2, lb_GetAP, lb_MAP1, lb_MAP2, lb_GetMAP, lb_HP1, lb_HP2,
           lb_GetHP);
    HANDLERS(OnClick_Close);
}
REGISTER_COMPONENT(LH_DlgLvUp);

void LH_DlgLvUp::Show(const Args& args) {
    // Reads two neighbouring arguments: `first` 2 shows arguments 2 and 3, and 80 to 85 gives
    // "+5".
    const auto show_rise = [&](int first, toolkit::Label& before, toolkit::Label& after,
                               toolkit::Label& gain) {
        const int64_t from = args.Get<int>(first), to = args.Get<int>(first + 1);
        before.SetText(core::ToString(from));
        after.SetText(core::ToString(to));
        gain.SetText(core::Format("+{0}", to - from));
    };
    CiSoundMgr::PlayOneShot(CiSoundMgr::kLevelUp);
    lb_Level->SetText(core::ToString(args.Get<int>(1)));
    show_rise(2, *lb_AP1, *lb_AP2, *lb_GetAP);
    show_rise(4, *lb_MAP1, *lb_MAP2, *lb_GetMAP);
    show_rise(6, *lb_HP1, *lb_HP2, *lb_GetHP);
    const float seconds = args.Get(8, 0.f);
    // `Announce` passes no ninth argument, so its dialog gets the largest float and waits for the
    // player.
    endTime = seconds > 0 ? engine::Time::Unscaled() + seconds : std::numeric_limits<float>::max();
    object().SetActive(true);
}

void LH_DlgLvUp::Announce(int level, int energy_before, int energy_after) {
    // Every Queen's own health: the game server adds the level's to it for the next battle.
    constexpr int kBaseQueenHP = 2000;
    const auto& levels = Levels();
    // Health is looked up by experience, not by level: at the start of the level's span for the
    // old value, at its end for the new one.
    const LevelSpan span(level);
    Instance()->Show({level, level + 1, energy_before, energy_after, levels.EnergyByLevel(level),
                      levels.EnergyByLevel(level + 1), kBaseQueenHP + levels.AddHPByExp(span.start),
                      kBaseQueenHP + levels.AddHPByExp(span.End())});
}

void LH_DlgLvUp::Update() {
    if (engine::Time::Unscaled() >= endTime) Hide();
}
