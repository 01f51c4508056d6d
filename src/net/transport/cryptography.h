// The battle link's session cipher: ten AES-256 pairs that both ends contribute to, used in turn.
#pragma once

#include <array>
#include <optional>

#include "core/bytes.h"

namespace NetworkLib {

/// One thread at a time may encrypt, and one decrypt. A failed operation gives nothing and leaves
/// its counter alone.
class CCryptoGraphy {
public:
    static constexpr size_t KEYCOUNT = 10;
    static constexpr size_t KEYLEN = 32;
    static constexpr size_t BLOCKLEN = 16;
    static constexpr size_t kInitPacketSize = 496;

    /// Reads the wrapping key and IV from the settings "battle_link.key" and "battle_link.iv".
    CCryptoGraphy();

    bool IsInitialized() const { return m_bInitialized; }
    /// Makes ten new random pairs and returns them wrapped, for the peer.
    core::Bytes MakeInitPacket();
    /// Merges the peer's pairs into those of `MakeInitPacket`.
    bool Initialize(core::ByteSpan initPacket);

    /// Encrypts what follows `offset`, and leaves that many free bytes in front of the result.
    std::optional<core::Bytes> Encrypt(core::ByteSpan spacket, size_t offset = 0);
    /// Encrypts all of it, and leaves room for a frame's length in front.
    std::optional<core::Bytes> EncryptForCompress(core::ByteSpan spacket);
    std::optional<core::Bytes> Decrypt(core::ByteSpan spacket);
    /// For a frame that is discarded unread.
    void IncreaseReceiveSeed();

private:
    core::ByteSpan Key(int counter) const;
    core::ByteSpan Iv(int counter) const;
    std::optional<core::Bytes> EncryptAfter(core::ByteSpan plain, size_t free_bytes);

    /// The fixed key and IV that wrap init packets and nothing else.
    struct WrappingKey {
        core::Bytes key;
        core::Bytes iv;
    };

    const WrappingKey m_rijndaelNormal;
    /// Key, then IV, of each of the ten pairs; empty before `MakeInitPacket`.
    core::Bytes m_rijndael;
    bool m_bInitialized = false;
    int m_seedRcv = 0;
    int m_seedSnd = 0;
};

}  // namespace NetworkLib
