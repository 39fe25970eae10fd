/*
 * Runs a landing craft's trips as coroutines that play an animation, wait for its clip length and
 * then move m_stage on. SendTroop starts Landing, while Retreat starts Recall, which picks up from
 * whatever stage the craft has reached. m_state is set only for a sent trip; a craft fetched by
 * Recall alone has a stage but no state. EndTrip clears both, and only then is a new SendTroop
 * accepted.
 */
#include "battle/movement/rts_transport.h"

#include "base/error.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/astar_map.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/node.h"
#include "ui/facade/wrappers/qz_util_nodes.h"

namespace kavo::battle {

// The craft is handed over through a callback. Until that has run m_animator is empty, so Play
// does nothing and ClipLength gives 0. The craft is turned towards the map origin, unless it
// stands exactly there and has no direction to face.
void RTSTransport::LoadCraft() {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (!effects)
        return;
    const Ref<RTSTransport> self(this);
    effects->GetEffect("lay_troop_effect", effect_root, false, [self](Ref<Node> craft) {
        if (!self)
            return;
        craft->SetPosition(self->pos);
        const Vector3 towards = AStarMap::Origin - self->pos;
        if (glm::length(towards) > 0)
            craft->SetRotation(LookRotation(towards));
        self->m_transport_go = craft;
        self->m_animator = craft->GetComponentInChildren<engine::Animator>(engine::Search::WithInactive);
    });
}

float RTSTransport::ClipLength(const std::string& state) const {
    return m_animator ? QZUtil::GetAnimationClipLength(m_animator, state) : 0;
}

void RTSTransport::Play(const std::string& state) {
    if (m_animator)
        m_animator->Play(state);
}

// The speed goes back to 1 because Recall may have set it to -1 to run a clip backwards.
void RTSTransport::EndTrip() {
    if (m_animator)
        m_animator->SetFloat("speed", 1);
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance(); effects && m_transport_go)
        effects->DestoryEffect(m_transport_go);
    m_state = EnumRTSTransportState::None;
    m_stage = EnumRTSTransportStage::None;
    m_transport_go = {};
    m_animator = {};
}

void RTSTransport::SendTroop(std::function<void()> stay_callback) {
    // The callback lands the troops: without it the craft would come in and wait for nothing.
    if (!stay_callback)
        throw Error("RTSTransport.SendTroop needs the callback that lands the troops");
    // A second trip would bring a second boat and leave one of them on the water.
    if (m_state != EnumRTSTransportState::None || m_stage != EnumRTSTransportStage::None)
        throw Error("RTSTransport.SendTroop: the craft is out already");
    StartRoutine(Landing(std::move(stay_callback)));
}

// With an "In" clip of 2 s and an "Out" clip of 3 s, the callback lands the troops at 2 s, the
// craft leaves at 3 s and the trip ends at 6 s.
Routine RTSTransport::Landing(std::function<void()> stay_callback) {
    m_state = EnumRTSTransportState::SendTroop;
    LoadCraft();
    Play(AnimationStateGo);
    m_stage = EnumRTSTransportStage::Go;
    co_await engine::Seconds(ClipLength(AnimationStateGo));
    Play(AnimationStateStay);
    m_stage = EnumRTSTransportStage::Stay;
    stay_callback();
    co_await engine::Seconds(SendTroopStayTime);
    Play(AnimationStateLeave);
    m_stage = EnumRTSTransportStage::Leave;
    co_await engine::Seconds(ClipLength(AnimationStateLeave));
    EndTrip();
}

void RTSTransport::Retreat() {
    if (m_state != EnumRTSTransportState::None && m_stage == EnumRTSTransportStage::None)
        return;
    // A craft that was not out and is already coming back goes on as it is, with its one boat.
    if (m_state == EnumRTSTransportState::None && m_stage != EnumRTSTransportStage::None)
        return;
    // Landing must stop before Recall starts, or its waits would go on changing the stage and end
    // the trip under the recall.
    if (m_state != EnumRTSTransportState::None)
        StopAllRoutines();
    StartRoutine(Recall());
}

// A craft already at Stay matches none of the branches and goes straight to waiting for the
// troops.
Routine RTSTransport::Recall() {
    const bool out = m_state != EnumRTSTransportState::None;
    if (!out) {
        LoadCraft();
        Play(AnimationStateGo);
        m_stage = EnumRTSTransportStage::Go;
        co_await engine::Seconds(ClipLength(AnimationStateGo));
        Play(AnimationStateStay);
        m_stage = EnumRTSTransportStage::Stay;
    } else if (m_stage == EnumRTSTransportStage::Go) {
        // Still on its way in, the craft has landed nobody, so it backs out and the trip ends
        // without a wait. The way back takes as long as the way so far: 0.4 through a 2 s clip
        // needs 0.8 s.
        const float t = m_animator ? m_animator->CurrentState().m_normalized_time : 0;
        if (m_animator)
            m_animator->SetFloat("speed", -1);
        co_await engine::Seconds(t * ClipLength(AnimationStateGo));
        EndTrip();
        co_return;
    } else if (m_stage == EnumRTSTransportStage::Leave) {
        const float t = m_animator ? m_animator->CurrentState().m_normalized_time : 0;
        if (m_animator)
            m_animator->SetFloat("speed", -1);
        co_await engine::Seconds(t * ClipLength(AnimationStateLeave));
        // Forward speed must return before the idle state plays, or that would run backwards too.
        if (m_animator)
            m_animator->SetFloat("speed", 1);
        Play(AnimationStateStay);
        m_stage = EnumRTSTransportStage::Stay;
    }
    // Looks at the flag once per frame; if it is already true the craft leaves at once. This class
    // only reads RetreatOver.
    while (!RetreatOver)
        co_await engine::EndOfFrame();
    Play(AnimationStateLeave);
    m_stage = EnumRTSTransportStage::Leave;
    co_await engine::Seconds(ClipLength(AnimationStateLeave));
    EndTrip();
}

void RTSTransport::DelayTime(float time, std::function<void()> callback) {
    if (!callback)
        throw Error("RTSTransport.DelayTime needs a callback");
    StartRoutine(Wait(time, std::move(callback)));
}

// The callback is a by-value parameter, so the coroutine keeps its own copy alive through the
// wait.
Routine RTSTransport::Wait(float time, std::function<void()> callback) {
    co_await engine::Seconds(time);
    callback();
}

}  // namespace kavo::battle
