/*
 * Turns a card sent by the server into a command for one slot and tracks whether it may be played.
 * MakeFrom builds it, Begin starts the activation delay, and repeated Update calls check delay and
 * cooldown against the battle clock and the cost against the Queen's energy. Use reads the flags
 * that Update left and sends a request, while Used, called with the next cost, starts the
 * cooldown.
 */
#include "battle_client/commands/command.h"

#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "connection/battle_proxy.h"
#include "core/log.h"
#include "data/client/calculator.h"
#include "data/client/card_records.h"

std::shared_ptr<BiCommand> BiCommand::MakeFrom(const Card& netCard, uint8_t team) {
    const auto record = CiContainer<DiCard>::Get(netCard->nRefID);
    if (!record) {
        core::LogError("[Not Found] : {}", netCard->nRefID);
        return nullptr;
    }
    auto command = std::make_shared<BiCommand>();
    command->TeamID = team;
    command->NetID = netCard->lCardIdx;
    command->SlotID = netCard->bSlot;
    command->NetData = netCard;
    // A clone, because Enchant and the price below write to it, while the record stays in the
    // shared container.
    command->LocalData = record->Clone();
    CiCalculator::Enchant(netCard->bEnhance, *command->LocalData);
    // The lobby rounds the discounted price, but the battle server truncates it, and its price
    // is the one that a play is checked against.
    command->LocalData->useCost =
        static_cast<int16_t>(CiCalculator::GetBattleCost(*record, netCard->bEnhance));
    command->SetNetCost(command->LocalData->useCost);
    return command;
}

void BiCommand::Begin() {
    if (LocalData->activeType == QD::CardActiveType::Time) {
        CurrentActiveTime = activeDelay =
            CiCalculator::GetActiveCool(*LocalData, NetData->bEnhance);
        activeTime = BiTimer::GetTime() + activeDelay;
        isAct = false;
    } else if (LocalData->activeType == QD::CardActiveType::None) {
        CurrentActiveTime = activeDelay = activeTime = 0;
        isAct = true;
    }
    coolTime = LocalData->useCooldown;
    CurrentCooldown = 0;
    // The flags above are written directly and not through Change, so the mark is set by hand.
    IsDirty = true;
    IsPaused = false;
}

void BiCommand::Update() {
    if (IsPaused) return;
    const float now = BiTimer::GetTime();
    if (!isAct) {
        CurrentActiveTime = std::max(activeTime - now, 0.f);
        SetIsActivated(now >= activeTime);
    }
    if (!isRea) {
        CurrentCooldown = std::max(nextCoolTime - now, 0.f);
        SetIsReady(now >= nextCoolTime);
    }
    SetIsEnable(BiBattleInfo::GetHQ(TeamID)->GetQueenEnergy() >= netCos);
}

void BiCommand::Reset() {
    if (!LocalData) return;
    SetNetCost(LocalData->useCost);
    SetIsActivated(false);
    SetIsReady(false);
    SetIsEnable(false);
    CurrentCooldown = nextCoolTime = 0;
}

BiCommand::Error BiCommand::Check() const {
    if (!isAct) return Error::Disable;
    if (!isRea) return Error::Cooldown;
    return isEna ? Error::None : Error::Energy;
}

BiCommand::Error BiCommand::Use() const {
    // Without an error, a card that needs a place is turned back here; with one, the call below
    // returns that error and sends nothing.
    if (Check() == Error::None && LocalData->useMethod != QD::CardUseMethod::Simple)
        return Error::InvalidType;
    return Use(engine::Vec3(0), false);
}

BiCommand::Error BiCommand::Use(engine::Vec3 pos, bool spotEnable) const {
    const Error error = Check();
    if (error == Error::None) NiProxy_C2PVP::Send_C_PVP_MATCH_USE_SLOT(NetID, pos, spotEnable);
    return error;
}

void BiCommand::Used(int16_t nextCost) {
    SetNetCost(nextCost);
    // Played at 20 with a cooldown of 5, the card is ready at 25; at 22 Update leaves 3 seconds, a
    // share of 0.6.
    nextCoolTime = BiTimer::GetTime() + coolTime;
    // A used-up card counts as ready, so Update skips its cooldown and the check falls to its cost
    // of 0x7fff.
    SetIsReady(nextCost == kUsedUp);
    if (isRea) CurrentCooldown = 0;
}
