/*
 * Reads sound recipes from YAML and renders them to WAV bytes. All files are loaded first, then
 * the instruments of all of them, then the sounds, so a sound may use an instrument from any file.
 * Each sound plays its voices into one shared track, which then passes through the effects in a
 * fixed order. A fault is thrown as a YAML exception that carries its position, and is caught
 * around the single file or entry it belongs to, so the rest still bakes.
 */
#include "tools/content/sounds/sound_baker.h"

#include <yaml-cpp/yaml.h>

#include "core/parse.h"
#include "core/text.h"
#include "tools/content/sounds/synthesizer.h"

namespace content {
namespace {

// In seconds. It bounds the track's memory, as the synthesizer makes room for a note wherever it
// is placed.
constexpr float kLongestSound = 180;

using Instruments = std::map<std::string, Instrument>;

// The node's mark gives `BakeSounds` the line to report, so pass the node closest to the fault.
[[noreturn]] void Reject(const YAML::Node& node, const std::string& reason) {
    throw YAML::Exception(node.Mark(), reason);
}

// Without this a misspelt key would be ignored and its default used unnoticed.
void RequireKeys(const YAML::Node& node, std::initializer_list<std::string_view> known) {
    if (!node.IsMap()) Reject(node, "expected a map");
    for (const auto& entry : node) {
        if (std::ranges::find(known, entry.first.Scalar()) == known.end()) {
            Reject(entry.first, "unknown key '" + entry.first.Scalar() + "'");
        }
    }
}

// A missing key gives `fallback` without a range check. The bounds themselves are allowed.
float Number(const YAML::Node& node, const char* key, float fallback, float min, float max) {
    if (!node[key]) return fallback;
    const auto value = core::TryParse<float>(node[key].Scalar());
    // Written as a negated test so that "nan", for which every comparison is false, is refused as
    // well.
    if (!value || !(*value >= min && *value <= max)) {
        Reject(node[key], fmt::format("'{}' must be a number from {} to {}", key, min, max));
    }
    return *value;
}

Wave ReadWave(const YAML::Node& node) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square},
                                                      {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    if (!waves.contains(node.Scalar())) Reject(node, "unknown wave '" + node.Scalar() + "'");
    return waves.at(node.Scalar());
}

// Keys that are left out keep the defaults of `Instrument`.
Instrument ReadInstrument(const YAML::Node& node) {
    RequireKeys(node, {"wave", "gain", "attack", "decay", "sustain", "release", "detune", "bend",
                       "glide", "bell", "bell_ratio", "cutoff", "cutoff_end", "high_pass"});
    Instrument result;
    if (node["wave"]) result.wave = ReadWave(node["wave"]);
    result.gain = Number(node, "gain", result.gain, 0, 10);
    result.attack = Number(node, "attack", result.attack, 0, 10);
    result.decay = Number(node, "decay", result.decay, 0, 30);
    result.sustain = Number(node, "sustain", result.sustain, 0, 1);
    result.release = Number(node, "release", result.release, 0, 10);
    result.detune = Number(node, "detune", result.detune, -2400, 2400);
    result.bend = Number(node, "bend", result.bend, -60, 60);
    result.glide = Number(node, "glide", result.glide, 0, 10);
    result.bell = Number(node, "bell", result.bell, 0, 20);
    result.bell_ratio = Number(node, "bell_ratio", result.bell_ratio, 0, 20);
    result.cutoff_start = Number(node, "cutoff", result.cutoff_start, 1, kSampleRate);
    // Falls back to the cutoff read just above, so without this key the filter stays still. The
    // two lines must keep their order.
    result.cutoff_end = Number(node, "cutoff_end", result.cutoff_start, 1, kSampleRate);
    result.high_pass = Number(node, "high_pass", result.high_pass, 0, kSampleRate);
    return result;
}

/// "A4", "F#3" or "Bb2" as semitones; "x" is a hit whose pitch does not matter.
std::optional<float> ReadPitch(std::string_view name) {
    if (name == "x") return 69;
    // The position in this string is the number of semitones above C: D is at 2, E at 4, F at 5
    // and B at 11.
    const size_t letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == name.npos || name.size() < 2) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = core::TryParse<uint8_t>(name.substr(accidental ? 2 : 1));
    if (!octave || *octave > 9) return std::nullopt;
    // Twelve semitones per octave, with A4 at 12 * 5 + 9 = 69. "Bb2" gives 12 * 3 + 11 - 1 = 46.
    return static_cast<float>(12 * (*octave + 1) + static_cast<int>(letter) + accidental);
}

/// Plays one line of notes into `track` and returns the second at which it ends.
float PlayVoice(const YAML::Node& voice, const Instruments& instruments, float beat,
                Samples& track) {
    RequireKeys(voice, {"play", "notes", "step", "at", "repeat", "gain", "transpose"});
    if (!voice["play"] || !voice["notes"]) Reject(voice, "a voice needs 'play' and 'notes'");
    const YAML::Node play = voice["play"];
    // 'play' is either the name of a shared instrument or a map that describes one in place.
    if (play.IsScalar() && !instruments.contains(play.Scalar())) {
        Reject(play, "unknown instrument '" + play.Scalar() + "'");
    }
    const Instrument instrument =
        play.IsScalar() ? instruments.at(play.Scalar()) : ReadInstrument(play);
    // Steps are given in beats and turned into seconds here. At tempo 120 a beat is 0.5 s, so a
    // step of 0.5 lasts 0.25 s.
    const float step = Number(voice, "step", 1, 0.001f, 64) * beat;
    const float gain = Number(voice, "gain", 1, 0, 10);
    const float transpose = Number(voice, "transpose", 0, -48, 48);
    const auto words = core::Split(core::Replace(voice["notes"].Scalar(), "\n", " "), " ", true);

    float time = Number(voice, "at", 0, 0, 1000) * beat;
    // The counter is a float, so a fraction is dropped: 2.5 counts 2.5, 1.5 and stops at 0.5,
    // which plays the line twice.
    for (float left = Number(voice, "repeat", 1, 1, 256); left >= 1; --left) {
        for (const std::string& word : words) {
            // A bar line is only there for the reader and takes no time.
            if (word == "|") continue;
            // "C4+E4:2" is a chord of two notes that lasts two steps. A word without a colon lasts
            // one.
            const auto pieces = core::Split(word, ":");
            // An unreadable length becomes 0, which the next check refuses together with negative
            // ones.
            const float steps =
                pieces.size() > 1 ? core::TryParse<float>(pieces[1]).value_or(0) : 1;
            if (!(steps > 0)) Reject(voice["notes"], "bad length in '" + word + "'");
            // Must come before `PlayNote`, which would otherwise enlarge the track for any length,
            // however huge.
            if (time + steps * step > kLongestSound) Reject(voice, "the sound is too long");
            for (const std::string& name : core::Split(pieces[0], "+")) {
                // A rest plays nothing, but time still moves on by its length below.
                if (name == ".") continue;
                const auto pitch = ReadPitch(name);
                if (!pitch) Reject(voice["notes"], "bad note '" + word + "'");
                PlayNote(instrument, {time, steps * step, *pitch + transpose, gain}, track);
            }
            time += steps * step;
        }
    }
    // The release of the last note rings on past this point. A loop needs the musical end, without
    // that tail.
    return time;
}

core::Bytes BakeSound(const YAML::Node& recipe, const Instruments& instruments) {
    RequireKeys(recipe, {"tempo", "voices", "loop", "echo", "echo_beats", "reverb", "peak"});
    if (!recipe["voices"] || !recipe["voices"].IsSequence()) Reject(recipe, "expected 'voices'");
    // Seconds per beat. The default tempo of 60 makes beats and seconds the same.
    const float beat = 60 / Number(recipe, "tempo", 60, 10, 1000);
    Samples track;
    float length = 0;
    for (const YAML::Node& voice : recipe["voices"]) {
        // Voices all start from the same zero and mix, so the sound is as long as its longest
        // voice.
        length = std::max(length, PlayVoice(voice, instruments, beat, track));
    }
    // Echo comes before reverb, so the echoes get reverb too.
    if (const float echo = Number(recipe, "echo", 0, 0, 0.6f); echo > 0) {
        AddEcho(track, Number(recipe, "echo_beats", 0.75f, 0, 4) * beat, echo);
    }
    if (const float reverb = Number(recipe, "reverb", 0, 0, 2); reverb > 0)
        AddReverb(track, reverb);

    const bool loop = recipe["loop"] && recipe["loop"].as<bool>();
    // Folding comes after the effects, so that their tails carry over into the loop's start, and
    // before normalizing, because the added tails can raise the peak.
    if (loop) FoldIntoLoop(track, length);
    Normalize(track, Number(recipe, "peak", 0.5f, 0, 1));
    // A loop keeps its quiet end, since cutting it would shift the beat at each turn.
    if (!loop) TrimSilentEnd(track);
    if (track.empty()) Reject(recipe, "the sound is silent");
    return EncodeWav(track);
}

}  // namespace

BakedSounds BakeSounds(const std::filesystem::path& folder) {
    BakedSounds baked;
    // Only YAML exceptions become problems; others leave `BakeSounds`. The mark counts lines from
    // 0, hence the 1 added.
    const auto reporting = [&](const std::filesystem::path& file, const auto& work) {
        try {
            work();
        } catch (const YAML::Exception& error) {
            // Named from the content's folder, as the other files are: "sounds/battle.yaml".
            const std::filesystem::path named =
                folder.filename() / std::filesystem::relative(file, folder);
            baked.problems.push_back(
                fmt::format("{}:{}: {}", named.string(), error.mark.line + 1, error.msg));
        }
    };

    // Sorted by path, so that the outcome does not depend on the order in which the disk lists
    // files. The nodes are const, so looking up a missing section does not add it.
    std::map<std::filesystem::path, const YAML::Node> files;
    // With an error code, a missing folder yields no entries instead of an exception, and so no
    // sounds.
    std::error_code missing_folder;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(folder, missing_folder)) {
        if (entry.path().extension() != ".yaml") continue;
        reporting(entry.path(), [&] {
            const YAML::Node root = YAML::LoadFile(entry.path().string());
            RequireKeys(root, {"instruments", "sounds"});
            files.emplace(entry.path(), root);
        });
    }

    const auto read_section = [&](const char* section, auto& results, const auto& read) {
        for (const auto& file : files) {
            for (const auto& entry : file.second[section]) {
                reporting(file.first, [&] {
                    const std::string& name = entry.first.Scalar();
                    // Names are shared by all files, so of two equal ones the first by path stays
                    // and the second is reported.
                    if (results.contains(name))
                        Reject(entry.first, "'" + name + "' exists already");
                    results.emplace(name, read(entry.second));
                });
            }
        }
    };
    Instruments instruments;
    // Must be complete before any sound is read. An instrument that fails is absent, so sounds
    // that name it are reported as well.
    read_section("instruments", instruments, ReadInstrument);
    read_section("sounds", baked.sounds,
                 [&](const YAML::Node& recipe) { return BakeSound(recipe, instruments); });
    return baked;
}

}  // namespace content
