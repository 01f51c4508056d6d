// The base of every message of every protocol family.
#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "net/define/error_num.h"
#include "net/packet/record.h"

namespace NetworkLib {

/// A family and its direction: C client, A gate, G game, M match, PVP battle, CHAT chat and D the
/// load-test controller. `C_C` messages go from the client to its own receive queue.
enum class SUP {
    C_A = 0,
    A_C = 1,
    C_PVP = 10,
    PVP_C = 11,
    C_C = 12,
    G_M = 20,
    M_G = 21,
    C_G = 30,
    G_C = 31,
    C_CHAT = 40,
    CHAT_C = 41,
    C_D = 60,
    D_C = 61
};

/// A message's id within its family. Each message class gives its own as `kSub`.
using SUB = int;

class CPacketUnit;
using PacketPtr = std::shared_ptr<CPacketUnit>;

class CPacketUnit : public CNetObjTypeBase, public std::enable_shared_from_this<CPacketUnit> {
public:
    CPacketUnit() = default;
    CPacketUnit(SUP supi, SUB subi) : sup(supi), sub(subi) {}

    /// Stamped by the resend ring. It is 0 in a received message, whatever the sender wrote.
    int packetSequence = 0;
    /// The battle's play time in milliseconds when the battle server sent it.
    int packetGameTime = 0;
    Protocol::ErrorNum sError = Protocol::ErrorNum::SUCCESS;

    /// The class's own name, which is also its Socket.IO event and its tag in a replay.
    virtual std::string_view Name() const { return "CPacketUnit"; }

    SUP GetSUP() const { return sup; }
    SUB GetSUB() const { return sub; }
    int GetPacketSequence() const { return packetSequence; }
    int GetPacketGameTime() const { return packetGameTime; }
    void SetIncPacketSequence(std::atomic<int>& nCounter) { packetSequence = ++nCounter; }

    /// This message as a `T`, or null when it is another message.
    template <typename T>
    T* As() {
        return sup == T::kSup && sub == T::kSub ? dynamic_cast<T*>(this) : nullptr;
    }
    template <typename T>
    const T* As() const {
        return const_cast<CPacketUnit*>(this)->As<T>();
    }

    /// From now on the message is framed as its header alone.
    void Dispose() { disposed = true; }
    bool IsDisposed() const { return disposed; }

    // Every message is still in its first version.
    int GetPacketStructureVersion() const { return 1; }
    virtual int GetLastModifiedVersion() const { return 1; }
    virtual bool IsAcceptableVersion(int ver) const { return ver > 0; }
    virtual PacketPtr ConvertToNewVerPacket(PacketPtr srcPacket, int) { return srcPacket; }
    virtual PacketPtr ConvertToOldVerPacket(int) { return shared_from_this(); }

private:
    SUP sup{};
    SUB sub = 0;
    bool disposed = false;
};

/// An id as a type. Each message defines a function of its own on it in its family's namespace, so
/// that a second message of the family with the same id fails to compile, naming both. A family's
/// requests and replies share its ids, so a reply that repeats its request's id fails too.
template <SUB Id>
struct MessageId {};

/// Gives a message class its family and id. `Base` may hold members that several messages share.
template <SUP Family, SUB Id, typename Base = CPacketUnit>
struct Message : Base {
    static constexpr SUP kSup = Family;
    static constexpr SUB kSub = Id;

    Message() : Base(Family, Id) {}
};

}  // namespace NetworkLib

/// Names a message's class and lists its members in wire order, inherited ones included.
#define NET_MESSAGE(Type, ...)                                                                \
    static constexpr std::string_view kName = #Type;                                          \
    std::string_view Name() const override { return kName; }                                  \
    friend constexpr std::string_view TheOnlyMessageWithThisId(NetworkLib::MessageId<kSub>) { \
        return #Type;                                                                         \
    }                                                                                         \
    NET_RECORD(Type, __VA_ARGS__)
