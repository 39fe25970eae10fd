/*
 * Plays clips by name on audio sources added to one manager node, and keeps a table of the sources
 * under each name. `Play` takes a clip from the pool or loads it, adds a source and starts a
 * routine that removes the source at its end. The scene-music list decides which of two switches a
 * name obeys. Fades, track changes and prominent pieces are routines on the same node that work
 * through the public functions. All of them share `s_state`, so `Init` must run before anything
 * plays.
 */
#include "app/audio/music_manager.h"

#include "app/audio/audio_model.h"
#include "base/restart_state.h"
#include "platform/engine/audio/audio_source.h"
#include "resources/legacy/resource_manager.h"
#include "resources/pools/object_pool.h"

namespace kavo {
namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr int32_t kPoolCapacity = 10;
constexpr float kWatchInterval = 0.1f;
constexpr float kFadeDelay = 0.1f;
constexpr float kFadeStep = 0.02f;
constexpr float kNewTrackVolume = 0.05f;

/// The music of one start: its stop, or the end of its component, ends it.
struct Music {
    // Null before `Init` and after `UnInit`. `Play` tests it, but `DelayChangeBGM` does not and
    // needs `Init` first.
    Ref<MusicManager> music_manager;
    ObjectPool<std::string, Ref<AudioClip>> m_music_pool{kPoolCapacity};
    MusicManager::PlayingTable m_playing_hash;
    std::vector<std::string> m_scene_music_array;
    bool m_music_switch = true;
    bool m_sound_switch = true;
    int32_t m_cur_prominent_music_num = 0;
};
RestartState<Music> s_state;

std::string PathOf(const std::string& name) {
    return std::string(MusicManager::music_source_path) + name;
}

void UnloadMusic(const std::string& name, Ref<AudioClip>) {
    ResourceManager::UnLoad(PathOf(name));
}

// Refuses a name that is playing, so that its clip is not unloaded under a source.
bool CheckCanRemove(const std::string& name, Ref<AudioClip>) {
    return !MusicManager::IsPlaying(name);
}

bool IsSceneMusic(const std::string& name) {
    return std::ranges::count(s_state->m_scene_music_array, name) > 0;
}

/// Those that still exist.
std::vector<Ref<AudioSource>> SourcesOf(const std::string& music) {
    // A copy, so a caller can destroy sources or change the table while it walks the list.
    std::vector<Ref<AudioSource>> sources = s_state->m_playing_hash.Get(music);
    std::erase_if(sources, std::logical_not());
    return sources;
}

// Turning on gives full volume, whatever the source had before: one played at 0.5 comes back at 1.
void SwitchKind(bool scene_music, bool turn_on) {
    for (const auto& [name, sources] : s_state->m_playing_hash)
        if (IsSceneMusic(name) == scene_music)
            MusicManager::SetMusicVolume(name, turn_on ? 1 : 0);
}

// Polls, so an end is noticed up to about 0.1 seconds late. A source destroyed by `Stop` ends the
// wait too.
Routine WaitForEnd(Ref<AudioSource> source) {
    while (source && source->IsPlaying())
        co_await Seconds(kWatchInterval);
}

Routine DestroyAtEnd(std::string music, Ref<AudioSource> source) {
    co_await WaitForEnd(source);
    // `Stop` may have removed the entry and a later `Play` made a new one, so just this source is
    // taken out. The entry must go with its last source, because `IsPlaying` looks only for the
    // entry.
    if (auto* sources = s_state->m_playing_hash.Find(music)) {
        std::erase(*sources, source);
        if (sources->empty())
            s_state->m_playing_hash.Remove(music);
    }
    DestroyNow(source);
}

/// Equal steps, the last of which may pass `to`. Switching the music off ends the fade, so that it stays silent.
Routine Fade(std::string music, float from, float to, float duration) {
    // At least one step, so a zero duration goes straight to `to` without a division by zero. A
    // duration of 0.05 makes 2.5 steps and the loop runs three: from 0 to 1 the volumes are 0.4,
    // 0.8 and 1.2.
    const float step_count = std::max(duration / kFadeStep, 1.f);
    for (int32_t step = 1; s_state->m_music_switch && static_cast<float>(step - 1) < step_count; ++step) {
        MusicManager::SetMusicVolume(music, from + (to - from) * (static_cast<float>(step) / step_count));
        co_await Seconds(kFadeStep);
    }
}

Routine RealDynamicReduceMusicVolume(std::string music, float target, float duration, int32_t type) {
    co_await Seconds(kFadeDelay);
    // Read after the delay, so the fade begins at the volume of that moment.
    const float current = MusicManager::GetMusicVolume(music);
    if (type == MusicManager::kLinearFade && current > target)
        co_await Fade(music, current, target, duration);
}

Routine RealDynamicAddMusicVolume(std::string music, float start, float duration, int32_t type) {
    // Set before the delay, or the track would be heard at its old volume meanwhile.
    MusicManager::SetMusicVolume(music, start);
    co_await Seconds(kFadeDelay);
    if (type == MusicManager::kLinearFade && start < 1)
        co_await Fade(music, start, 1, duration);
}

Routine RealDelayChangeBGM(std::string music, float reduce_duration, float add_duration) {
    if (const std::string current = MusicManager::GetCurPlayingBGM(); !current.empty()) {
        MusicManager::DynamicReduceMusicVolume(current, 0, reduce_duration);
        // The reduction has its own delay of 0.1 seconds, so the new track starts before the old
        // one is silent: with a duration of 1, at about 1.0 against 1.1.
        co_await Seconds(reduce_duration);
    }
    // `Play` comes first because it loads the clip, and `DynamicAddMusicVolume` ignores a name
    // that is not in the pool.
    MusicManager::Play(music, /*restart=*/false, kNewTrackVolume, /*is_loop=*/true);
    MusicManager::DynamicAddMusicVolume(music, kNewTrackVolume, add_duration);
}

Routine PlayProminentMusic(std::string bgm, std::string music, float reduce_duration, float add_duration) {
    ++s_state->m_cur_prominent_music_num;
    MusicManager::DynamicReduceMusicVolume(bgm, 0, reduce_duration);
    MusicManager::Play(music, /*restart=*/false, 1, /*is_loop=*/false);
    if (const auto sources = SourcesOf(music); !sources.empty())
        co_await WaitForEnd(sources.front());
    // Of two overlapping pieces, the first to end takes the count from 2 to 1 and raises nothing;
    // the second takes it to 0.
    if (--s_state->m_cur_prominent_music_num == 0)
        MusicManager::DynamicAddMusicVolume(bgm, 0, add_duration);
}

}  // namespace

// A second call reuses the components. The scene-music list and the switches are kept, so they may
// be set before this; `UnInit` drops them.
void MusicManager::Init() {
    const Ref<Node> node = GetManagerObj();
    s_state->music_manager = node->GetOrAddComponent<MusicManager>();
    node->GetOrAddComponent<engine::AudioListener>();
    s_state->m_music_pool.Clear();
    s_state->m_music_pool.HandleRemove = UnloadMusic;
    s_state->m_music_pool.CanRemove = CheckCanRemove;
    s_state->m_playing_hash.Clear();
}

void MusicManager::UnInit() {
    s_state.Reset();
}

// The sources and the routines that count them go with the node.
void MusicManager::OnDestroy() {
    UnInit();
}

Ref<MusicManager> MusicManager::GetMusicManager() {
    return s_state->music_manager;
}

const MusicManager::PlayingTable& MusicManager::GetPlayingDic() {
    return s_state->m_playing_hash;
}

void MusicManager::InitBackgoundMusic(const std::vector<std::string>& names) {
    std::ranges::copy(names, std::back_inserter(s_state->m_scene_music_array));
}

void MusicManager::InitMusicSwitch(bool backgound_switch, bool sound_switch) {
    s_state->m_music_switch = backgound_switch;
    s_state->m_sound_switch = sound_switch;
}

void MusicManager::SetBackgoundSwitch(bool turn_on) {
    s_state->m_music_switch = turn_on;
    SwitchKind(/*scene_music=*/true, turn_on);
}

void MusicManager::SetSoundSwitch(bool turn_on) {
    s_state->m_sound_switch = turn_on;
    SwitchKind(/*scene_music=*/false, turn_on);
}

bool MusicManager::Play(const std::string& music, bool restart, float volume, bool is_loop) {
    const std::string name = AudioModel::MapAudioClip(music);
    if (!s_state->music_manager || name.empty())
        return false;
    // With `restart` the earlier sources are not stopped: the new one plays over them under the
    // same name.
    if (IsPlaying(name) && !restart)
        return true;
    Ref<AudioClip> clip = s_state->m_music_pool[name];
    if (!clip && !(clip = LoadMusic(name)))
        return false;

    const auto source = s_state->music_manager->GetNode()->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->m_loop = is_loop;
    // A muted sound still plays, at 0, so a switch turned on midway can bring it back.
    source->SetVolume((IsSceneMusic(name) ? s_state->m_music_switch : s_state->m_sound_switch) ? volume : 0);
    source->Play();
    // Recorded before the routine starts, since that routine takes the source out again.
    s_state->m_playing_hash[name].push_back(source);
    s_state->music_manager->StartRoutine(DestroyAtEnd(name, source));
    return true;
}

void MusicManager::Stop(const std::string& music) {
    for (const Ref<AudioSource> source : SourcesOf(music))
        DestroyNow(source);
    s_state->m_playing_hash.Remove(music);
}

bool MusicManager::IsPlaying(const std::string& music) {
    return s_state->m_playing_hash.Find(music) != nullptr;
}

bool MusicManager::IsLoop(const std::string& music) {
    return std::ranges::any_of(SourcesOf(music), [](Ref<AudioSource> source) { return source->m_loop; });
}

void MusicManager::SetLoop(const std::string& music, bool flag) {
    for (const Ref<AudioSource> source : SourcesOf(music))
        source->m_loop = flag;
}

void MusicManager::SetMusicVolume(const std::string& music, float volume) {
    for (const Ref<AudioSource> source : SourcesOf(music))
        source->SetVolume(volume);
}

float MusicManager::GetMusicVolume(const std::string& music) {
    const auto sources = SourcesOf(music);
    return sources.empty() ? 0 : sources.front()->Volume();
}

std::string MusicManager::GetCurPlayingBGM() {
    // The order of the list decides, not which track started first.
    const auto playing = std::ranges::find_if(s_state->m_scene_music_array, IsPlaying);
    return playing == s_state->m_scene_music_array.end() ? "" : *playing;
}

void MusicManager::DelayChangeBGM(const std::string& music, float reduce_duration, float add_duration) {
    if (!music.empty())
        s_state->music_manager->StartRoutine(RealDelayChangeBGM(music, reduce_duration, add_duration));
}

void MusicManager::DynamicReduceMusicVolume(const std::string& music, float target, float duration, int32_t type) {
    if (s_state->m_music_switch && s_state->m_music_pool.ContainsKey(music))
        s_state->music_manager->StartRoutine(RealDynamicReduceMusicVolume(music, target, duration, type));
}

void MusicManager::DynamicAddMusicVolume(const std::string& music, float start, float duration, int32_t type) {
    if (s_state->m_music_switch && s_state->m_music_pool.ContainsKey(music))
        s_state->music_manager->StartRoutine(RealDynamicAddMusicVolume(music, start, duration, type));
}

void MusicManager::StartPlayProminentMusic(const std::string& music, float reduce_duration, float add_duration) {
    if (s_state->m_music_switch && !music.empty())
        s_state->music_manager->StartRoutine(
            PlayProminentMusic(GetCurPlayingBGM(), music, reduce_duration, add_duration));
}

Ref<AudioClip> MusicManager::LoadMusic(const std::string& name) {
    const auto clip = ResourceManager::Load(PathOf(name)).As<AudioClip>();
    // A failed load is not pooled, so the next `Play` tries again.
    if (clip)
        s_state->m_music_pool.AddObject(name, clip);
    return clip;
}

}  // namespace kavo
