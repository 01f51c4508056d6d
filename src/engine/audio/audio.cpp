#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

constexpr int kDeviceRate = 48000;
/// Two channels of 16 bits.
constexpr double kDeviceBytesPerSecond = kDeviceRate * 2 * 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoiceCount = 48;
/// Frames of silence that let the resampler's last samples out, more than it holds back.
constexpr int64_t kSilentTail = 4096;
/// The resampler reads 512 frames around each that it makes, scaled by the rates, in an `int`: a
/// rate from this one up is refused by the mixer's own conversion, and would overflow the stream's,
/// so such a sound plays nothing, as it did.
constexpr int kHighestRate = std::numeric_limits<int32_t>::max() / 512;

/// What one mixer channel was last given. It keeps the clip alive while the mixer reads it.
struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    bool one_shot = false;
    float volume_scale = 1;
    /// As the mixer counts them: -1 for ever.
    int loops = 0;
    /// Holds the channel until the clip is made ready.
    bool waiting = false;
};

/// By channel; empty while no device is open.
std::vector<Voice> voices;

void ApplyVolume(int channel) {
    const Voice& voice = voices[channel];
    const float volume = Clamp01(voice.source->Volume() * voice.volume_scale);
    Mix_Volume(channel, core::RoundToInt(volume * MIX_MAX_VOLUME));
}

void ForEachChannelOf(const AudioSource* source, const auto& visit) {
    for (int channel = 0; channel < core::Count(voices); ++channel) {
        if (voices[channel].source.get() == source) visit(channel);
    }
}

void Silence(int channel) {
    Mix_HaltChannel(channel);
    voices[channel] = {};
}

/// With every voice busy, one more sound would not be made out anyway.
int FreeChannel() {
    for (int channel = 0; channel < core::Count(voices); ++channel) {
        if (!voices[channel].waiting && !Mix_Playing(channel)) return channel;
    }
    return -1;
}

/// What is left of this frame's `AudioClip::kConvertedPerFrame`.
int64_t& ConversionLeft() {
    static int64_t frame = -1, left = 0;
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) left = AudioClip::kConvertedPerFrame;
    return left;
}

SDL_RWops* Reader(const core::Bytes& file) {
    return SDL_RWFromConstMem(file.data(), core::Count(file));
}

uint32_t LittleEndian(const core::Bytes& file, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = bytes; i-- > 0;) value = value << 8 | file[at + i];
    return value;
}

/// What a WAV file's format chunk says of its samples.
struct WavFormat {
    uint32_t coding = 0;
    uint32_t rate = 0;
    uint32_t channels = 0;
    /// As stored, before decoding: 4 for ADPCM, 8 for A-law and up to 32 for plain samples.
    uint32_t bits = 0;
    /// The bytes of samples that the file holds: its first data chunk's, fitted to the file, or,
    /// where no such chunk comes before the file's end, the whole file.
    size_t data_bytes = 0;
};

constexpr uint32_t kPlainSamples = 1;

constexpr size_t kRiffHeader = 12, kChunkHeader = 8;

/// Calls `visit(at, length)` with the place and declared length of each chunk, as the decoder walks
/// them: one after another behind the RIFF header, each padded to an even length. The walk stops
/// where `visit` returns false.
void ForEachChunk(const core::Bytes& file, const auto& visit) {
    for (size_t at = kRiffHeader; at + kChunkHeader <= file.size();) {
        const size_t length = LittleEndian(file, at + 4, 4);
        if (!visit(at, length)) return;
        at += kChunkHeader + length + length % 2;
    }
}

/// The first format chunk, found as the decoder finds it.
std::optional<WavFormat> FormatOf(const core::Bytes& file) {
    constexpr size_t kFormatFields = 16;
    if (file.size() < kRiffHeader || core::AsText(core::ByteSpan(file).first(4)) != "RIFF" ||
        core::AsText(core::ByteSpan(file).subspan(8, 4)) != "WAVE")
        return std::nullopt;
    std::optional<WavFormat> format;
    std::optional<size_t> data_bytes;
    bool format_read = false;
    ForEachChunk(file, [&](size_t at, size_t length) {
        const std::string_view kind = core::AsText(core::ByteSpan(file).subspan(at, 4));
        if (kind == "data" && !data_bytes) {
            data_bytes = std::min(length, file.size() - at - kChunkHeader);
        } else if (kind == "fmt " && !format_read) {
            format_read = true;
            if (length >= kFormatFields && at + kChunkHeader + kFormatFields <= file.size()) {
                const size_t fields = at + kChunkHeader;
                format = WavFormat{.coding = LittleEndian(file, fields, 2),
                                   .rate = LittleEndian(file, fields + 4, 4),
                                   .channels = LittleEndian(file, fields + 2, 2),
                                   .bits = LittleEndian(file, fields + 14, 2)};
            }
        }
        return !(format_read && data_bytes);
    });
    if (format) format->data_bytes = data_bytes.value_or(file.size());
    return format;
}

/// Cuts a chunk whose header says it runs past the end of the file down to what the file holds.
/// The decoder takes a chunk's memory as its header says before it reads it, so a few bytes that
/// declare gigabytes would take them; what it reads is the same either way. A chunk that runs past
/// the end is the last one, so the walk over the chunks is unchanged.
void FitChunksToFile(core::Bytes& file) {
    ForEachChunk(file, [&](size_t at, size_t length) {
        const size_t held = file.size() - at - kChunkHeader;
        if (length <= held) return true;
        for (size_t i = 0; i < 4; ++i) file[at + 4 + i] = static_cast<uint8_t>(held >> 8 * i);
        return false;
    });
}

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
            voices.resize(Mix_AllocateChannels(kVoiceCount));
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    core::LogInfo("Playing without sound: {}", SDL_GetError());
}

AudioDevice::~AudioDevice() {
    if (!IsOpen()) return;
    Mix_HaltChannel(-1);
    voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() { return !voices.empty(); }

/// A piece of samples, taken from the decoded ones and made in the mixer's, that costs about as
/// much as the next one of the stream.
constexpr int64_t kConversionPiece = 256 << 10;

struct AudioClip::Conversion {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    Uint32 fed = 0;
    SDL_AudioStream* stream = nullptr;
    /// Of the mixer's samples, as many as the mixer makes of the decoded ones in one go.
    size_t whole = 0;

    ~Conversion() {
        SDL_FreeAudioStream(stream);
        SDL_FreeWAV(decoded);
    }
};

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& assets, const std::string& name) {
    return std::make_shared<AudioClip>(
        name, assets.Read("sounds/" + name + ".wav"),
        &assets == &BuiltIn() ? Origin::BuiltIn : Origin::Downloaded);
}

AudioClip::AudioClip(std::string name, core::Bytes wav, Origin origin) : name_(std::move(name)) {
    FitChunksToFile(wav);
    const Measure most = CheckSize(wav);
    // Charged, and kept, before the decoder starts, by what the header says it could come to.
    const auto decoded = static_cast<uint64_t>(std::ceil(most.decoded));
    if (origin == Origin::Downloaded) {
        // What decoding it makes, and what the mixer will hold of it once it is made ready, so
        // that the sounds of one load are bounded together and not only each on its own; and
        // what it keeps across loads, its decoded samples until the mixer's are made.
        const auto ready = static_cast<uint64_t>(std::ceil(most.seconds * kDeviceBytesPerSecond));
        core::ChargeWork(decoded + ready);
        kept_ = KeptShare(KeptKind::Bundles, "the sound " + name_, decoded + ready);
    } else {
        // A built-in sound is made once for the run, so its load is charged what decoding it
        // makes, and what the mixer holds of the built-in ones is for the content to keep.
        core::ChargeWork(decoded);
    }
    auto conversion = std::make_unique<Conversion>();
    if (!SDL_LoadWAV_RW(Reader(wav), 1, &conversion->format, &conversion->decoded,
                        &conversion->size)) {
        throw core::ParseError("the sound " + name_ + " is no WAV file");
    }
    const SDL_AudioSpec& format = conversion->format;
    const int frame_size = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    const Uint32 frames = conversion->size / frame_size;
    length_ = static_cast<float>(frames) / static_cast<float>(format.freq);
    conversion->size = frames * frame_size;
    conversion->whole = static_cast<size_t>(uint64_t{frames} * kDeviceRate / format.freq) *
                        static_cast<size_t>(kDeviceBytesPerSecond / kDeviceRate);
    conversion_ = std::move(conversion);
}

AudioClip::~AudioClip() = default;

bool AudioClip::MakeReady() {
    if (!conversion_) return true;
    Conversion& conversion = *conversion_;
    const SDL_AudioSpec& from = conversion.format;
    if (!conversion.stream) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (from.freq >= kHighestRate || !Mix_QuerySpec(&rate, &format, &channels) ||
            !(conversion.stream = SDL_NewAudioStream(from.format, from.channels, from.freq, format,
                                                     static_cast<Uint8>(channels), rate))) {
            conversion_.reset();
            return true;
        }
        converted_.reserve(conversion.whole);
    }
    // Up to the mixer's length, which was reserved, so that nothing is moved as it grows.
    const auto drain = [&] {
        while (const int available = SDL_AudioStreamAvailable(conversion.stream)) {
            const size_t at = converted_.size();
            const int wanted = static_cast<int>(
                std::min<size_t>(static_cast<size_t>(available), conversion.whole - at));
            if (wanted == 0) return SDL_AudioStreamClear(conversion.stream);
            converted_.resize(at + wanted);
            const int got = SDL_AudioStreamGet(conversion.stream, converted_.data() + at, wanted);
            converted_.resize(at + std::max(got, 0));
            if (got <= 0) return;
        }
    };
    // Pieces of whole frames, sized by the bytes that each frame of the decoded samples makes.
    const int64_t frame_size = from.channels * SDL_AUDIO_BITSIZE(from.format) / 8;
    const int64_t made_per_frame =
        frame_size + static_cast<int64_t>(kDeviceBytesPerSecond / from.freq) + 1;
    const int64_t piece = std::max<int64_t>(1, kConversionPiece / made_per_frame) * frame_size;
    int64_t& left = ConversionLeft();
    while (conversion.fed < conversion.size && left > 0) {
        const auto bytes =
            static_cast<Uint32>(std::min<int64_t>(piece, conversion.size - conversion.fed));
        const size_t before = converted_.size();
        if (SDL_AudioStreamPut(conversion.stream, conversion.decoded + conversion.fed,
                               static_cast<int>(bytes)) != 0) {
            conversion_.reset();
            converted_ = {};
            return true;
        }
        conversion.fed += bytes;
        drain();
        left -= bytes + static_cast<int64_t>(converted_.size() - before);
    }
    if (conversion.fed < conversion.size) return false;
    // The stream holds back the last of its samples, which the resampler reads past: silence
    // behind them lets them out, and the mixer's length is kept, as it makes them in one go.
    const std::vector<Uint8> silence(static_cast<size_t>(kSilentTail * frame_size),
                                     SDL_AUDIO_ISSIGNED(from.format) ? Uint8{0} : Uint8{0x80});
    SDL_AudioStreamPut(conversion.stream, silence.data(), core::Count(silence));
    SDL_AudioStreamFlush(conversion.stream);
    drain();
    converted_.resize(conversion.whole);
    conversion_.reset();
    if (converted_.empty()) {
        converted_ = {};
    } else {
        samples_.reset(Mix_QuickLoad_RAW(converted_.data(), static_cast<Uint32>(converted_.size())),
                       Mix_FreeChunk);
    }
    return true;
}

AudioClip::Measure AudioClip::CheckSize(const core::Bytes& wav) const {
    const std::optional<WavFormat> format = FormatOf(wav);
    if (!format || format->rate == 0 || format->channels == 0 || format->bits == 0)
        throw core::ParseError("the sound " + name_ + " is no WAV file");
    // Bounds from the samples that the file holds, since no sample takes fewer bits than the
    // header says, and the decoder reads no more than the file holds. A decoded sample takes four
    // bytes at most, and plain ones keep their size but for 24 bits, which the decoder widens to
    // 32; the mixer's take four a frame at its own rate.
    const double frames =
        static_cast<double>(format->data_bytes) * 8 / (format->bits * format->channels);
    const double seconds = frames / format->rate;
    const double decoded = frames * format->channels *
                           (format->coding != kPlainSamples ? 4
                            : format->bits <= 8             ? 1
                            : format->bits <= 16            ? 2
                                                            : 4);
    if (seconds > kLongestSeconds) {
        throw core::ParseError(
            fmt::format("the sound {} may last {:.0f} seconds, and at most {} are taken", name_,
                        seconds, kLongestSeconds));
    }
    if (decoded > kLargestDecoded) {
        throw core::ParseError(
            fmt::format("the sound {} may decode to {:.0f} MiB, and at most {} are taken", name_,
                        decoded / (1 << 20), kLargestDecoded >> 20));
    }
    return {seconds, decoded};
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    FIELDS(clip, loop, play_on_enable);
    schema.Field("volume", &AudioSource::volume_);
    schema.Shorthand("clip");
    schema.Costs(kRunningKind);
}
REGISTER_COMPONENT_AS(AudioSource, "audio");

void AudioSource::Play() {
    ForEachChannelOf(this, [](int channel) {
        if (!voices[channel].one_shot) Silence(channel);
    });
    ends_at_ = 0;
    if (!clip || !IsActiveAndEnabled()) return;
    ends_at_ = loop ? std::numeric_limits<float>::infinity() : Time::Real() + clip->Length();
    StartVoice(clip, false, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volume_scale) {
    if (shot && IsActiveAndEnabled()) StartVoice(shot, true, volume_scale);
}

void AudioSource::Stop() {
    ForEachChannelOf(this, Silence);
    ends_at_ = 0;
}

bool AudioSource::IsPlaying() const { return Time::Real() < ends_at_; }

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ForEachChannelOf(this, ApplyVolume);
}

void AudioSource::OnEnable() {
    if (play_on_enable) Play();
}

void AudioSource::StartVoice(const std::shared_ptr<AudioClip>& sound, bool one_shot,
                             float volume_scale) {
    if (!AudioDevice::IsOpen()) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    voices[channel] = {this, sound, one_shot, volume_scale, loop && !one_shot ? -1 : 0, true};
    ApplyVolume(channel);
    if (sound->MakeReady()) Begin(channel);
}

void AudioSource::Begin(int channel) {
    Voice& voice = voices[channel];
    voice.waiting = false;
    if (Mix_Chunk* samples = voice.clip->Samples()) {
        Mix_PlayChannel(channel, samples, voice.loops);
    } else {
        voices[channel] = {};
    }
}

void AudioSource::StartWaitingVoices() {
    for (int channel = 0; channel < core::Count(voices); ++channel) {
        if (!voices[channel].waiting) continue;
        if (!voices[channel].clip->MakeReady()) return;
        Begin(channel);
    }
}

const bool AudioSource::registered_system_ =
    World::AddSystem(World::Phase::Input, &AudioSource::StartWaitingVoices);

}  // namespace engine
