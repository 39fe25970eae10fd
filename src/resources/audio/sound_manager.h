#pragma once

#include <string>

#include "platform/engine/fwd.h"

/// Sound effects and the one background track, by the names of their clips. Each sound plays on a source of its own
/// on the managers' node. Times are real seconds; a millisecond or less means "at once".
namespace kavo::SoundManager {

void Init();
/// The sources go with the managers' node. The switches and `SetCanRemove` stay for the next `Init`.
void UnInit();

/// Off while another listener, such as the fight camera's, is in charge.
void SetAudioListenerEnable(bool enable);

bool IsSoundOn();
bool IsMusicOn();
/// Switching sounds on again leaves those that were silenced silent.
void SetSoundSwitch(bool music_on, bool sound_on);

/// Cross-fades to another background track. False when there is no such clip.
bool PlayBG(const std::string& name, float wait_time = 0);
/// Plays an effect; one that is playing starts again only with `reset`. With `weak_bg_time` the effect fades in and
/// the background track ducks under it. False when there is no such clip.
bool Play(const std::string& name, bool reset = false, bool loop = false, float weak_bg_time = 0);
void Stop(const std::string& name, float weak_time = 0);
void StopAudioSource(Ref<engine::AudioSource> source);
bool IsPlaying(const std::string& name);
/// The source of the latest effect.
Ref<engine::AudioSource> GetLastAudioSource();

/// The clip, through a pool that keeps 15 and those that are playing.
Ref<engine::AudioClip> LoadMusic(const std::string& name);
/// Unloads the clips that are not playing.
void ClearAll();
/// While off, the pool lets no clip go.
void SetCanRemove(bool state);

}  // namespace kavo::SoundManager
