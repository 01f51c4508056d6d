/*
 * Mirrors one `BiCommand` in a card slot by polling it each frame. The countdown is rewritten for
 * as long as the card waits, while cost, grey state and colour are redrawn only when the command's
 * `IsDirty` is set. `SetData` begins with `Clear`, so each early return leaves an empty slot that
 * `Update` skips.
 */
#include "battle_hud/replay/replay_slot.h"

#include "app/game_manager.h"
#include "battle_client/commands/command.h"
#include "battle_hud/card_slot.h"
#include "core/format.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

void IH_Replay::Describe(engine::Schema<IH_Replay>& schema) {
    FIELDS(sp_Icon, sp_Type, sp_Cool, sp_Use, lb_Cool, lb_Cost, TW_Play);
}
REGISTER_COMPONENT(IH_Replay);

void IH_Replay::SetData(std::shared_ptr<BiCommand> command) {
    Clear();
    if (!command || !command->LocalData) return;
    const auto info = CiContainer<DiInfo>::Get(command->LocalData->refID);
    if (!info) return;
    // Set only once the picture is found. `command` is moved from here, so the lines below read
    // `target`.
    target = std::move(command);
    MeGM::SetIcon(sp_Icon, info->iconName, target->LocalData);
    sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(IH_Slot::kShownGrade));
}

void IH_Replay::Clear() {
    target = nullptr;
    sp_Icon->SetName("");
    sp_Type->SetName(QD::UI::IT_EmptyCard);
    sp_Use->object().SetActive(false);
    lb_Cost->SetText("");
    ClearWait();
}

void IH_Replay::Use() { TW_Play->Play(); }

void IH_Replay::Update() {
    if (!target) return;
    // Activation is checked before cooldown, so a card that is not yet activated shows that time.
    if (!target->IsActivated()) {
        ShowWait(target->CurrentActiveTime);
    } else if (!target->IsReady()) {
        ShowWait(target->CurrentCooldown);
    }
    // Reading the flag also resets it, so one change is drawn once.
    if (!std::exchange(target->IsDirty, false)) return;
    RefreshCost();
    RefreshReady();
    RefreshEnable();
}

// Whole seconds are rounded up and the last one has two decimals: 2.3 gives "3", 0.42 gives
// "0.42".
void IH_Replay::ShowWait(float seconds) {
    sp_Cool->SetAlpha(1);
    lb_Cool->SetText(seconds >= 1 ? core::ToString(core::CeilToInt(seconds))
                                  : core::ToString(seconds, "F2"));
}

void IH_Replay::ClearWait() {
    sp_Cool->SetAlpha(0);
    lb_Cool->SetText("");
}

void IH_Replay::RefreshCost() {
    const bool spent = target->NetCost() == BiCommand::kUsedUp;
    lb_Cost->SetText(spent ? "[FF0000]Max" : core::ToString(target->NetCost()));
}

void IH_Replay::RefreshReady() {
    sp_Icon->SetGray(!target->IsReady());
    // The countdown of a filled slot is removed here, so it stays until a dirty frame finds the
    // card ready.
    if (target->IsReady()) ClearWait();
}

void IH_Replay::RefreshEnable() {
    sp_Icon->SetColor(target->IsEnable() ? engine::Color{} : IH_Slot::kUnaffordable);
}
