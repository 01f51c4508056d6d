// Sound clips and the sources that play them. Until an `AudioDevice` is open, and on a machine
// without one, they keep their state and make no sound.
#pragma once

#include "core/bytes.h"
#include "engine/assets/kept.h"
#include "engine/objects/component.h"

struct Mix_Chunk;

namespace engine {

class AssetSource;

/// The sound card, for as long as it lives. One exists at a time.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static bool IsOpen();
};

class AudioClip {
public:
    /// A clip that may last longer, or decode to more bytes, is refused before it is decoded. The
    /// longest music lasts under a minute; the mixer holds 192,000 bytes a second of any clip.
    static constexpr int kLongestSeconds = 300;
    static constexpr size_t kLargestDecoded = size_t{64} << 20;
    /// What making sounds ready for the mixer may cost in one frame, in bytes taken from their
    /// decoded samples and bytes of the mixer's made, for all of them together: some 20 to 30 ms
    /// at the slowest that the resampler goes, about 200 MB/s. A sound that the frame cannot make
    /// ready in full starts in a later one.
    static constexpr int64_t kConvertedPerFrame = int64_t{4} << 20;

    /// A built-in sound is made once for the run; a downloaded one is kept under the bound of
    /// `KeptKind::Bundles`.
    enum class Origin { BuiltIn, Downloaded };

    /// Reads "sounds/<name>.wav". Unless `assets` are the built-in ones, it is downloaded.
    static std::shared_ptr<AudioClip> Load(AssetSource& assets, const std::string& name);
    /// Throws `core::ParseError` when the bytes are no WAV file, or one beyond the bounds above.
    /// The load is charged before the file is decoded, by what its header says.
    AudioClip(std::string name, core::Bytes wav, Origin origin = Origin::Downloaded);
    ~AudioClip();

    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return length_; }

private:
    friend class AudioSource;

    /// The most that the samples could come to, by the header: in seconds, and in bytes decoded.
    struct Measure {
        double seconds;
        double decoded;
    };
    Measure CheckSize(const core::Bytes& wav) const;
    /// Converts the decoded samples to the mixer's format, piece by piece, as far as this frame's
    /// share of `kConvertedPerFrame` goes. True once that is done, or has failed.
    bool MakeReady();
    /// Once made ready. Null until then, when that failed, or where it left no samples.
    Mix_Chunk* Samples() const { return samples_.get(); }

    /// The decoded samples on their way to the mixer; null once they are made ready.
    struct Conversion;

    std::string name_;
    float length_ = 0;
    std::unique_ptr<Conversion> conversion_;
    /// The mixer's samples, which `samples_` plays from.
    core::Bytes converted_;
    std::shared_ptr<Mix_Chunk> samples_;
    KeptShare kept_;
};

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when disabled.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool play_on_enable = false;

    /// From the start, in place of the clip that was playing.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volume_scale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Whether the clip is playing, by the game's clock.
    bool IsPlaying() const;

    /// From 0 to 1. It applies at once to all that the source is playing.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    static void Describe(Schema<AudioSource>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StartVoice(const std::shared_ptr<AudioClip>& sound, bool one_shot, float volume_scale);
    /// Plays a voice whose clip is ready, or frees its channel where the clip has no samples.
    static void Begin(int channel);
    /// Each frame, the voices whose sounds were not yet ready, as far as the frame's share goes.
    static void StartWaitingVoices();
    static const bool registered_system_;

    float volume_ = 1;
    /// In real time.
    float ends_at_ = 0;
};

}  // namespace engine
