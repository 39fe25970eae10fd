/*
 * Mirrors the engine's enabled audio sources onto SDL_mixer channels, once per update. The voice
 * at an index describes the mixer channel of the same number, and one with an empty source is
 * free. Voices in use are followed before new sources are started, so a channel freed in an update
 * can be taken again in the same one.
 */
#include "platform/desktop/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "platform/engine/application.h"

namespace kavo::desktop {

using engine::AudioSource;

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEndless = -1;

int VolumeOf(const AudioSource& source) {
    // With no enabled listener nothing is heard; otherwise a volume of 0.5 becomes 64 of the
    // mixer's 128.
    const bool silent = source.m_mute || engine::AudioListener::AllEnabled().empty();
    return silent ? 0 : RoundToInt(source.Volume() * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<Sound> Sound::Open() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        console::LogWarning(std::string("No sound: ") + Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Sound>(Private{});
}

Sound::~Sound() {
    // The chunks go first, because freeing one needs the mixer still open.
    m_decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::Update() {
    std::erase_if(m_decoded, [](const auto& entry) { return !entry.first; });
    for (int channel = 0; channel < kChannels; ++channel)
        Follow(channel);
    for (const Ref<AudioSource> source : AudioSource::AllEnabled())
        if (source->IsPlaying() && std::ranges::count(m_voices, source, &Voice::m_source) == 0)
            Start(source);
}

void Sound::Follow(int channel) {
    Voice& voice = m_voices[channel];
    const Ref<AudioSource> source = voice.m_source;
    // The id is tested, not the reference: a destroyed source still has to reach the halt below.
    if (source.Id() == 0)
        return;
    // A changed start count means the source was started anew, so its old voice ends and `Start`
    // gives it another.
    const bool goes_on =
        source && (source->IsPlaying() || source->IsPaused()) && source->StartCount() == voice.m_start_count;
    // A source that was set to loop after it had started gets a new voice when the first one ends.
    if (!goes_on || (source->m_loop && !Mix_Playing(channel))) {
        Mix_HaltChannel(channel);
        voice = {};
        return;
    }
    Mix_Volume(channel, VolumeOf(*source));
    source->IsPaused() || engine::Application::IsPaused() ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Sound::Start(Ref<AudioSource> source) {
    // When all voices are taken, the source stays without one and is tried again at the next
    // update.
    const auto voice = std::ranges::find(m_voices, Ref<AudioSource>(), &Voice::m_source);
    Mix_Chunk* chunk = Decoded(source->Clip());
    if (voice == m_voices.end() || !chunk)
        return;
    const auto channel = static_cast<int>(voice - m_voices.begin());
    *voice = {source, source->StartCount()};
    Mix_Volume(channel, VolumeOf(*source));
    Mix_PlayChannel(channel, chunk, source->m_loop ? kEndless : 0);
}

Mix_Chunk* Sound::Decoded(Ref<engine::AudioClip> clip) {
    // The entry is made before decoding and stays null on failure, so a bad clip is decoded and
    // logged only once.
    const auto [entry, is_new] = m_decoded.try_emplace(clip);
    if (is_new && !clip->File().empty()) {
        entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->File().data(), CountOf(clip->File())), SDL_TRUE),
                            Mix_FreeChunk);
        if (!entry->second)
            console::LogError("Cannot decode the sound " + clip->Name() + ": " + Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace kavo::desktop
