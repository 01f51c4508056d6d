#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

constexpr int kDeviceRate = 48000;
constexpr int kBufferSamples = 1024;
constexpr int kVoiceCount = 48;

/// What one mixer channel was last given. It keeps the clip alive while the mixer reads it.
struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    bool one_shot = false;
    float volume_scale = 1;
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

SDL_RWops* Reader(const core::Bytes& file) {
    return SDL_RWFromConstMem(file.data(), core::Count(file));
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

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& assets, const std::string& name) {
    return std::make_shared<AudioClip>(name, assets.Read("sounds/" + name + ".wav"));
}

AudioClip::AudioClip(std::string name, core::Bytes wav)
    : name_(std::move(name)), wav_(std::move(wav)) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Reader(wav_), 1, &format, &data, &size)) {
        throw core::ParseError("the sound " + name_ + " is no WAV file");
    }
    SDL_FreeWAV(data);
    const int frame_size = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    length_ = static_cast<float>(size / frame_size) / static_cast<float>(format.freq);
}

Mix_Chunk* AudioClip::Samples() {
    if (samples_) return samples_.get();
    samples_.reset(Mix_LoadWAV_RW(Reader(wav_), 1), Mix_FreeChunk);
    // The mixer keeps its whole conversion buffer, which is several times the size of the result.
    if (samples_ && samples_->allocated) {
        if (void* fitted = SDL_realloc(samples_->abuf, samples_->alen))
            samples_->abuf = static_cast<Uint8*>(fitted);
    }
    return samples_.get();
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    FIELDS(clip, loop, play_on_enable);
    schema.Field("volume", &AudioSource::volume_);
    schema.Shorthand("clip");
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
    // With every voice busy, one more sound would not be made out anyway.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !sound->Samples()) return;
    voices[channel] = {this, sound, one_shot, volume_scale};
    ApplyVolume(channel);
    Mix_PlayChannel(channel, sound->Samples(), loop && !one_shot ? -1 : 0);
}

}  // namespace engine
