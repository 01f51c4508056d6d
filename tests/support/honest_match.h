// A five-minute match at the heaviest honest field, as the messages that one of its players
// receives, for the tests of what a replay records, reads and plays back. It is generated in the
// shape that a room sends, so that a test takes a whole match without simulating one.
#pragma once

#include <functional>

#include "net/packet/object_id.h"
#include "net/protocol/battle_messages.h"

namespace honest {

using namespace Protocol::CPVPPacket;

/// Both teams play the cheapest unit (30 energy) as soon as they may, and no unit falls: each
/// team's field grows from the 10 that the starting energy buys to the 250 that the whole match's
/// energy and what its units give back buy (the heaviest honest field of `BiHeadQuarter`), some
/// 78,000 unit-seconds in all. Each unit sends what the cheapest unit sends when it fights all
/// the time: a move and a chase when it enters and every ten seconds, its place in the full
/// updates, twice a second, while it walks for a second after each move, and otherwise an attack
/// of one shot and one hit at its pace of 0.8 s. That is some 90 values a unit a second, the most
/// that matches between the game's own computer players were measured at (70 to 90).
class BusyMatch {
public:
    static constexpr int kTicks = 3'000;
    static constexpr int kTickMilliseconds = 100;
    static constexpr int kFirstUnits = 10;
    static constexpr int kMostUnits = 250;

    /// Units of one team on the field at the end of `tick`, counted from 1.
    static constexpr int UnitsAt(int tick) {
        return kFirstUnits + (kMostUnits - kFirstUnits) * tick / kTicks;
    }

    /// Hands each message to `take` in the order that the room sends them, the match end last.
    static void Play(const std::function<void(NetworkLib::PacketPtr)>& take) {
        BusyMatch match;
        for (int tick = 1; tick <= kTicks; ++tick) match.Tick(tick, take);
        auto end = std::make_shared<PVP_C_MATCH_END>();
        match.Stamp(*end, kTicks);
        take(std::move(end));
    }

private:
    static constexpr int kAttackTicks = 8;
    static constexpr int kFullUpdateTicks = 5;
    static constexpr int kMoveAgainTicks = 100;
    static constexpr int kWalkTicks = 10;

    struct Unit {
        int index = 0;
        int team = 0;
        int born = 0;
    };

    void Tick(int tick, const std::function<void(NetworkLib::PacketPtr)>& take) {
        auto created = std::make_shared<PVP_C_MATCH_EVENT_CREATE>();
        created->bState = 2;
        for (int team = 0; team < 2; ++team) {
            while (counts_[team] < UnitsAt(tick)) {
                const Unit unit{next_index_++, team, tick};
                ++counts_[team];
                units_.push_back(unit);
                take(Played(unit, tick));
                Created(created->arrUnitCreate.AddNew(), unit);
            }
        }
        auto moved = std::make_shared<PVP_C_MATCH_EVENT_MOVE>();
        moved->bState = 3;
        auto chased = std::make_shared<PVP_C_MATCH_EVENT_CHASE>();
        chased->bState = 4;
        auto attacks = std::make_shared<PVP_C_MATCH_EVENT_ATTACK>();
        attacks->bState = 5;
        auto update = std::make_shared<PVP_C_MATCH_UPDATE>();
        const bool full_update = tick % kFullUpdateTicks == 0;
        for (const Unit& unit : units_) {
            const int age = tick - unit.born;
            if (age % kMoveAgainTicks == 1) {
                PUnitMove& move = moved->arrUnitMove.AddNew();
                Place(move.UnitInfo, unit, tick);
                move.fSpeed = 3.6f;
                PUnitChase& chase = chased->arrUnitChase.AddNew();
                Place(chase.UnitInfo, unit, tick);
                chase.nUnitTargetIdx = Opponent(unit);
            }
            const bool walking = age % kMoveAgainTicks <= kWalkTicks;
            if (!walking && (age + unit.index) % kAttackTicks == 0) Attacked(attacks, unit, tick);
            if (full_update && walking) {
                PUnitUpdate& place = update->arrUnitUpdate.AddNew();
                place.bState = 5;
                Place(place.UnitInfo, unit, tick);
            }
        }
        update->nHQEnergyBlue = update->nHQEnergyRed = 20;
        update->fHQEnergyBlueRegen = update->fHQEnergyRedRegen = 20.5f;
        SendIfAny(created, created->arrUnitCreate, tick, take);
        SendIfAny(moved, moved->arrUnitMove, tick, take);
        SendIfAny(chased, chased->arrUnitChase, tick, take);
        if (full_update) Send(update, tick, take);
        SendIfAny(attacks, attacks->arrUnitAttack, tick, take);
    }

    NetworkLib::PacketPtr Played(const Unit& unit, int tick) {
        auto play = std::make_shared<PVP_C_MATCH_USE_SLOT>();
        play->lCardIdx = CardOf(unit);
        play->bTeam = static_cast<uint8_t>(unit.team);
        play->nRefCardID = kCheapestUnit;
        play->nHQEnergy = 20;
        play->sUseCost = 30;
        Stamp(*play, tick);
        return play;
    }

    static void Created(PUnitCreate& record, const Unit& unit) {
        Place(record.UnitInfo, unit, unit.born);
        record.lCardIdx = CardOf(unit);
        record.bTeam = static_cast<uint8_t>(unit.team);
        record.nRefCardID = kCheapestUnit;
        record.nHP = 110;
        record.nAtt = 16;
        record.fMovSpd = 3.6f;
        record.fAtkSpd = 0.8f;
        record.bUnitType = 2;
    }

    void Attacked(const std::shared_ptr<PVP_C_MATCH_EVENT_ATTACK>& attacks, const Unit& unit,
                  int tick) {
        PUnitAttack& attack = attacks->arrUnitAttack.AddNew();
        Place(attack.UnitInfo, unit, tick);
        attack.nHP = 110;
        attack.nUnitIdxTarget = Opponent(unit);
        PAttackDemage& shot = attack.arrAttackDemage.AddNew();
        shot.sProjectileID = 1;
        shot.vecPos.Set(Position(unit, tick));
        PAttackTarget& hit = shot.arrAttackTarget.AddNew();
        hit.nUnitIdxTarget = attack.nUnitIdxTarget;
        hit.nTargetHP = 94 - tick % 90;
        hit.nDemage = 16;
        hit.vecPos.Set(Position(unit, tick + 1));
    }

    template <typename Message, typename Records>
    void SendIfAny(std::shared_ptr<Message> message, const Records& records, int tick,
                   const std::function<void(NetworkLib::PacketPtr)>& take) {
        if (!records.empty()) Send(std::move(message), tick, take);
    }

    template <typename Message>
    void Send(std::shared_ptr<Message> message, int tick,
              const std::function<void(NetworkLib::PacketPtr)>& take) {
        message->unSyncTime = static_cast<uint32_t>(tick * kTickMilliseconds);
        Stamp(*message, tick);
        take(std::move(message));
    }

    void Stamp(NetworkLib::CPacketUnit& message, int tick) {
        message.packetSequence = ++sequence_;
        message.packetGameTime = tick * kTickMilliseconds;
    }

    struct Point {
        float x, y, z;
    };
    /// Where a unit stands: spread over the lane, and walking towards the other side.
    static Point Position(const Unit& unit, int tick) {
        const float side = unit.team == 0 ? -1.0f : 1.0f;
        const float walked = static_cast<float>((tick - unit.born) % 400) * 0.0913f;
        return {static_cast<float>(unit.index * 37 % 1200) / 100.0f - 6.0f, 0.0f,
                side * (40.0f - walked) + static_cast<float>(unit.index % 7) * 0.173f};
    }
    static void Place(PUnitBaseInfo& info, const Unit& unit, int tick) {
        info.nUnitIdx = unit.index;
        info.vecPosition.Set(Position(unit, tick));
    }

    int Opponent(const Unit& unit) const {
        const int other = 1 - unit.team;
        return kFirstUnitIndex + 2 * (unit.index % std::max(counts_[other], 1)) + other;
    }
    static ObjectId CardOf(const Unit& unit) {
        return ObjectId::Parse(fmt::format("{:024x}", 0x5e0000 + unit.team));
    }

    static constexpr int kCheapestUnit = 110001;
    static constexpr int kFirstUnitIndex = 3;

    std::vector<Unit> units_;
    int counts_[2] = {0, 0};
    int next_index_ = kFirstUnitIndex;
    int sequence_ = 0;
};

}  // namespace honest
