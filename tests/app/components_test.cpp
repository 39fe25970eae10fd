/*
 * Drives scene components through simulated frames and reads what they leave on engine objects
 * such as animators, particle systems and materials. Most tests build nodes from JSON, advance
 * time with Step or RunFor, and then compare. The fixture supplies a controller with the states
 * Idle and Run and an empty material, which the JSON refers to by name.
 */
#include "app/effects/particle_mask.h"
#include "app/effects/particle_time.h"
#include "app/preview/animation_preview.h"
#include "app/preview/effect_play_handle.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "game_support/game_test.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"
#include "ui/controls/animations/qz_sprite_animation.h"
#include "ui/controls/effects/particle_scale.h"
#include "ui/controls/effects/screen_fade_controller.h"

namespace kavo {
namespace {

using engine::Animator;
using engine::ParticleSystem;
using testing::ElementsAre;
using testing::IsEmpty;

struct Components : test::GameTest {
    Components() {
        AddResource("hero.controller.json", R"({"states": [{"name": "Idle"}, {"name": "Run"}]})");
        AddResource("plain.material.json", "{}");
    }
    // Checking in the destructor covers each test to its end, so a callback that throws fails the
    // test even where no expectation looks for it.
    ~Components() override { EXPECT_THAT(m_log.Lines(console::Level::Exception), IsEmpty()); }
};

TEST_F(Components, AnAnimatorRestsWhileNoCameraSeesItsModel) {
    Build(R"({"position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    // At x = 1000 the model is far to the side of the camera, which stands on the z axis at -10.
    // The later move to the origin brings it into view.
    const Ref<Node> model = Build(R"({"position": [1000], "components": [
        {"type": "Animator"}, {"type": "MeshRenderer"}, {"type": "OptimizeAnimator"}]})");
    const auto animator = model->GetComponent<Animator>();
    Step();
    EXPECT_FALSE(animator->IsEnabled());
    model->SetPosition(Vector3(0));
    Step();
    EXPECT_TRUE(animator->IsEnabled());
    // The optimizer outlives its animator here. The step after this must log no exception, which
    // the fixture's destructor checks.
    DestroyNow(animator);
    Step();
}

TEST_F(Components, OnlyTheIdleStateRunsInAPausedGame) {
    const auto animator = Build(R"({"components": [{"type": "Animator", "controller": "hero"},
        {"type": "AnimatorActionIgnoreTimeScale"}]})")
                              ->GetComponent<Animator>();
    engine::Time::SetTimeScale(0);
    RunFor(0.5);
    // Half a second of real time gives a normalized time of 0.5, so a state without a clip counts
    // as one second long.
    EXPECT_NEAR(animator->CurrentState().m_normalized_time, 0.5, 0.05);
    animator->Play("Run");
    RunFor(0.5);
    EXPECT_EQ(animator->CurrentState().m_normalized_time, 0);

    const auto every_state = Build(R"({"components": [{"type": "Animator", "controller": "hero"},
        {"type": "AnimatorActionIgnoreTimeScale", "ApplyToAllAction": true}]})")
                                 ->GetComponent<Animator>();
    Step();
    // Run would stay at 0 here as it did above; ApplyToAllAction is the one difference between the
    // two components.
    every_state->Play("Run");
    RunFor(0.5);
    EXPECT_NEAR(every_state->CurrentState().m_normalized_time, 0.5, 0.05);
}

TEST_F(Components, AnAnimatorThatChecksEveryThirdFrameRestsAndWakesOnlyThen) {
    Build(R"({"position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    const Ref<Node> model = Build(R"({"position": [1000], "components": [
        {"type": "Animator"}, {"type": "MeshRenderer"}, {"type": "OptimizeAnimator", "UpdateIntervalFrame": 3}]})");
    const auto animator = model->GetComponent<Animator>();
    // The loop stops right after a check, whichever of the first three frames it falls in. That
    // fixes the phase: the next two frames pass without a check and the third has one.
    int frames = 0;
    while (animator->IsEnabled() && frames < 3) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(animator->IsEnabled()) << "rested within three frames";
    model->SetPosition(Vector3(0));
    Step(2);
    EXPECT_FALSE(animator->IsEnabled()) << "no check in between";
    Step();
    EXPECT_TRUE(animator->IsEnabled());
}

TEST_F(Components, ScriptsHearOfLifeCycleAndOfContactsWhilePhysicsRuns) {
    const Ref<Node> gate = Build(R"({"components": [{"type": "BoxCollider", "is_trigger": true},
        {"type": "ColliderTriggerListener"}, {"type": "BehaviourEventCallback"}]})");
    const Ref<Node> walker = Build(R"({"name": "walker", "components": [{"type": "BoxCollider"}]})");
    Lua().SetGlobal("contacts", gate->GetComponent("ColliderTriggerListener"));
    Lua().SetGlobal("life", gate->GetComponent("BehaviourEventCallback"));
    // Each callback appends its text, the name of the node it receives, if any, and a space, so
    // one string records both the events and their order.
    RunLua(R"(heard = ''
        local function note(text) return function(node) heard = heard .. text .. (node and node.name or '') .. ' ' end end
        contacts.onEnter, contacts.onExit, life.OnStart, life.OnDestroyCb = note '+', note '-', note 'start', note 'end'
        QZUtil.SetAutoSimulation(false))");
    Step(2);
    // Both colliders have overlapped at the origin for two frames, yet only the start was heard,
    // because contacts wait for the simulation.
    RunLua("assert(heard == 'start ') QZUtil.SetAutoSimulation(true)");
    Step(2);
    // The walker leaves before the gate is destroyed, so the exit comes from the movement and is
    // heard ahead of the end.
    walker->SetPosition({5, 0, 0});
    Step();
    DestroyNow(gate);
    EXPECT_EQ(Lua().GetGlobal("heard"), Value("start +walker -walker end "));
}

TEST_F(Components, ATimelineRaisesEachEventOnceAsItsClipStarts) {
    std::vector<int64_t> events;
    // The listener is in place before the timeline is built, so it cannot miss event 7, whose clip
    // starts at 0.
    FG_EventSystemMgr::CreateInstance(true)->AddListener(
        FG_GameEvent::TimelineEvent, [&](const FGEventArg& id) { events.push_back(id.AsInteger()); });
    Build(R"({"components": [{"type": "PlayableDirector"}, {"type": "TimelineEventTrack", "clips": [
        {"start": 0, "duration": 0.5, "timelineEvent": 7}, {"start": 1, "timelineEvent": 8}]}]})");
    // 0.9 seconds lies after the first clip's end at 0.5 and before the second one's start at 1,
    // so a repeated or early event would show.
    RunFor(0.9);
    EXPECT_THAT(events, ElementsAre(7));
    RunFor(2);
    EXPECT_THAT(events, ElementsAre(7, 8));
}

TEST_F(Components, AnEffectsSpeedReachesAttachmentsAndIsForgottenOnDisabling) {
    const Ref<Node> effect = Build(R"({"components": [{"type": "ParticleSystem"},
        {"type": "ParticleSystemUnscaledTime", "Speed": 2, "UseUnscaledTime": true}]})");
    const Ref<Node> attached = Build(R"({"components": [{"type": "Animator"}]})", effect);
    // The test sends the message itself, and the component then passes its speed and time mode on
    // to the attached node.
    effect->SendMessage("OnAttachmentCreated", attached);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->m_simulation_speed, 2);
    EXPECT_EQ(attached->GetComponent<Animator>()->m_update_mode, engine::AnimatorUpdateMode::UnscaledTime);
    // Disabling puts speed and time mode back, and enabling again must not bring the configured
    // Speed of 2 back with it.
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(attached->GetComponent<Animator>()->m_speed, 1);
    EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->m_use_unscaled_time);
    // An attachment made while the component is disabled takes what disabling left.
    effect->GetComponent<ParticleSystemUnscaledTime>()->SetEnabled(false);
    // The values 5 and UnscaledTime differ from the defaults on purpose. Ending at 1 and Normal
    // shows that the disabled component still handles the message and overwrites them.
    const Ref<Node> late = Build(R"({"components": [{"type": "Animator", "speed": 5, "update_mode": "UnscaledTime"},
        {"type": "ParticleSystem", "simulation_speed": 5}]})",
                                 effect);
    effect->SendMessage("OnAttachmentCreated", late);
    EXPECT_EQ(late->GetComponent<Animator>()->m_speed, 1);
    EXPECT_EQ(late->GetComponent<Animator>()->m_update_mode, engine::AnimatorUpdateMode::Normal);
    EXPECT_EQ(late->GetComponent<ParticleSystem>()->m_simulation_speed, 1);
}

TEST_F(Components, ParticlesKeepRealTimeInAPausedGame) {
    engine::Time::SetTimeScale(0);
    const Ref<Node> fire =
        Build(R"({"components": [{"type": "ParticleSystem"}, {"type": "ParticleIgnoreTimeScale"}]})");
    RunFor(1);
    // The time scale is 0, so a playback time near 1 can come only from unscaled time.
    EXPECT_NEAR(fire->GetComponent<ParticleSystem>()->PlaybackTime(), 1, 0.05);
}

TEST_F(Components, ScalingParticlesStartsFromTheFirstScalesEachTime) {
    const Ref<Node> effect = Build(R"({"children": [{"name": "scale_root", "children": [{"name": "plain"},
        {"name": "fire", "scale": [2, 2, 2], "active": false, "components": [{"type": "ParticleSystem"}]}]}]})");
    ScaleParticles::AddScaleParticleComp(effect);
    ScaleParticles::Scale(effect, 2);
    ScaleParticles::Scale(effect, 3);
    // Each call counts from the recorded scales: fire starts at 2, so the second call gives 2 * 3
    // = 6, where compounding would give 2 * 2 * 3 = 12. It is recorded although inactive. The
    // plain node has no particles and keeps 1.
    for (const auto& [path, scale] : {std::pair("scale_root", 3), {"scale_root/fire", 6}, {"scale_root/plain", 1}})
        EXPECT_EQ(effect->Find(path)->LocalScale(), Vector3(scale)) << path;
}

TEST_F(Components, AParticlesClipFollowsItsListsMask) {
    const Ref<Node> list = Build(R"({"components": [{"type": "RectTransform"}, {"type": "RectMask"},
        {"type": "ScrollRect", "content": "rows"}], "children": [{"name": "rows", "components": [
        {"type": "RectTransform", "size_delta": [100, 300]}, {"type": "ParticleRenderer", "material": "plain"},
        {"type": "ParticleSystem"}]}]})");
    const Ref<Node> rows = list->Find("rows");
    const auto clip = [&] { return rows->GetComponent<engine::Renderer>()->SharedMaterial()->GetVector("_ClipRect"); };
    ParticleMask::AddParticleMask(list);
    Step();
    // The clip holds the left, bottom, right and top edges of the mask, here a 100 by 100
    // rectangle centred on the origin.
    EXPECT_EQ(clip(), Vector4(-50, -50, 50, 50));
    list->SetPosition({10, 0, 0});
    // The rows are as wide as the list, so the 30 sideways has no room. Upwards, centred content
    // of 300 in a view of 100 can move (300 - 100) / 2 = 100, which cuts the 500 short.
    list->GetComponent<canvas::ScrollRect>()->ScrollBy({30, 500});
    EXPECT_EQ(rows->LocalPosition(), Vector3(0, 100, 0));
    // The clip moved by 10 with the list and ignored the scrolling of the rows. No frame has
    // passed since, so it does not wait for the next step.
    EXPECT_EQ(clip(), Vector4(-40, -50, 60, 50));
}

TEST_F(Components, AScreenFadeDarkensAndThenRemovesItself) {
    const Ref<Node> camera = Node::Create("camera");
    // This controller keeps its default fields and is gone within the first quarter of a second,
    // while the other has its fields set before its first frame.
    const auto unset = camera->AddComponent<ScreenFadeController>();
    const auto fade = camera->AddComponent<ScreenFadeController>();
    fade->duration = 1;
    fade->fade_in = false;
    RunFor(0.25);
    EXPECT_FALSE(unset);
    const auto material = fade->EffectMaterial();
    // A quarter of a one second fade gives an alpha of about 0.25.
    EXPECT_NEAR(material->MainColor().a, 0.25, 0.03);
    RunFor(0.8);
    EXPECT_EQ(material->MainColor(), kBlack);
    // At 1.05 seconds the fade has reached full black and still stands. By 1.15 seconds the
    // controller and its material are both gone.
    RunFor(0.1);
    EXPECT_FALSE(fade || material);
}

TEST_F(Components, TheLineUpLabelsItsUnitsAndIdlesThoseThatLackAClip) {
    const Ref<Node> line_up = Node::Create("line_up");
    std::vector<Ref<QZSpriteAnimation>> sprites;
    for (const auto& [unit, clip] : {std::pair("commander_1", "idle_flag_4"), {"soldier-1", "idle_4"}, {"x", "run"}}) {
        const Ref<Node> body = Node::Create("body", Node::Create(unit, line_up));
        // The body stays inactive until its clips are filled in, so the animation does not start
        // with empty lists.
        body->SetActive(false);
        body->AddComponent<engine::SpriteRenderer>();
        sprites.push_back(body->AddComponent<QZSpriteAnimation>());
        sprites.back()->clipNames = {clip};
        sprites.back()->allSprites = {{.sprites = {nullptr}, .fps = 1}};
        body->SetActive(true);
    }
    const auto preview = line_up->AddComponent<AnimationPreview>();
    preview->liststring = {"run"};
    preview->isname = false;
    Step();
    // Only x has a clip called run. The commander and the soldier fall back to their idle clips,
    // so each sprite plays the single name it was given.
    preview->SwitchAnim("run");
    for (const auto sprite : sprites)
        EXPECT_EQ(sprite->GetPlayingAnimation(), sprite->clipNames[0]);
    // The node x gets no label at all, whereas the soldier's label exists and is hidden because
    // isname is false.
    EXPECT_FALSE(line_up->Find("x/name"));
    EXPECT_FALSE(line_up->Find("soldier-1/name")->GetComponent<engine::Renderer>()->IsEnabled());
}

TEST_F(Components, TheEffectViewerStepsRoundInBothDirections) {
    for (const std::string name : {"a", "b", "c"})
        AddResource("Skill/" + name + ".node.json", "{}");
    const auto viewer = Build(R"({"components": [{"type": "Text"},
        {"type": "EffectPlayHandle", "skill_name": ".", "next_btn": "next", "pre_btn": "back"}], "children": [
        {"name": "next", "components": [{"type": "CanvasButton"}]},
        {"name": "back", "components": [{"type": "CanvasButton"}]}]})")
                            ->GetComponent<EffectPlayHandle>();
    Step();
    // The viewer starts at a, so one step back wraps to c. The two steps forward then go through a
    // to b.
    viewer->pre_btn->m_on_click();
    EXPECT_EQ(viewer->skill_name->GetText(), "技能名字:c");
    viewer->next_btn->m_on_click();
    viewer->next_btn->m_on_click();
    // The frame lets the removal of the effects shown earlier take effect, leaving b alone in the
    // scene.
    Step();
    EXPECT_TRUE(Node::FindInScene("b"));
    EXPECT_FALSE(Node::FindInScene("a") || Node::FindInScene("c"));
}

}  // namespace
}  // namespace kavo
