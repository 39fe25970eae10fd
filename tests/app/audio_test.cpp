/*
 * Plays sounds and tracks through SoundManager, MusicManager and AudioModel and checks what can be
 * heard. AudioTest supplies the clips, the manager node and the resource layers; Sounds and Music
 * start one manager on top of it. A test asks for sounds, lets time pass with RunFor and compares
 * Heard() with an exact list, so a leftover source fails it just as a wrong volume does. Without a
 * RunFor in between, the list shows the state right after the call.
 */
#include "app/audio/audio_model.h"
#include "app/audio/music_manager.h"
#include "app/manager.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/clock.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "resources/pools/object_pool_pro.h"
#include "support/sounds.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public test::GameTest {
protected:
    // The clips and the manager node exist before Sounds or Music call their managers' Init,
    // because a base class constructor runs first.
    AudioTest() {
        for (const std::string name : {"city", "war", "horn", "drum", "main_scene1", "world_scene", "Click_Common",
                                       "Click_Map", "Click_Gems", "mail"})
            AddResource("music/" + name + ".wav", test::WavFile(2));
        ConfigUtil::Init();
        Manager::SetManagerObj(Node::Create("ManagerHelper"));
        ResourceManager::Init();
        ResMgr::Init();
    }

    /// Every source there is, as "<clip> <volume in percent>".
    static std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        // A source that has ended but is still on the node is listed as "over", so it cannot pass
        // for one that was removed.
        for (const auto source : Manager::GetManagerObj()->GetComponents<engine::AudioSource>())
            heard.push_back(source->Clip()->Name() + " " +
                            (source->IsPlaying() ? std::to_string(RoundToInt(source->Volume() * 100)) : "over"));
        return heard;
    }
};

// A skill or a button may ask for its sound before the manager has started: it hears nothing and goes on.
TEST_F(AudioTest, BeforeTheSoundManagerStartsASoundPlaysNothingAndMakesNoSource) {
    EXPECT_FALSE(SoundManager::Play("horn"));
    EXPECT_FALSE(SoundManager::Play("drum", false, /*loop=*/true));
    EXPECT_FALSE(SoundManager::PlayBG("city"));
    EXPECT_FALSE(SoundManager::IsPlaying("horn"));
    EXPECT_THAT(Heard(), IsEmpty());
}

struct Sounds : AudioTest {
    Sounds() { SoundManager::Init(); }
};

TEST_F(Sounds, ASecondTrackIsAloneAfterTheCrossFade) {
    // The second argument is the fade time in seconds. A name without a clip returns a false value
    // and leaves both tracks as they are.
    RunLua("assert(SoundManager.PlayBG('city') and SoundManager.PlayBG('war', 1) and not SoundManager.PlayBG('none'))");
    EXPECT_THAT(Heard(), ElementsAre("city 100", "war 0"));
    RunFor(1.3);
    EXPECT_THAT(Heard(), ElementsAre("war 100"));
    EXPECT_FALSE(SoundManager::IsPlaying("city"));
}

TEST_F(Sounds, ATrackThatIsAskedForWhileItFadesOutPlaysOnce) {
    SoundManager::PlayBG("city");
    SoundManager::PlayBG("war", 1);
    RunFor(0.5);
    // The city track is halfway through its 1 s fade-out here. It must come back as one source,
    // with no second one beside it.
    SoundManager::PlayBG("city", 1);
    RunFor(1.3);
    EXPECT_THAT(Heard(), ElementsAre("city 100"));

    SoundManager::Stop("city", 1);
    RunFor(0.5);
    // The stop was due at 1 s. The check comes at 0.5 + 0.6 = 1.1 s, so a stop that still went
    // through would leave the list empty.
    SoundManager::PlayBG("city");
    RunFor(0.6);
    EXPECT_THAT(Heard(), ElementsAre("city 100"));
}

TEST_F(Sounds, AnEffectPlaysAgainOnlyOnResetAndCleansUpInRealTime) {
    // Scaled time stands still at 0, so a cleanup counted in it would never come due.
    engine::Time::SetTimeScale(0);
    SoundManager::Play("horn");
    SoundManager::Play("horn");
    // The call without reset adds no source and the one with reset adds a second: 1 + 0 + 1 = 2.
    SoundManager::Play("horn", /*reset=*/true);
    EXPECT_THAT(Heard(), ElementsAre("horn 100", "horn 100"));

    // The end of the earlier ones must not make the loop unstoppable.
    SoundManager::Stop("horn");
    SoundManager::Play("horn", /*reset=*/false, /*loop=*/true);
    RunFor(2.2);
    EXPECT_THAT(Heard(), ElementsAre("horn 100"));
    SoundManager::Stop("horn");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, TheTrackDucksUnderAnEffectButStaysSilentWithMusicOff) {
    SoundManager::PlayBG("city");
    SoundManager::Play("horn", false, false, 0.5f);
    // After 1.2 s the horn still plays and holds the track at 5 percent; after 2.2 s it has ended
    // and the track is back at 100.
    RunFor(1.2);
    EXPECT_THAT(Heard(), ElementsAre("city 5", "horn 100"));
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("city 100"));

    SoundManager::SetSoundSwitch(/*music_on=*/false, /*sound_on=*/true);
    SoundManager::Play("horn", false, false, 0.5f);
    // The end of an effect raises the track again, which must not override the music switch.
    RunFor(2.2);
    EXPECT_THAT(Heard(), ElementsAre("city 0"));
}

TEST_F(Sounds, SwitchingOffSilencesWhatIsFadingIn) {
    SoundManager::PlayBG("city");
    SoundManager::PlayBG("war", 0.5f);
    SoundManager::Play("horn", false, /*loop=*/true, 0.5f);
    SoundManager::SetSoundSwitch(false, false);
    // With the sound off, Play still returns true, yet no source for the drum appears in the lists
    // below.
    EXPECT_TRUE(SoundManager::Play("drum"));
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("war 0", "horn 0"));
    SoundManager::SetSoundSwitch(true, true);
    EXPECT_THAT(Heard(), ElementsAre("war 100", "horn 0"));
}

TEST_F(Sounds, TheSameTrackPlaysAgainAfterARestart) {
    SoundManager::PlayBG("city");
    SoundManager::UnInit();
    DestroyNow(Manager::GetManagerObj());
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    SoundManager::Init();
    // With no earlier track to fade from, the volume is 100 at once despite the fade time. The
    // track remembered from before UnInit must not count as still playing.
    SoundManager::PlayBG("city", 1);
    EXPECT_THAT(Heard(), ElementsAre("city 100"));
}

TEST_F(Sounds, TheSwitchesAndTheRemovalSwitchOutliveTheStop) {
    SoundManager::SetSoundSwitch(/*music_on=*/false, /*sound_on=*/false);
    SoundManager::SetCanRemove(false);
    SoundManager::UnInit();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());

    DestroyNow(Manager::GetManagerObj());
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    SoundManager::Init();
    SoundManager::PlayBG("city");
    EXPECT_TRUE(SoundManager::Play("horn"));
    EXPECT_THAT(Heard(), ElementsAre("city 0"));
    SoundManager::LoadMusic("drum");
    SoundManager::ClearAll();
    EXPECT_TRUE(ResMgr::GetPool("Music")->ContainsObj("music/drum"));
}

TEST_F(Sounds, ClearingUnloadsOnlyClipsThatAreNotPlaying) {
    const auto is_loaded = [](const std::string& name) {
        return ResMgr::GetPool("Music")->ContainsObj("music/" + name);
    };
    SoundManager::LoadMusic("drum");
    SoundManager::PlayBG("city");
    SoundManager::SetCanRemove(false);
    SoundManager::ClearAll();
    EXPECT_TRUE(is_loaded("drum"));
    SoundManager::SetCanRemove(true);
    // The drum is loaded but silent, so it goes; the city clip stays because a source is playing
    // it.
    SoundManager::ClearAll();
    EXPECT_FALSE(is_loaded("drum"));
    EXPECT_TRUE(is_loaded("city"));
}

struct Music : AudioTest {
    Music() {
        EXPECT_FALSE(MusicManager::Play("horn", false, 1, false));
        MusicManager::Init();
        AudioModel::Init();
        AudioModel::InitMusicData();
    }
};

TEST_F(Music, EachKindFollowsItsOwnSwitchAndEndsByItself) {
    MsgManager::Broadcast("music:action_background_switch_update", {{"turn_on", false}});
    MusicManager::Play("main_scene1", false, 1, /*is_loop=*/true);
    // The name resolves to the clip Click_Common, and the third argument is the volume: 0.5 is
    // heard as 50.
    MusicManager::Play("a_normal_click", false, 0.5f, false);
    EXPECT_THAT(Heard(), ElementsAre("main_scene1 0", "Click_Common 50"));
    MsgManager::Broadcast("music:action_background_switch_update", {{"turn_on", true}});
    MsgManager::Broadcast("music:action_sound_switch_update", {{"turn_on", false}});
    EXPECT_THAT(Heard(), ElementsAre("main_scene1 100", "Click_Common 0"));
    RunFor(2.3);
    EXPECT_THAT(Heard(), ElementsAre("main_scene1 100"));
    EXPECT_FALSE(MusicManager::IsPlaying("Click_Common"));
}

TEST_F(Music, ATrackChangeFadesOutAndInAndThenLeavesTheVolumeAlone) {
    MusicManager::Play("main_scene1", false, 1, true);
    MusicManager::DelayChangeBGM("world_scene", 0.2f, 0.2f);
    // Unlike SoundManager's cross fade, this change leaves the old source on the node at volume 0.
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("main_scene1 0", "world_scene 100"));

    MusicManager::DynamicAddMusicVolume("world_scene", /*start=*/1, 0.2f);
    RunFor(0.5);
    // The 0.2 s ramp is over by now. If it went on writing, it would replace this 0.3 during the
    // next half second.
    MusicManager::SetMusicVolume("world_scene", 0.3f);
    RunFor(0.5);
    EXPECT_EQ(MusicManager::GetMusicVolume("world_scene"), 0.3f);
}

TEST_F(Music, TheTrackReturnsAfterTheLastProminentPiece) {
    MusicManager::Play("main_scene1", false, 1, true);
    MusicManager::StartPlayProminentMusic("horn", 0.1f, 0.1f);
    RunFor(1.5);
    // The horn ends about 2 s after its start, but the drum, begun at 1.5 s, lasts until about 3.5
    // s. The track must stay at 0 past the end of the horn (checked at 3 s) and return after the
    // drum (checked at 4.2 s).
    MusicManager::StartPlayProminentMusic("drum", 0.1f, 0.1f);
    RunFor(1.5);
    EXPECT_THAT(Heard(), ElementsAre("main_scene1 0", "drum 100"));
    RunFor(1.2);
    EXPECT_THAT(Heard(), ElementsAre("main_scene1 100"));
}

TEST_F(Music, AClickSoundDependsOnWindowAndButton) {
    const Ref<Node> main = Node::Create("Main_uiwindow");
    const Ref<Node> other = Node::Create("Shop_uiwindow");
    // The second argument is the fallback. The server_btn has its own sound in the main window but
    // falls back to mail in the shop, gem_btn has its own there, and a plain button with none
    // makes no source: four clicks, three sounds.
    AudioModel::HandleClickAudio(Node::Create("server_btn", main), Enum_Music::mail);
    AudioModel::HandleClickAudio(Node::Create("server_btn", other), Enum_Music::mail);
    AudioModel::HandleClickAudio(Node::Create("gem_btn", other), Enum_Music::mail);
    AudioModel::HandleClickAudio(Node::Create("plain", main), Enum_Music::none);
    EXPECT_THAT(Heard(), ElementsAre("Click_Map 100", "mail 100", "Click_Gems 100"));
}

}  // namespace
}  // namespace kavo
