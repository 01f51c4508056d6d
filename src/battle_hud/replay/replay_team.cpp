/*
 * Shows one side of a replay: a panel with player, energy and life, and the card slots it fills.
 * `SetTeam` must come first, because it stores the headquarters that `Refresh` reads and hands
 * each command to the slot with its number. From then on the slots update themselves from their
 * commands, with the countdown polled each frame and the rest redrawn on `IsDirty`. `Flash` finds
 * a played card by its network id.
 */
#include "battle_hud/replay/replay_team.h"

#include "battle_client/commands/command.h"
#include "battle_client/head_quarter.h"
#include "battle_hud/energy_bar.h"
#include "core/numeric.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "list_items/pvp/player_labels.h"
#include "toolkit/toolkit.h"
#include "ui/ui_helpers.h"

void IH_Replay::Describe(engine::Schema<IH_Replay>& schema) {
    FIELDS(sp_Icon, sp_Type, sp_Cool, lb_Cool, lb_Cost, go_Use);
}
REGISTER_COMPONENT(IH_Replay);

void IH_Replay::SetData(std::shared_ptr<BiCommand> command) {
    const auto info = command && command->LocalData
                          ? CiContainer<DiInfo>::Get(command->LocalData->refID)
                          : nullptr;
    // `command` may be moved from here on, so the lines below depend on `info` alone. A missing
    // command, missing local data or an unknown card all end as a null `info` and an empty slot.
    target = info ? std::move(command) : nullptr;
    sp_Icon->SetName(info ? info->iconName : "");
    sp_Type->SetName(info ? QD::UI::GetSpriteNameByCardGrade(1) : "frame_icon_empty");
    sp_Cool->SetAlpha(0);
    lb_Cool->SetText("");
    lb_Cost->SetText("");
}

void IH_Replay::Use() {
    // Switching it off first restarts the effect if the card is played again while the object is
    // still active.
    go_Use->SetActive(false);
    go_Use->SetActive(true);
}

void IH_Replay::Update() {
    if (!target) return;
    if (!target->IsActivated()) {
        ShowWait(target->CurrentActiveTime);
    } else if (!target->IsReady()) {
        ShowWait(target->CurrentCooldown);
    }
    // The flag is taken and reset in one step, so `RefreshState` runs once per change and not
    // every frame.
    if (std::exchange(target->IsDirty, false)) RefreshState();
}

void IH_Replay::ShowWait(float seconds) {
    sp_Cool->SetAlpha(1);
    // From one second up the number is rounded up, so 1.2 shows "2"; below that it has two
    // decimals, as in "0.35".
    lb_Cool->SetText(seconds >= 1 ? std::to_string(core::CeilToInt(seconds))
                                  : QD::SB::Make("{0:F2}", seconds));
}

void IH_Replay::RefreshState() {
    lb_Cost->SetText(target->NetCost() == BiCommand::kUsedUp ? "[FF0000]Max"
                                                             : std::to_string(target->NetCost()));
    QD::UI::SetGraySprite(*sp_Icon, !target->IsReady());
    // Outside `SetData`, only this hides the countdown, since `Update` merely stops rewriting it
    // once the card is ready.
    if (target->IsReady()) {
        sp_Cool->SetAlpha(0);
        lb_Cool->SetText("");
    }
    // A card that is not enabled is drawn at half brightness, independently of the grey for one
    // that is not ready.
    const float shade = target->IsEnable() ? 1 : 0.5f;
    sp_Icon->SetColor({shade, shade, shade, 1});
}

void ReplayTeamPanel::Describe(engine::Schema<ReplayTeamPanel>& schema) {
    FIELDS(player, slots, energy, life);
}
REGISTER_COMPONENT(ReplayTeamPanel);

void ReplayTeamPanel::SetTeam(const Protocol::CPVPPacket::PMatchTeamInfo& info,
                              std::shared_ptr<BiHeadQuarter> hq) {
    hq_ = std::move(hq);
    player->Show(info);
    // Emptying every slot first removes cards of an earlier team. A command whose slot number has
    // no cell is then left out.
    for (const auto& slot : slots) slot->SetData(nullptr);
    for (const auto& command : hq_->GetCommandList()) {
        if (core::HasIndex(slots, command->SlotID)) slots[command->SlotID]->SetData(command);
    }
    energy->SetHQ(hq_);
}

void ReplayTeamPanel::Refresh() {
    energy->Refresh();
    life->SetValue(hq_->GetNormalizedQueenLife());
}

void ReplayTeamPanel::RefreshEnergy() { energy->RefreshAll(); }

void ReplayTeamPanel::Flash(ObjectId card) {
    const auto slot = std::ranges::find_if(
        slots, [&](const auto& s) { return s->target && s->target->NetID == card; });
    if (slot != slots.end()) (*slot)->Use();
}
