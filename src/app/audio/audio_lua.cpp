/*
 * Makes audio reachable from scripts in two ways: two component classes are registered with the
 * engine by name, and the static functions of `SoundManager` become a script namespace.
 */
#include "app/audio/music_manager.h"
#include "app/bindings.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "resources/audio/sound_helper.h"
#include "resources/audio/sound_manager.h"

namespace kavo {

void RegisterAudio(script::Module& lua) {
    // No method of these two classes is bound here, unlike the functions of `SoundManager` below.
    engine::RegisterClass<MusicManager>("MusicManager");
    engine::RegisterClass<SoundHelper>("SoundHelper");

    // Scripts use the quoted names, so changing one breaks its callers. The values after a
    // function belong to its last parameters and must keep their order.
    lua.Namespace("SoundManager")
        .Static("Init", &SoundManager::Init)
        .Static("UnInit", &SoundManager::UnInit)
        .Static("SetAudioListenerEnable", &SoundManager::SetAudioListenerEnable)
        .Static("IsSoundOn", &SoundManager::IsSoundOn)
        .Static("IsMusicOn", &SoundManager::IsMusicOn)
        .Static("SetSoundSwitch", &SoundManager::SetSoundSwitch)
        .Static("PlayBG", &SoundManager::PlayBG, /*wait_time=*/0.f)
        .Static("Play", &SoundManager::Play, /*reset=*/false, /*loop=*/false, /*weak_bg_time=*/0.f)
        .Static("Stop", &SoundManager::Stop, /*weak_time=*/0.f)
        .Static("StopAudioSource", &SoundManager::StopAudioSource)
        .Static("IsPlaying", &SoundManager::IsPlaying)
        .Static("LoadMusic", &SoundManager::LoadMusic)
        .Static("ClearAll", &SoundManager::ClearAll)
        .Static("SetCanRemove", &SoundManager::SetCanRemove)
        .Static("GetLastAudioSource", &SoundManager::GetLastAudioSource);
}

}  // namespace kavo
