/*
 * Renders notes to mono samples and encodes them as a WAV file. `PlayNote` adds each note to a
 * track that grows as needed, so notes mix wherever they overlap. The effects then work on the
 * whole track in place, and echo and reverb lengthen it to hold their tails. Samples are floats
 * that may exceed 1 until `Normalize` scales them; `EncodeWav` clamps what still does.
 */
#include "tools/content/sounds/synthesizer.h"

#include <numbers>

#include "core/numeric.h"
#include "core/random.h"

namespace content {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
/// After this many time constants an exponential decay is taken to have settled.
constexpr float kSettling = 5;

// Adding 0.5 before truncating rounds to the nearest sample.
size_t SampleCount(float seconds) { return core::Truncate<size_t>(seconds * kSampleRate + 0.5); }

/// What a value is multiplied by each sample so as to settle over `seconds`.
float DecayFactor(float seconds) {
    // After `seconds` the product has fallen to e^-5, about 0.7%. The lower bound of one sample
    // avoids a division by zero.
    return std::exp(-kSettling * kSampleTime / std::max(seconds, kSampleTime));
}

// The weight of a one-pole low-pass filter, from 0 up to but not including 1. A cutoff of 0 gives
// 0, which is how `high_pass` at 0 has no effect.
float FilterWeight(float cutoff) {
    const float angle = kTwoPi * cutoff * kSampleTime;
    return angle / (1 + angle);
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias into harsh tones.
float EdgeCorrection(float phase, float step) {
    // `step` is the phase covered per sample, so only the samples next to the jump change. The
    // result is -1 at phase 0 and nears 1 just before phase 1; subtracted from a saw's -1 and 1,
    // both become 0.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// Keeps the phase of one note between samples. It refers to the instrument, which must outlive it.
class Oscillator {
public:
    Oscillator(const Instrument& instrument, float phase)
        : instrument_(instrument), phase_(phase) {}

    float Next(float frequency, float brightness) {
        // Half a cycle per sample is the highest frequency that samples can hold. The cap also
        // keeps the two corrected edges from overlapping.
        const float step = std::min(frequency * kSampleTime, 0.5f);
        phase_ += step;
        phase_ -= std::floor(phase_);
        switch (instrument_.wave) {
            case Wave::Sine: return std::sin(kTwoPi * phase_ + Modulation(step, brightness));
            case Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Wave::Square:
                // A square jumps twice per cycle. Shifting the phase by half a cycle lets the same
                // correction serve the fall in the middle.
                return (phase_ < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase_, step) -
                       EdgeCorrection(phase_ < 0.5f ? phase_ + 0.5f : phase_ - 0.5f, step);
            case Wave::Saw: return 2 * phase_ - 1 - EdgeCorrection(phase_, step);
            case Wave::Noise: return noise_.Range(-1, 1);
        }
        return 0;
    }

private:
    float Modulation(float step, float brightness) {
        // Only the sine wave uses this. `brightness` falls as the note settles, so a bell starts
        // rich in overtones and ends as a plain sine.
        if (instrument_.bell == 0) return 0;
        modulator_phase_ += step * instrument_.bell_ratio;
        modulator_phase_ -= std::floor(modulator_phase_);
        return instrument_.bell * brightness * std::sin(kTwoPi * modulator_phase_);
    }

    const Instrument& instrument_;
    float phase_;
    float modulator_phase_ = 0;
    /// Seeded, so that unchanged recipes give unchanged bundles.
    core::Random noise_{1};
};

}  // namespace

void PlayNote(const Instrument& instrument, const Note& note, Samples& track) {
    const size_t first = SampleCount(note.start);
    // The release comes on top of the length: 1 s with a release of 0.5 s fills 1.5 s and may run
    // under the next note.
    const size_t count = SampleCount(note.length + instrument.release);
    track.resize(std::max(track.size(), first + count));

    // Pitch 69 is 440 Hz, and 12 more doubles it: 81 is 880 Hz. Detune is in cents, 1200 to the
    // octave.
    const float pitch = 440 * std::exp2((note.pitch - 69) / 12);
    const float detune = std::exp2(instrument.detune / 1200);
    const float decay = DecayFactor(instrument.decay);
    const float glide = DecayFactor(instrument.glide);
    const float high_weight = FilterWeight(instrument.high_pass);
    Oscillator main(instrument, 0);
    // Starting at another phase keeps the pair from beginning in step.
    Oscillator second(instrument, 0.3f);
    float settling = 1;
    // The share by which the frequency starts off pitch: a bend of 12 gives 1, so the note starts
    // an octave up and glides down to its pitch.
    float bend = std::exp2(instrument.bend / 12) - 1;
    float low[2] = {};
    float rumble = 0;

    for (size_t i = 0; i < count; ++i) {
        const float frequency = pitch * (1 + bend);
        float value = main.Next(frequency, settling);
        if (instrument.detune != 0) value = (value + second.Next(frequency * detune, settling)) / 2;

        // `settling` runs from 1 to 0, so the cutoff moves from its start to its end value over
        // the decay time.
        const float weight =
            FilterWeight(std::lerp(instrument.cutoff_end, instrument.cutoff_start, settling));
        // Two low-pass filters in a row cut more steeply than one. `rumble` follows what lies
        // below `high_pass`, to be subtracted from the output.
        low[0] += weight * (value - low[0]);
        low[1] += weight * (low[0] - low[1]);
        rumble += high_weight * (low[1] - rumble);

        const float time = static_cast<float>(i) * kSampleTime;
        const float fade_in = std::min(time / std::max(instrument.attack, kSampleTime), 1.0f);
        const float left = static_cast<float>(count - i) * kSampleTime;
        const float fade_out = std::min(left / std::max(instrument.release, kSampleTime), 1.0f);
        const float level = std::lerp(instrument.sustain, 1.0f, settling) * fade_in * fade_out;
        track[first + i] += (low[1] - rumble) * level * fade_out * instrument.gain * note.gain;

        // Stopping short of denormal numbers, which are very slow.
        settling = settling > 1e-6f ? settling * decay : 0;
        // Tested by size, as a bend from below is negative.
        bend = std::abs(bend) > 1e-6f ? bend * glide : 0;
    }
}

void AddEcho(Samples& track, float delay, float level) {
    constexpr size_t kRepeats = 6;
    const size_t distance = SampleCount(delay);
    if (distance == 0) return;
    track.resize(track.size() + kRepeats * distance);
    // Going forward, each sample picks up one that already holds its own echo. At level 0.5 the
    // repeats therefore come at 0.5, 0.25, 0.125 and so on.
    for (size_t i = distance; i < track.size(); ++i) track[i] += track[i - distance] * level;
}

void AddReverb(Samples& track, float level) {
    constexpr float kTailSeconds = 1.6f;
    constexpr float kFeedback = 0.82f;
    constexpr float kDamping = 0.35f;
    // Mutually prime, so that the reflections never line up.
    constexpr size_t kReflections[] = {907, 1063, 1187, 1319, 1453, 1571};
    constexpr size_t kDiffusions[] = {163, 401};

    track.resize(track.size() + SampleCount(kTailSeconds));
    Samples wet(track.size());
    // Each length is a ring buffer that feeds back into itself. A cell is read before it is
    // overwritten, so it holds what was stored `length` samples ago.
    for (const size_t length : kReflections) {
        Samples line(length);
        float damped = 0;
        for (size_t i = 0; i < track.size(); ++i) {
            float& cell = line[i % length];
            wet[i] += cell / static_cast<float>(std::size(kReflections));
            // Averaging with the previous value takes some treble out of every pass, so high tones
            // die away sooner.
            damped = std::lerp(cell, damped, kDamping);
            cell = track[i] + damped * kFeedback;
        }
    }
    for (const size_t length : kDiffusions) {
        Samples line(length);
        for (size_t i = 0; i < wet.size(); ++i) {
            // An all-pass filter, which blurs the reflections in time and keeps the balance of
            // tones. `exchange` returns the old cell, while the next line needs the new one.
            const float delayed = std::exchange(line[i % length], wet[i] + line[i % length] / 2);
            wet[i] = delayed - line[i % length] / 2;
        }
    }
    for (size_t i = 0; i < track.size(); ++i) track[i] += wet[i] * level;
}

void FoldIntoLoop(Samples& track, float length) {
    // At least one sample, as the remainder below cannot be taken by 0.
    const size_t count = std::max<size_t>(SampleCount(length), 1);
    for (size_t i = count; i < track.size(); ++i) track[i % count] += track[i];
    // Also lengthens a track that ends before the loop does, so rests at the end are kept as
    // silence.
    track.resize(count);
}

void TrimSilentEnd(Samples& track) {
    constexpr float kInaudible = 0.001f;
    while (!track.empty() && std::abs(track.back()) < kInaudible) track.pop_back();
}

void Normalize(Samples& track, float peak) {
    float loudest = 0;
    for (const float sample : track) loudest = std::max(loudest, std::abs(sample));
    // A silent track stays as it is; scaling it would divide by zero.
    if (loudest == 0) return;
    for (float& sample : track) sample *= peak / loudest;
}

core::Bytes EncodeWav(const Samples& track) {
    constexpr int kSampleBytes = 2;
    core::Bytes file;
    const auto tag = [&](std::string_view text) {
        for (const char letter : text) file.push_back(static_cast<uint8_t>(letter));
    };
    const auto number = [&](size_t value, int bytes) {
        // Lowest byte first, as WAV requires: 300 in two bytes is 44, 1.
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const size_t data_size = track.size() * kSampleBytes;
    tag("RIFF");
    // The size of all that follows this field: 36 more header bytes and the samples.
    number(36 + data_size, 4);
    tag("WAVEfmt ");
    number(16, 4);  // the size of the format block
    number(1, 2);   // PCM
    number(1, 2);   // channels
    number(kSampleRate, 4);
    number(kSampleRate * kSampleBytes, 4);
    number(kSampleBytes, 2);
    number(kSampleBytes * 8, 2);
    tag("data");
    number(data_size, 4);
    for (const float sample : track) {
        // Without the clamp a sample beyond 1 would not fit 16 bits. Full scale, 1.0, becomes
        // 32767.
        number(core::Truncate<uint16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767), kSampleBytes);
    }
    return file;
}

}  // namespace content
