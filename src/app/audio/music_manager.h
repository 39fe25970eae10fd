#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/manager/manager_base.h"

namespace kavo {

/// The player of the reduced start, beside `SoundManager`. A name can play several times at once; names on the
/// scene-music list follow the music switch and all others the sound switch. Times are scaled seconds.
class MusicManager final : public ManagerBase {
public:
    /// The sources of each name, oldest first.
    using PlayingTable = OrderedMap<std::string, std::vector<Ref<engine::AudioSource>>>;

    static constexpr std::string_view music_source_path = "Music/";
    /// The only `type` of fade there is; with any other the volume stays where it starts.
    static constexpr int32_t kLinearFade = 0;

    static void Init();
    static void UnInit();
    static Ref<MusicManager> GetMusicManager();
    static const PlayingTable& GetPlayingDic();

    /// Adds to the scene-music list.
    static void InitBackgoundMusic(const std::vector<std::string>& names);
    /// Leaves what is playing as it is, which the other two do not.
    static void InitMusicSwitch(bool backgound_switch, bool sound_switch);
    static void SetBackgoundSwitch(bool turn_on);
    static void SetSoundSwitch(bool turn_on);

    /// A name that is playing starts again only with `restart`. False before `Init` and when there is no such clip.
    static bool Play(const std::string& music, bool restart, float volume, bool is_loop);
    static void Stop(const std::string& music);
    static bool IsPlaying(const std::string& music);
    static bool IsLoop(const std::string& music);
    static void SetLoop(const std::string& music, bool flag);
    static void SetMusicVolume(const std::string& music, float volume);
    /// That of the oldest source.
    static float GetMusicVolume(const std::string& music);
    /// The first name of the scene-music list that is playing.
    static std::string GetCurPlayingBGM();

    /// Fades the current track to silence, where it plays on, and then the new one up.
    static void DelayChangeBGM(const std::string& music, float reduce_duration, float add_duration);
    /// These three do nothing while the music switch is off.
    static void DynamicReduceMusicVolume(const std::string& music, float target, float duration,
                                         int32_t type = kLinearFade);
    static void DynamicAddMusicVolume(const std::string& music, float start, float duration,
                                      int32_t type = kLinearFade);
    /// Turns the background track down until the last of the overlapping prominent pieces has ended.
    static void StartPlayProminentMusic(const std::string& music, float reduce_duration, float add_duration);

    static Ref<engine::AudioClip> LoadMusic(const std::string& name);

    void OnDestroy() override;
};

}  // namespace kavo
