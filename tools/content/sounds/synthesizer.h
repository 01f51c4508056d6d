// A small subtractive and FM synthesizer, which the sound baker plays its recipes on.
#pragma once

#include <vector>

#include "core/bytes.h"

namespace content {

inline constexpr int kSampleRate = 32000;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Times are in seconds, frequencies in hertz.
struct Instrument {
    Wave wave = Wave::Sine;
    float gain = 0.3f;
    float attack = 0.004f;
    /// The level, the filter sweep and the bell's brightness all settle over this time.
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.08f;
    /// A second oscillator this many cents away thickens the tone.
    float detune = 0;
    /// The note starts this many semitones off and reaches its pitch over `glide`.
    float bend = 0;
    float glide = 0.05f;
    /// Frequency modulation, for bells and electric pianos: the modulator's ratio and strength.
    float bell_ratio = 2;
    float bell = 0;
    /// The low-pass filter sweeps from the first to the second.
    float cutoff_start = 12000;
    float cutoff_end = 12000;
    float high_pass = 20;
};

struct Note {
    float start = 0;
    float length = 0;
    /// In semitones; 69 is the A of 440 Hz.
    float pitch = 69;
    float gain = 1;
};

/// Adds the note to `track`, which grows to hold it.
void PlayNote(const Instrument& instrument, const Note& note, Samples& track);
void AddEcho(Samples& track, float delay, float level);
void AddReverb(Samples& track, float level);
/// Cuts the track to `length` and lays what rang on beyond it over the start, so that it repeats
/// without a seam.
void FoldIntoLoop(Samples& track, float length);
void TrimSilentEnd(Samples& track);
void Normalize(Samples& track, float peak);
core::Bytes EncodeWav(const Samples& track);

}  // namespace content
