// Collects the messages that a battle sends to one player.
#pragma once

#include <mutex>
#include <vector>

#include "battle/session/message_sink.h"
#include "net/protocol/battle_messages.h"

// The battle may add messages on one thread while a test reads on another, so mutex_ guards the
// list, and readers get copies rather than references into it.
class Inbox : public PVPServer::MessageSink {
public:
    void AddPacketToQ(NetworkLib::PacketPtr packet) override {
        const std::scoped_lock lock(mutex_);
        packets_.push_back(std::move(packet));
    }

    // Copies the pointers and leaves the inbox as it was; the messages themselves stay shared with
    // it.
    std::vector<NetworkLib::PacketPtr> All() const {
        const std::scoped_lock lock(mutex_);
        return packets_;
    }
    std::vector<NetworkLib::PacketPtr> Take() {
        const std::scoped_lock lock(mutex_);
        // Reading and emptying happen under one lock, so a message that arrives meanwhile lands in
        // this result or in the next, and is neither lost nor given twice.
        return std::exchange(packets_, {});
    }

    template <typename Packet>
    std::vector<std::shared_ptr<Packet>> Of() const {
        std::vector<std::shared_ptr<Packet>> found;
        // All() has released the lock before the casts run. The mutex is not recursive, so holding
        // it here as well would deadlock.
        for (const auto& packet : All()) {
            if (auto typed = std::dynamic_pointer_cast<Packet>(packet)) found.push_back(typed);
        }
        return found;
    }

    /// Throws when there is none.
    template <typename Packet>
    Packet Last() const {
        const std::scoped_lock lock(mutex_);
        // Searches from the back, so that the newest message of the kind is the one copied out.
        for (auto packet = packets_.rbegin(); packet != packets_.rend(); ++packet) {
            if (const auto* typed = (*packet)->As<Packet>()) return *typed;
        }
        throw core::Error(std::string(Packet::kName) + " was not sent");
    }

    /// The records of all messages of one kind: `Records(&PVP_C_MATCH_EVENT_DIE::arrUnitDie)`.
    template <typename Packet, typename Record>
    std::vector<Record> Records(NetworkLib::PArray<Record> Packet::*array) const {
        std::vector<Record> records;
        for (const auto& packet : Of<Packet>()) {
            for (const auto& record : (*packet).*array) records.push_back(*record);
        }
        return records;
    }

private:
    mutable std::mutex mutex_;
    std::vector<NetworkLib::PacketPtr> packets_;
};

/// Visits every hit that an attack or ability message reports.
void ForEachHit(const NetworkLib::CPacketUnit& packet, const auto& visit) {
    using namespace Protocol::CPVPPacket;
    // A target is visited once per strike: an attack of two strikes on the same three targets
    // gives six visits. A packet of neither kind below gives none.
    const auto visit_attack = [&](const PUnitAttack& attack) {
        for (const auto& strike : attack.arrAttackDemage) {
            for (const auto& hit : strike->arrAttackTarget) visit(*hit);
        }
    };
    if (const auto* attacks = packet.As<PVP_C_MATCH_EVENT_ATTACK>()) {
        for (const auto& attack : attacks->arrUnitAttack) visit_attack(*attack);
    } else if (const auto* skills = packet.As<PVP_C_MATCH_INFO_UNIT_SKILL>()) {
        for (const auto& skill : skills->arrUnitSkill) visit_attack(skill->UnitAttack);
    }
}
