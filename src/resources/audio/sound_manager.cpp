#include "resources/audio/sound_manager.h"

#include "base/immortal.h"
#include "core/manager/manager_base.h"
#include "platform/engine/audio/audio_source.h"
#include "resources/audio/sound_helper.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/pools/object_pool.h"

namespace kavo::SoundManager {
namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr int32_t kPoolCapacity = 15;
constexpr float kShortestFade = 0.001f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kDuckedVolume = 0.05f;

struct SoundData {
    Ref<AudioSource> m_audio_source;
    bool m_is_bg = false;
};

/// Lives for the process. `UnInit` only marks it stopped: the player's choices (the two switches and whether the pool
/// may let clips go) outlive a restart, and the next `Init` makes the pool, the listener and the helper anew.
struct Player {
    ObjectPool<std::string, Ref<AudioClip>> s_music_pool{kPoolCapacity};
    /// A name that plays several times at once is listed with its first source.
    OrderedMap<std::string, SoundData> s_playing_dict;
    bool s_music_switch = true;
    bool s_sound_switch = true;
    bool s_has_init = false;
    bool m_can_remove = true;
    Ref<SoundHelper> s_helper;
    Ref<engine::AudioListener> s_listener;
    Ref<AudioSource> s_cur_bgm;
    std::string s_cur_bgm_name;
    Ref<AudioSource> m_last_audio_source;
};

Player& Sound() {
    static Immortal<Player> s_player;
    return *s_player;
}

float VolumeFor(bool switch_on) {
    return switch_on ? 1 : 0;
}

void UnloadMusic(const std::string& name, Ref<AudioClip>) {
    ResMgr::UnLoadMusic(name);
}

bool CheckCanRemove(const std::string& name, Ref<AudioClip>) {
    return Sound().m_can_remove && !IsPlaying(name);
}

// Every source lives on the helper's node: before the manager starts, or once that node is gone, a sound plays
// nothing, as one without its clip does, and what asked for it goes on.
Ref<AudioSource> GetAudioSource(const std::string& name, bool loop, bool switch_on, bool is_bg) {
    if (!Sound().s_helper)
        return {};
    const Ref<AudioClip> clip = LoadMusic(name);
    if (!clip)
        return {};
    const auto source = Sound().s_helper->GetNode()->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->m_loop = loop;
    source->SetVolume(VolumeFor(switch_on));
    if (!IsPlaying(name))
        Sound().s_playing_dict.Add(name, {source, is_bg});
    return source;
}

void ForgetTrack() {
    Sound().s_cur_bgm = {};
    Sound().s_cur_bgm_name.clear();
}

/// From now on the source counts as stopped, though it may still fade out.
void Unlist(Ref<AudioSource> source) {
    const auto listed = std::ranges::find_if(Sound().s_playing_dict,
                                             [&](const auto& entry) { return entry.second.m_audio_source == source; });
    if (listed != Sound().s_playing_dict.end())
        Sound().s_playing_dict.Remove(std::string(listed->first));
    if (source == Sound().s_cur_bgm)
        ForgetTrack();
}

void Silence(Ref<AudioSource> source) {
    if (!source)
        return;
    Sound().s_helper->StopTween(source);
    source->SetVolume(0);
}

Routine DelayDestroyAudioSource(Ref<AudioSource> source) {
    co_await RealSeconds(source->Clip()->Length());
    while (source && source->IsPlaying())
        co_await NextFrame();
    StopAudioSource(source);
}

/// The old track stays listed while it fades, so that asking for it again takes its source back.
void CrossFadeTo(Ref<AudioSource> source, float seconds) {
    Sound().s_helper->TweenVolume(Sound().s_cur_bgm, 0, seconds, 0,
                                  [old_source = Sound().s_cur_bgm, old_name = Sound().s_cur_bgm_name] {
                                      StopAudioSource(old_source);
                                      Sound().s_music_pool.DeleteObject(old_name);
                                  });
    source->SetVolume(0);
    Sound().s_helper->TweenVolume(source, 1, seconds, kFadeInDelay);
}

/// The track is back at full volume when the effect ends.
void DuckTrackUnder(Ref<AudioSource> effect, float seconds) {
    effect->SetVolume(0);
    Sound().s_helper->TweenVolume(effect, 1, seconds);
    if (!Sound().s_music_switch)
        return;
    const float hold = std::max(effect->Clip()->Length() - 2 * seconds, 0.f);
    Sound().s_helper->TweenVolume(Sound().s_cur_bgm, kDuckedVolume, seconds, 0,
                                  [track = Sound().s_cur_bgm, seconds, hold] {
                                      if (track)
                                          Sound().s_helper->TweenVolume(track, 1, seconds, hold);
                                  });
}

}  // namespace

void Init() {
    if (Sound().s_has_init)
        return;
    const Ref<Node> node = ManagerBase::GetManagerObj();
    Sound().s_listener = node->AddComponent<engine::AudioListener>();
    Sound().s_helper = node->AddComponent<SoundHelper>();
    Sound().s_music_pool.Clear();
    Sound().s_music_pool.HandleRemove = UnloadMusic;
    Sound().s_music_pool.CanRemove = CheckCanRemove;
    Sound().s_playing_dict.Clear();
    Sound().s_has_init = true;
}

void UnInit() {
    Sound().s_has_init = false;
    // The track's source goes with the managers' node. Were its name kept, the next start could not play that track
    // again: `PlayBG` of the current name answers true and plays nothing, so a restart from the loading screen would
    // be silent.
    ForgetTrack();
}

void SetAudioListenerEnable(bool enable) {
    if (Sound().s_listener)
        Sound().s_listener->SetEnabled(enable);
}

bool IsSoundOn() {
    return Sound().s_sound_switch;
}

bool IsMusicOn() {
    return Sound().s_music_switch;
}

void SetSoundSwitch(bool music_on, bool sound_on) {
    if (std::exchange(Sound().s_sound_switch, sound_on) && !sound_on)
        for (const auto& [name, sound] : Sound().s_playing_dict)
            if (!sound.m_is_bg)
                Silence(sound.m_audio_source);

    if (std::exchange(Sound().s_music_switch, music_on) == music_on || !Sound().s_cur_bgm)
        return;
    if (music_on)
        Sound().s_cur_bgm->SetVolume(1);
    else
        Silence(Sound().s_cur_bgm);
}

bool PlayBG(const std::string& name, float wait_time) {
    if (name == Sound().s_cur_bgm_name)
        return true;
    const Ref<AudioSource> source = IsPlaying(name)
                                        ? Sound().s_playing_dict.Get(name).m_audio_source
                                        : GetAudioSource(name, /*loop=*/true, Sound().s_music_switch, /*is_bg=*/true);
    if (!source)
        return false;
    Sound().s_helper->StopTween(source);
    source->SetVolume(VolumeFor(Sound().s_music_switch));
    if (Sound().s_music_switch && Sound().s_cur_bgm && wait_time > kShortestFade)
        CrossFadeTo(source, wait_time);
    else
        StopAudioSource(Sound().s_cur_bgm);
    source->Play();
    Sound().s_cur_bgm = source;
    Sound().s_cur_bgm_name = name;
    return true;
}

bool Play(const std::string& name, bool reset, bool loop, float weak_bg_time) {
    if (!Sound().s_sound_switch || (IsPlaying(name) && !reset))
        return true;
    const Ref<AudioSource> source = GetAudioSource(name, loop, Sound().s_sound_switch, /*is_bg=*/false);
    if (!source)
        return false;
    if (weak_bg_time > kShortestFade && Sound().s_cur_bgm)
        DuckTrackUnder(source, weak_bg_time);
    source->Play();
    if (!loop)
        Sound().s_helper->StartRoutine(DelayDestroyAudioSource(source));
    Sound().m_last_audio_source = source;
    return true;
}

void Stop(const std::string& name, float weak_time) {
    if (!IsPlaying(name))
        return;
    const Ref<AudioSource> source = Sound().s_playing_dict.Get(name).m_audio_source;
    Unlist(source);
    if (source && weak_time > kShortestFade)
        Sound().s_helper->TweenVolume(source, 0, weak_time, 0, [source] { DestroyNow(source); });
    else
        StopAudioSource(source);
}

void StopAudioSource(Ref<AudioSource> source) {
    Unlist(source);
    if (Sound().s_helper)
        Sound().s_helper->StopTween(source);
    DestroyNow(source);
}

bool IsPlaying(const std::string& name) {
    return Sound().s_playing_dict.Find(name) != nullptr;
}

Ref<AudioSource> GetLastAudioSource() {
    return Sound().m_last_audio_source;
}

Ref<AudioClip> LoadMusic(const std::string& name) {
    if (const Ref<AudioClip> pooled = Sound().s_music_pool[name])
        return pooled;
    const auto clip = ResMgr::GetMusic(name).As<AudioClip>();
    if (clip)
        Sound().s_music_pool.AddObject(name, clip);
    return clip;
}

void ClearAll() {
    Sound().s_music_pool.ClearObjList();
}

void SetCanRemove(bool state) {
    Sound().m_can_remove = state;
}

}  // namespace kavo::SoundManager
