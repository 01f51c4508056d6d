/*
 * Encrypts and decrypts battle-link frames with ten key and IV pairs, each direction stepping
 * through them with its own counter. MakeInitPacket has to come first, then Initialize with the
 * peer's packet; from then on both ends hold the same pairs. The ends agree on a frame's pair only
 * by counting alike, so each frame must advance the counter once on both sides.
 */
#include "net/transport/cryptography.h"

#include "core/cipher.h"
#include "core/settings.h"

namespace NetworkLib {
namespace {

constexpr size_t kPairSize = CCryptoGraphy::KEYLEN + CCryptoGraphy::BLOCKLEN;

// Goes back to 0 before the int can overflow, so a counter is never negative. The turn is cut
// short there: 2147483646 uses pair 6, and the next frame pair 0.
void Advance(int& counter) { counter = counter == 0x7FFFFFFE ? 0 : counter + 1; }

}  // namespace

CCryptoGraphy::CCryptoGraphy()
    : m_rijndaelNormal{.key = core::Settings::Current().Hex("battle_link.key", KEYLEN),
                       .iv = core::Settings::Current().Hex("battle_link.iv", BLOCKLEN)} {}

core::Bytes CCryptoGraphy::MakeInitPacket() {
    m_rijndael = core::SecureRandomBytes(KEYCOUNT * kPairSize);
    return core::AesEncrypt(m_rijndael, m_rijndaelNormal.key, m_rijndaelNormal.iv);
}

bool CCryptoGraphy::Initialize(core::ByteSpan initPacket) {
    // Ten pairs of 48 bytes make 480, and padding adds a block of 16, hence 496.
    if (initPacket.size() != kInitPacketSize || m_rijndael.empty()) return false;
    const auto peer = core::AesDecrypt(initPacket, m_rijndaelNormal.key, m_rijndaelNormal.iv);
    if (!peer) return false;
    // XOR gives both ends the same result whichever packet came first. It works in place, so a
    // second call would need a new MakeInitPacket.
    for (size_t i = 0; i < m_rijndael.size(); ++i) m_rijndael[i] ^= (*peer)[i];
    m_seedRcv = m_seedSnd = 0;
    m_bInitialized = true;
    return true;
}

std::optional<core::Bytes> CCryptoGraphy::Encrypt(core::ByteSpan spacket, size_t offset) {
    if (offset > spacket.size()) return std::nullopt;
    return EncryptAfter(spacket.subspan(offset), offset);
}

std::optional<core::Bytes> CCryptoGraphy::EncryptForCompress(core::ByteSpan spacket) {
    return EncryptAfter(spacket, sizeof(int16_t));
}

std::optional<core::Bytes> CCryptoGraphy::Decrypt(core::ByteSpan spacket) {
    if (m_rijndael.empty() || spacket.size() % BLOCKLEN != 0) return std::nullopt;
    auto plain = core::AesDecrypt(spacket, Key(m_seedRcv), Iv(m_seedRcv));
    if (plain) Advance(m_seedRcv);
    return plain;
}

// The sender advanced its counter for the skipped frame, so without this the next Decrypt would
// use the wrong pair.
void CCryptoGraphy::IncreaseReceiveSeed() { Advance(m_seedRcv); }

core::ByteSpan CCryptoGraphy::Key(int counter) const {
    // Counter 13 selects pair 3: its key is bytes 144 to 175, and its IV bytes 176 to 191.
    return core::ByteSpan(m_rijndael).subspan(counter % KEYCOUNT * kPairSize, KEYLEN);
}

core::ByteSpan CCryptoGraphy::Iv(int counter) const {
    return core::ByteSpan(m_rijndael).subspan(counter % KEYCOUNT * kPairSize + KEYLEN, BLOCKLEN);
}

std::optional<core::Bytes> CCryptoGraphy::EncryptAfter(core::ByteSpan plain, size_t free_bytes) {
    if (m_rijndael.empty()) return std::nullopt;
    core::Bytes encrypted = core::AesEncrypt(plain, Key(m_seedSnd), Iv(m_seedSnd));
    // The zeros only reserve space for the caller to fill; they are not encrypted.
    encrypted.insert(encrypted.begin(), free_bytes, 0);
    Advance(m_seedSnd);
    return encrypted;
}

}  // namespace NetworkLib
