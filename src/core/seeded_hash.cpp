/*
 * Hashes bytes or a single word with SipHash-1-3 under a random key that the whole process shares.
 * Equal input hashes alike only within one run, so a hash must not be stored or sent.
 */
#include "core/seeded_hash.h"

#include <bit>

#include "core/cipher.h"

namespace core {
namespace {

// Reads byte by byte, so `bytes` needs no alignment and the machine's byte order does not matter.
// A `count` of 0 gives 0.
uint64_t LittleEndianWord(const unsigned char* bytes, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i) word |= uint64_t{bytes[i]} << (8 * i);
    return word;
}

struct Key {
    uint64_t k0, k1;
};

/// Drawn at the first use, which may come before `main` from a table made at start-up.
const Key& ProcessKey() {
    // Initialised once, even when threads race for it; a table would lose its entries if the key
    // changed.
    static const Key key = [] {
        const Bytes drawn = SecureRandomBytes(16);
        return Key{LittleEndianWord(drawn.data(), 8), LittleEndianWord(drawn.data() + 8, 8)};
    }();
    return key;
}

class SipState {
public:
    SipState() {
        const Key& key = ProcessKey();
        v0_ = key.k0 ^ 0x736f6d6570736575;
        v1_ = key.k1 ^ 0x646f72616e646f6d;
        v2_ = key.k0 ^ 0x6c7967656e657261;
        v3_ = key.k1 ^ 0x7465646279746573;
    }

    /// One compression round a word.
    void Absorb(uint64_t word) {
        v3_ ^= word;
        Round();
        v0_ ^= word;
    }
    /// The last word holds the length's low byte at its top. Three finalisation rounds.
    uint64_t Finish(uint64_t last_word) {
        Absorb(last_word);
        v2_ ^= 0xff;
        Round();
        Round();
        Round();
        return v0_ ^ v1_ ^ v2_ ^ v3_;
    }

private:
    void Round() {
        v0_ += v1_;
        v1_ = std::rotl(v1_, 13) ^ v0_;
        v0_ = std::rotl(v0_, 32);
        v2_ += v3_;
        v3_ = std::rotl(v3_, 16) ^ v2_;
        v0_ += v3_;
        v3_ = std::rotl(v3_, 21) ^ v0_;
        v2_ += v1_;
        v1_ = std::rotl(v1_, 17) ^ v2_;
        v2_ = std::rotl(v2_, 32);
    }

    uint64_t v0_, v1_, v2_, v3_;
};

}  // namespace

uint64_t SeededHashOf(const void* data, size_t size) {
    SipState state;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const size_t whole = size - size % 8;
    for (size_t at = 0; at < whole; at += 8) state.Absorb(LittleEndianWord(bytes + at, 8));
    // At most 7 bytes remain, which leaves the top byte free for the length. For 11 bytes, one
    // word is absorbed, and the last holds 3 bytes and an 11 on top.
    return state.Finish(LittleEndianWord(bytes + whole, size % 8) | (uint64_t{size & 0xff} << 56));
}

uint64_t SeededHashOfWord(uint64_t word) {
    SipState state;
    state.Absorb(word);
    // Matches `SeededHashOf` for the word's eight little-endian bytes, which leave no remainder.
    return state.Finish(uint64_t{sizeof word} << 56);
}

}  // namespace core
