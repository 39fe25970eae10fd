/*
 * Tests the playback components against small assets: animator, clip player, timeline director,
 * particles, sound and video. The `Animation` fixture registers `Listener`, adds clips and a
 * controller, and then builds the node that uses them; `Timelines` adds a scene on top. Time
 * mostly moves through `Update`, which advances one animator by hand, or through `Step` and
 * `RunFor`, which run whole frames. Results are read from node positions, from the text `Listener`
 * gathers from events, and from the log.
 */
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/animation/timeline.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/video/video_player.h"
#include "support/engine_test.h"
#include "support/sounds.h"

namespace kavo::engine {
namespace {

struct Listener : Component {
    // Keeps the text first, because destroying the node takes this component with it while the
    // event is still being sent.
    void Hear(std::string text) {
        m_heard += text;
        if (m_destroys)
            DestroyNow(GetNode());
    }

    std::string m_heard;
    bool m_destroys = false;
};

class Animation : public test::EngineTest {
protected:
    Animation() {
        // Registration comes before the first clip loads, since loading reports events whose
        // method no component has.
        RegisterClass<Listener>("Listener").Method("Hear", &Listener::Hear);
        AddResource("idle.clip.json", R"({"length": 1, "loop": true, "events": [
            {"time": 0, "method": "Hear", "argument": "a"}, {"time": 0.5, "method": "Hear", "argument": "b"}]})");
        // The curve eases in and out between its keys. At a fraction u of the length, x is 8 * u *
        // u * (3 - 2 * u): 4 halfway, and 7.656 at 1.75 s, where u = 0.875.
        AddResource("attack.clip.json", R"({"length": 2, "tracks": [
            {"property": "Position", "x": {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 8}]}}]})");
        AddResource("hero.controller.json", R"({
            "parameters": [{"name": "hit", "type": "Trigger"}, {"name": "attack_speed", "value": 1}],
            "states": [
                {"name": "Idle", "clip": "idle", "transitions": [{"to": "attack", "conditions": [{"parameter": "hit"}]}]},
                {"name": "attack", "clip": "attack", "speed_parameter": "attack_speed", "transitions": [{"to": "Idle"}]},
                {"name": "dead", "clip": "attack"}]})");
        m_node = Build(R"({"components": [{"type": "Animator", "controller": "hero"}, {"type": "Listener"}]})");
        m_animator = m_node->GetComponent<Animator>();
        m_listener = m_node->GetComponent<Listener>();
    }

    Ref<Node> m_node;
    Ref<Animator> m_animator;
    Ref<Listener> m_listener;
};

TEST_F(Animation, ATriggerIsUsedUpByATransitionThatShowsForAnUpdate) {
    m_animator->SetTrigger("hit");
    m_animator->SetFloat("attack_speed", 2);
    Step();
    EXPECT_TRUE(m_animator->CurrentState().IsName("Base Layer.Idle"));
    EXPECT_TRUE(m_animator->NextState().IsName("attack"));
    Step();
    EXPECT_TRUE(m_animator->CurrentState().IsName("attack"));
    // The clip of 2 s at speed 2 lasts 1 s.
    EXPECT_EQ(m_animator->CurrentState().m_length, 1);
    RunFor(1.2);
    // Without conditions, attack leaves for Idle at its end. A trigger that was still set would
    // send Idle straight back to attack.
    EXPECT_TRUE(m_animator->CurrentState().IsName("Idle"));
    EXPECT_FALSE(m_animator->IsInTransition());
}

TEST_F(Animation, TimeRunsPastTheEndWhileThePoseHolds) {
    m_animator->Play("dead", 0.25f);
    // Neither an unknown state nor a repeated `Play` of the current one disturbs it. It starts at
    // 0.25 * 2 s = 0.5 s, so the update reaches 1 s and x = 4; a restart would leave it at 0.5 s.
    m_animator->Play("no such state", 0);
    m_animator->Play("dead");
    m_animator->Update(0.5f);
    EXPECT_FLOAT_EQ(m_node->LocalPosition().x, 4);
    m_animator->Update(3);
    // This is 4 s into a clip of 2 s: the time goes on to 2 while the pose stays at the last key.
    EXPECT_FLOAT_EQ(m_animator->CurrentState().m_normalized_time, 2);
    EXPECT_FLOAT_EQ(m_node->LocalPosition().x, 8);
}

TEST_F(Animation, EventsComeOnceInEachCycleAndMayDestroyTheNode) {
    for (const float seconds : {0.5f, 0.0f, 0.25f, 1.5f})
        m_animator->Update(seconds);
    // The clip time goes 0.5, 0.5, 0.75, 2.25. The first update sends a and b, the next two send
    // nothing, and the last passes 1, 1.5 and 2 for a, b, a.
    EXPECT_EQ(m_listener->m_heard, "ababa");

    m_listener->m_destroys = true;
    Step(10, 0.25);
    EXPECT_FALSE(m_node);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Animation, AMethodThatNoComponentHasIsReportedOnceWhenItsClipOrTimelineLoads) {
    AddResource("wave.clip.json", R"({"length": 1, "loop": true, "events": [{"time": 0, "method": "Hear"},
        {"time": 0.25, "method": "Haer"}, {"time": 0.5, "method": "Haer"}, {"time": 0.75, "method": "hear"}]})");
    AddResource("cut.timeline.json", R"({"tracks": [{"name": "Cues", "kind": "Event", "markers": [
        {"time": 0, "method": "Hear"}, {"time": 1, "method": "Shout"}]}]})");
    Build(R"({"components": [{"type": "ClipPlayer", "clip": "wave"}, {"type": "Listener"}]})");
    ASSERT_TRUE(Resources::Load<TimelineAsset>("cut"));
    RunFor(2.5);
    // The clip names "Haer" twice and loops more than twice, yet it is reported once. Names are
    // case-sensitive, so "hear" is unknown too. The timeline reports without being played.
    EXPECT_EQ(m_log.Errors(),
              (std::vector<std::string>{"wave.clip.json: the clip 'wave' calls 'Haer', which no component has",
                                        "wave.clip.json: the clip 'wave' calls 'hear', which no component has",
                                        "cut.timeline.json: the track 'Cues' calls 'Shout', which no component has"}));
}

TEST_F(Animation, FollowsItsClockPausesWhenDisabledAndRestartsWithItsNode) {
    m_animator->Play("dead");
    Time::SetTimeScale(0);
    RunFor(1);
    m_animator->m_update_mode = AnimatorUpdateMode::UnscaledTime;
    RunFor(1);
    m_animator->SetEnabled(false);
    RunFor(1);
    m_animator->SetEnabled(true);
    // One of the three seconds counts: the first passes at time scale 0, the second runs unscaled,
    // and in the third the animator is disabled. 1 s of 2 s is 0.5.
    EXPECT_NEAR(m_animator->CurrentState().m_normalized_time, 0.5, 1e-3);
    m_node->SetActive(false);
    m_node->SetActive(true);
    EXPECT_TRUE(m_animator->CurrentState().IsName("Idle"));
}

TEST_F(Animation, AnUpperLayerPosesOverTheBaseWhileItWeighs) {
    AddResource("layered.controller.json", R"({
        "parameters": [{"name": "swing", "type": "Trigger"}],
        "states": [{"name": "Idle", "clip": "idle"}],
        "layers": [{"name": "upperbody", "states": [
            {"name": "Empty", "transitions": [{"to": "attack", "conditions": [{"parameter": "swing"}]}]},
            {"name": "attack", "clip": "attack"}]}]})");
    // The top-level states form layer 0, whose weight stays 1. The extra layer begins at weight 0,
    // where it runs but does not pose.
    m_animator->SetController(Resources::Load<AnimatorController>("layered"));
    ASSERT_EQ(m_animator->LayerCount(), 2);
    EXPECT_EQ(m_animator->LayerIndex("upperbody"), 1);
    EXPECT_EQ(m_animator->LayerWeight(0), 1);
    EXPECT_EQ(m_animator->LayerWeight(1), 0);
    EXPECT_TRUE(m_animator->HasState(1, StateNameHash("upperbody.attack")));
    EXPECT_TRUE(m_animator->HasState(1, StateNameHash("attack")));
    EXPECT_FALSE(m_animator->HasState(0, StateNameHash("attack")));
    EXPECT_FALSE(m_animator->HasState("attack", 2));

    // A state change shows as a transition for one update, even without any duration.
    m_animator->SetTrigger("swing");
    m_animator->Update(0.5f);
    EXPECT_TRUE(m_animator->IsInTransition(1));
    EXPECT_FALSE(m_animator->IsInTransition(0));
    EXPECT_TRUE(m_animator->NextState(1).IsName("upperbody.attack"));
    m_animator->Update(0.5f);
    EXPECT_FALSE(m_animator->IsInTransition(1));
    const AnimatorStateInfo attack = m_animator->CurrentState(1);
    EXPECT_EQ(attack.ShortNameHash(), StateNameHash("attack"));
    EXPECT_EQ(attack.FullPathHash(), StateNameHash("upperbody.attack"));
    EXPECT_NE(attack.ShortNameHash(), attack.FullPathHash());
    EXPECT_EQ(m_node->LocalPosition().x, 0);

    // The weight is held to 1. The layer's time ran on without weight, so the next update takes
    // attack from 0.5 s to 1 s, and x is 4 at once.
    m_animator->SetLayerWeight(1, 7);
    EXPECT_EQ(m_animator->LayerWeight(1), 1);
    m_animator->Update(0.5f);
    EXPECT_FLOAT_EQ(m_node->LocalPosition().x, 4);
    m_animator->SetLayerWeight(0, 0);
    EXPECT_EQ(m_animator->LayerWeight(0), 1);
    EXPECT_TRUE(m_animator->CurrentState(0).IsName("Base Layer.Idle"));
    EXPECT_FALSE(m_animator->CurrentState(5).IsName(""));
}

TEST_F(Animation, AClipPlayerPlaysItsClipsByName) {
    const auto node =
        Build(R"({"components": [{"type": "ClipPlayer", "clips": ["idle", "attack"], "clip": "attack"}]})");
    const auto player = node->GetComponent<ClipPlayer>();
    EXPECT_EQ(player->ClipCount(), 2);
    ASSERT_TRUE(player->GetClip("attack"));
    EXPECT_EQ(player->GetClip("attack")->m_length, 2);
    EXPECT_FALSE(player->GetClip("dead"));
    EXPECT_TRUE(player->IsPlaying("attack"));

    RunFor(1);
    EXPECT_NEAR(node->LocalPosition().x, 4, 0.2);
    RunFor(1.5);
    EXPECT_FALSE(player->IsPlaying());
    // At 2.5 s the clip of 2 s has ended and leaves its last pose.
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 8);

    EXPECT_FALSE(player->Play("dead"));
    EXPECT_TRUE(player->Play("attack"));
    // `Play` poses the node at once, before a frame has run, and `Stop` leaves that pose alone.
    EXPECT_EQ(node->LocalPosition().x, 0);
    player->Stop();
    RunFor(1);
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_TRUE(player->Play("idle"));
    RunFor(3);
    EXPECT_TRUE(player->IsPlaying("idle"));
}

class Timelines : public Animation {
protected:
    Timelines() {
        AddResource("scene.timeline.json", R"({"duration": 3.5, "tracks": [
            {"name": "Hero", "clips": [{"start": 1, "duration": 2, "clip": "attack"}], "restore_placement": true},
            {"name": "Door", "kind": "Activation", "clips": [{"start": 0.5, "duration": 1}]},
            {"name": "Villain", "clips": [{"start": 0, "duration": 1, "clip": "attack", "clip_in": 1}]},
            {"name": "Events", "kind": "Event", "markers": [
                {"time": 0, "method": "Hear", "argument": "<"}, {"time": 3.5, "method": "Hear", "argument": ">"}]}]})");
        // Enabled, the animator would send the events of idle to the same listener and mix them
        // with the markers.
        m_animator->SetEnabled(false);
        m_director = m_node->AddComponent<PlayableDirector>();
        m_director->Stop();
        m_director->SetAsset(Resources::Load<TimelineAsset>("scene"));
        m_hero->SetLocalPosition({0, 5, 0});
    }

    Ref<PlayableDirector> m_director;
    // These nodes exist before the constructor's body runs, so it can already place the hero.
    Ref<Node> m_hero = Node::Create("hero");
    Ref<Node> m_door = Node::Create("door");
    Ref<Node> m_villain = Node::Create("villain");
};

TEST_F(Timelines, BindTheirOutputsInOrderByStreamName) {
    std::vector<std::string> names;
    for (const TimelineOutput& output : m_director->Outputs())
        names.push_back(output.m_stream_name);
    EXPECT_THAT(names, testing::ElementsAre("Hero", "Door", "Villain", "Events"));
    EXPECT_TRUE(m_director->Bind("Hero", m_animator));
    EXPECT_FALSE(m_director->Bind("Nobody", m_hero));
    EXPECT_EQ(m_director->GetGenericBinding(m_director->Outputs()[0].m_source), m_animator);
    // A second binding replaces the first, while an output that was not bound gives an empty ref.
    m_director->SetGenericBinding(m_director->Outputs()[0].m_source, m_hero);
    EXPECT_EQ(m_director->GetGenericBinding(m_director->Outputs()[0].m_source), m_hero);
    EXPECT_FALSE(m_director->GetGenericBinding(m_director->Outputs()[1].m_source));
}

TEST_F(Timelines, PlayPauseResumeAndJumpThenPlaceTheirActorsAtTheEnd) {
    m_director->Bind("Hero", m_hero);
    m_director->Bind("Door", m_door);
    m_director->Bind("Villain", m_villain);
    m_director->SetTime(2);
    EXPECT_EQ(m_director->Time(), 2);
    // 2 s in the scene is 1 s into the hero's clip, and past the door's span of 0.5 to 1.5 s.
    EXPECT_FLOAT_EQ(m_hero->LocalPosition().x, 4);
    EXPECT_FALSE(m_door->ActiveSelf());
    // A negative time counts as 0, as the play below shows by reaching 0.75 after one step. The
    // hero's clip has not begun there, so he keeps his last pose.
    m_director->SetTime(-1);
    EXPECT_EQ(m_hero->LocalPosition().x, 4);
    EXPECT_FALSE(m_door->ActiveSelf());

    m_director->Play();
    Step(1, 0.75);
    EXPECT_TRUE(m_door->ActiveSelf());
    // `clip_in` skips the first second, so this is 0.75 + 1 = 1.75 s into the clip.
    EXPECT_NEAR(m_villain->LocalPosition().x, 7.656, 1e-3);
    m_director->Pause();
    Step(5, 1);
    EXPECT_EQ(m_director->Time(), 0.75);
    EXPECT_EQ(m_director->State(), PlayState::Paused);
    m_director->Resume();
    m_director->SetTime(2.5);
    Step(1, 0.25);
    // 2.75 s in the scene is 1.75 s into the hero's clip, which starts at 1 s.
    EXPECT_NEAR(m_hero->LocalPosition().x, 7.656, 1e-3);
    EXPECT_FALSE(m_door->ActiveSelf());
    // The steps pass the end at 3.5 s, and the marker on the very end is still sent. The hero
    // returns to his start because his track restores the placement; the villain keeps the last
    // pose of a clip whose end the jump passed over.
    Step(2, 0.5);
    EXPECT_EQ(m_director->State(), PlayState::Stopped);
    EXPECT_EQ(m_listener->m_heard.find('<'), 0u);
    EXPECT_EQ(m_listener->m_heard.back(), '>');
    EXPECT_EQ(m_hero->LocalPosition(), Vector3(0, 5, 0));
    EXPECT_FLOAT_EQ(m_villain->LocalPosition().x, 8);
}

TEST_F(Timelines, PlayFromATimeGivenWhileStoppedAndOtherwiseAfterAStopFromTheStart) {
    m_director->SetTime(1.5);
    // A time given while stopped serves the next play; the cases below show what clears it.
    m_director->Play();
    EXPECT_EQ(m_director->Time(), 1.5);
    Step(1, 0.25);
    EXPECT_EQ(m_director->Time(), 1.75);

    m_director->Stop();
    m_director->Play();
    EXPECT_EQ(m_director->Time(), 0) << "a stop forgets the time it was at";
    m_director->SetTime(3);
    m_director->Stop();
    m_director->Play();
    EXPECT_EQ(m_director->Time(), 0) << "a jump while playing is no start for a later play";

    m_director->SetTime(2);
    m_director->Stop();
    m_director->Play();
    EXPECT_EQ(m_director->Time(), 0) << "a stop after the time forgets it";
    Step(5, 1);
    ASSERT_EQ(m_director->State(), PlayState::Stopped);
    m_director->Play();
    EXPECT_EQ(m_director->Time(), 0) << "after the end it starts over";
}

using Playback = test::EngineTest;

TEST_F(Playback, ParticlesOutliveTheirEmission) {
    const Ref<Node> node = Build(R"({"components": [{"type": "ParticleSystem", "loop": false, "duration": 2,
        "start_delay": 1, "start_lifetime": [0.5, 1]}], "children": [{"components": [{"type": "ParticleSystem"}]}]})");
    const auto system = node->GetComponent<ParticleSystem>();
    const auto child = node->Child(0)->GetComponent<ParticleSystem>();
    EXPECT_TRUE(node->GetComponent<ParticleRenderer>());
    RunFor(3.5);
    EXPECT_EQ(system->ParticleCount(), 5);
    RunFor(0.6);
    // Emission runs from 1 to 3 s and the longest life is 1 s, so by 4.1 s nothing is left.
    EXPECT_FALSE(system->IsPlaying());

    system->Simulate(1.5f);
    RunFor(1);
    system->Play();
    // 1.5 s less the delay of 1 s. The second of frames in between adds nothing, as `Simulate`
    // leaves the system paused. The child was simulated along with it.
    EXPECT_FLOAT_EQ(system->PlaybackTime(), 0.5f);
    EXPECT_EQ(child->ParticleCount(), 15);
    system->Stop();
    // A stopped system counts as playing while it still has particles; `Clear` on the parent
    // removes the child's too.
    EXPECT_TRUE(child->IsPlaying());
    system->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(Playback, ASoundEndsAfterItsLengthInRealTimeUnlessItLoops) {
    AddResource("beep.wav", test::WavFile(0.5));
    const auto source =
        Build(R"({"components": [{"type": "AudioSource", "clip": "beep", "volume": 3}]})")->GetComponent<AudioSource>();
    EXPECT_EQ(source->Volume(), 1);
    Time::SetTimeScale(0);
    RunFor(0.4);
    source->Pause();
    RunFor(1);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2);
    // 0.4 s before the pause and 0.2 s after it make 0.6 s, past the length of 0.5 s. The time
    // scale of 0 does not hold the sound back.
    EXPECT_FALSE(source->IsPlaying());

    source->m_loop = true;
    source->Play();
    RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
    DestroyNow(source->Clip());
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Playback, AnOggFilesLengthIsThatOfItsLastPage) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes, at which a plain C string would end.
    const Bytes first = "OggS\0\2"s + Bytes(22, 0) + "\1vorbis\0\0\0\0\1\x40\x1f\0\0"s;
    EXPECT_EQ(AudioClip::FromFile(first + "OggS\0\4\xe0\x2e\0\0\0\0\0\0"s)->Length(), 1.5f);
    // The second page breaks off early here, which is an error and not a length of 0.
    EXPECT_THROW(AudioClip::FromFile(first + "OggS\0\4"s), FormatError);
}

TEST_F(Playback, AVideoPreparesShowsItsFramesAndEnds) {
    const auto frame = [](Color color) { return Create<Texture>(2, 2, color)->EncodePng(); };
    // Frames play in the order of their names, not of their packing, so white comes first. At 2 a
    // second the first lasts 0.5 s and the video 1 s.
    const Bytes file =
        zip::Pack({{"2.png", frame(kBlack)}, {"1.png", frame(kWhite)}, {"video.json", R"({"frame_rate": 2})"}});
    const auto player = Node::Create("screen")->AddComponent<VideoPlayer>();
    std::string heard;
    player->m_on_prepared = [&] { heard += "prepared "; };
    player->m_on_end_reached = [&] { heard += "ended"; };
    player->SetUrl(m_data.Write("intro", file));
    player->Play();
    RunFor(0.3);
    EXPECT_EQ(player->FrameTexture()->GetPixel(0, 0), kWhite);
    RunFor(2);
    // The last frame stays on show after the end.
    EXPECT_EQ(player->FrameTexture()->GetPixel(0, 0), kBlack);
    EXPECT_EQ(heard, "prepared ended");

    player->SetUrl(m_data / "missing");
    player->Play();
    Step(3);
    EXPECT_FALSE(player->IsPlaying());
    // A file that cannot be played is reported once, not again in each of the three steps.
    EXPECT_EQ(m_log.Count("Cannot play the video"), 1);
}

}  // namespace
}  // namespace kavo::engine
