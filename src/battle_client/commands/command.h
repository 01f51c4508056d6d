// One card slot of a team: its card, and whether that may be played now.
#pragma once

#include <memory>

#include "battle_client/messages.h"
#include "engine/math/math.h"
#include "net/packet/fields.h"

struct DiCard;

/// Playing a card changes nothing here until the server confirms it. Times are `BiTimer::GetTime`.
class BiCommand {
public:
    enum class Error {
        None = 0,
        /// The activation delay is not over.
        Disable = 1,
        Cooldown = 2,
        Energy = 3,
        InvalidPos = 4,
        /// The card was tapped, but needs a place on the field.
        InvalidType = 5,
        CantUse = 10,
    };
    using Card = NetworkLib::Shared<Protocol::CPVPPacket::PCardInfo>;

    /// The cost of a card that cannot be played again.
    static constexpr int16_t kUsedUp = 0x7fff;

    /// Null, with an error line, for an unknown card.
    static std::shared_ptr<BiCommand> MakeFrom(const Card& netCard, uint8_t team);

    void Begin();
    void Update();
    void Reset();

    // Each asks the server to play the card, unless it returns an error.
    Error Use() const;
    Error Use(engine::Vec3 pos, bool spotEnable) const;
    void Press() const { Use(); }
    /// The server has played it.
    void Used(int16_t nextCost);

    int16_t NetCost() const { return netCos; }
    bool IsActivated() const { return isAct; }
    /// The cooldown is over.
    bool IsReady() const { return isRea; }
    /// The Queen has the energy for it.
    bool IsEnable() const { return isEna; }
    void SetNetCost(int16_t cost) { Change(netCos, cost); }
    void SetIsActivated(bool activated) { Change(isAct, activated); }
    void SetIsReady(bool ready) { Change(isRea, ready); }
    void SetIsEnable(bool enable) { Change(isEna, enable); }

    // The share of the wait that is left; 0 where there is no wait.
    float NormalizedCoolDown() const { return coolTime > 0 ? CurrentCooldown / coolTime : 0; }
    float NormalizedActiveTime() const {
        return activeDelay > 0 ? CurrentActiveTime / activeDelay : 0;
    }

    uint8_t TeamID = 0;
    ObjectId NetID;
    int SlotID = 0;
    /// Its own copy, with the enhancement applied and the price that the battle charges.
    std::shared_ptr<DiCard> LocalData;
    Card NetData;
    /// Something that the HUD shows has changed. The HUD clears it.
    bool IsDirty = false;
    bool IsPaused = false;
    /// Seconds left.
    float CurrentCooldown = 0, CurrentActiveTime = 0;

private:
    template <typename T>
    void Change(T& field, T value) {
        IsDirty |= field != value;
        field = value;
    }
    Error Check() const;

    int16_t netCos = 0;
    bool isAct = false, isRea = false, isEna = false;
    float activeDelay = 0, activeTime = 0;
    float coolTime = 0, nextCoolTime = 0;
};
