/*
 * Compares the cost of a battle update's whole way over the encrypted link with that of plain AES
 * over the same encoded bytes, which shows how much of the time the cipher alone accounts for.
 */
#include <benchmark/benchmark.h>

#include "core/cipher.h"
#include "net/protocol/battle_messages.h"
#include "net/transport/cryptography.h"

namespace {

using namespace Protocol::CPVPPacket;

PVP_C_MATCH_UPDATE UpdateOf100Units() {
    PVP_C_MATCH_UPDATE update;
    for (int unit = 0; unit < 100; ++unit) update.arrUnitUpdate.AddNew().UnitInfo.nUnitIdx = unit;
    return update;
}

/// Encode, encrypt, decrypt, decode. Target: 50 us.
void UpdateOverTheLink(benchmark::State& state) {
    const Family family;
    const PVP_C_MATCH_UPDATE update = UpdateOf100Units();
    CCryptoGraphy sender, receiver;
    const core::Bytes sender_keys = sender.MakeInitPacket();
    // The two ends swap init packets once, outside the loop, so the handshake is not timed.
    sender.Initialize(receiver.MakeInitPacket());
    receiver.Initialize(sender_keys);
    for (auto _ : state) {
        // The 2 passed to Encrypt matches the two leading bytes that the subspan below leaves out.
        const core::Bytes frame = sender.Encrypt(family.ConvertToByteBuff(update), 2).value();
        benchmark::DoNotOptimize(
            family.ConvertToPacket(receiver.Decrypt(core::ByteSpan(frame).subspan(2)).value()));
    }
}
BENCHMARK(UpdateOverTheLink)->Unit(benchmark::kMicrosecond);

void BareAesOverTheSameBytes(benchmark::State& state) {
    const core::Bytes frame = Family().ConvertToByteBuff(UpdateOf100Units());
    const core::Bytes key(32, 1), iv(16, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::AesDecrypt(core::AesEncrypt(frame, key, iv), key, iv));
}
BENCHMARK(BareAesOverTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
