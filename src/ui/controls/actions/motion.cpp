/*
 * Runs timed actions that are started on a node and then updated with the time of each tick. A
 * leaf action turns its elapsed time into a smoothed progress and hands that to `Apply`;
 * sequences, spawns and repeats pass the ticks on to their children and watch `IsDone`. Children
 * belong to their group through shared pointers and keep their own state, so one action object
 * should not run in two places at once. `Start` has to come before `Update`, since it sets the
 * target and rewinds the action.
 */
#include "ui/controls/actions/motion.h"

#include <numbers>

#include "platform/engine/node.h"

namespace kavo::QZTweenExtend {
namespace {

constexpr float kBackOvershoot = 2.5949094f;

/// The first half of a smoothing, stretched to 0..1; the second half is its mirror image.
float EaseIn(SmoothType type, float t) {
    switch (type) {
        case SmoothType::Quart:
            return t * t * t * t;
        case SmoothType::Quadratic:
            return t * t;
        case SmoothType::Expo:
            // The formula gives about 0.001 at 0. Without the exact 0 the mirrored half would end
            // near 0.9995, and a leaf action would not reach the 1 that completes it.
            return t == 0 ? 0 : std::exp2(10 * (t - 1));
        case SmoothType::Back:
            // Negative for small `t`: at 0.5 it is about -0.2, so a quarter of the way through the
            // progress is about -0.1.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        default:
            return t;
    }
}

template <class T, class... Args>
MotionPtr Make(Args&&... args) {
    const auto motion = std::make_shared<T>();
    motion->Init(std::forward<Args>(args)...);
    return motion;
}

template <class Group, class Combine>
MotionPtr MakeGroup(MotionPtr first, std::vector<MotionPtr> nodes, Combine combine) {
    nodes.insert(nodes.begin(), std::move(first));
    float duration = 0;
    // Children lasting 2 and 3 seconds give 5 with the sum of a sequence and 3 with the maximum of
    // a spawn.
    for (const MotionPtr& node : nodes)
        duration = combine(duration, Require(node, "the action").GetDuration());
    return Make<Group>(duration, std::move(nodes));
}

}  // namespace

float Motion::ComputeProgress(float duration, float elapsed) const {
    // An action without duration jumps from 0 to 1 as soon as any time has passed, which also
    // avoids a division by zero.
    const float p = duration > 0 ? Clamp01(elapsed / duration) : elapsed > 0;
    if (smoothType == SmoothType::Sin)
        return -0.5f * (std::cos(std::numbers::pi_v<float> * p) - 1);
    // `Quadratic` at 0.75 takes the mirrored branch: 1 - 0.5 * 0.5 / 2 = 0.875.
    return p < 0.5f ? EaseIn(smoothType, 2 * p) / 2 : 1 - EaseIn(smoothType, 2 - 2 * p) / 2;
}

MotionPtr Motion::Smoothness(SmoothType type) {
    smoothType = type;
    // Works only on an action already held by a shared pointer, as those from `Make` are;
    // otherwise it throws.
    return shared_from_this();
}

void TimedMotion::Start(Ref<Node> target) {
    m_target = target;
    m_completed = false;
}

void LeafMotion::Reset(float duration) {
    m_duration = duration;
    m_elapsed = 0;
    m_completed = false;
}

void LeafMotion::Start(Ref<Node> target) {
    TimedMotion::Start(target);
    // Only the time is rewound. The first-tick flag stays cleared, so an action run anew counts
    // its first tick in full.
    m_elapsed = 0;
}

void LeafMotion::Update(float dt) {
    if (m_completed)
        return;
    m_elapsed = std::exchange(m_isFirstTick, false) ? 0 : m_elapsed + dt;
    const float progress = ComputeProgress(m_duration, m_elapsed);
    // Set before `Apply`, because `CallFunc` reads it there, and because a callback that restarts
    // the action must not have its reset overwritten.
    m_completed = progress >= 1;
    Apply(progress);
}

MotionPtr CallFunc::create(float delay, Action callback) {
    return Make<CallFunc>(delay, std::move(callback));
}

MotionPtr CallFunc::create(float delay, Value arg, ArgCallback callback) {
    return Make<CallFunc>(delay, std::move(callback), std::move(arg));
}

void CallFunc::Init(float duration, Action callback) {
    Reset(duration);
    m_callback = std::move(callback);
}

void CallFunc::Init(float duration, ArgCallback callback, Value arg) {
    // The argument lives in the wrapped callback, so both forms share one path.
    Init(duration, [callback = std::move(callback), arg = std::move(arg)] { callback(arg); });
}

void CallFunc::Apply(float /*progress*/) {
    if (m_completed)
        m_callback();
}

MotionPtr Progress::Create(float duration, float from, float to, Delegate<void(float)> on_progress) {
    return Make<Progress>(duration, from, to, std::move(on_progress));
}

void Progress::Init(float duration, float from, float to, Delegate<void(float)> on_progress) {
    Reset(duration);
    m_from = from;
    m_to = to;
    m_onProgress = std::move(on_progress);
}

MotionPtr Move::Create(float duration, Vector3 delta_position, PosType pos_type) {
    return Make<Move>(duration, delta_position, pos_type);
}

void Move::Init(float duration, Vector3 delta_position, PosType pos_type) {
    Reset(duration);
    m_deltaPos = delta_position;
    m_posType = pos_type;
}

void Move::Start(Ref<Node> target) {
    LeafMotion::Start(target);
    // The start is read anew on each run, so a move by 10 that is repeated twice ends 20 away.
    if (target)
        m_startPos = m_posType == PosType::World ? target->Position() : target->LocalPosition();
}

// A rectangle's anchored position differs from its local one by a constant, so one offset moves both alike.
void Move::Apply(float progress) {
    if (!m_target)
        return;
    const Vector3 position = m_startPos + m_deltaPos * progress;
    if (m_posType == PosType::World)
        m_target->SetPosition(position);
    else if (m_posType == PosType::Local || m_posType == PosType::Rect)
        m_target->SetLocalPosition(position);
}

void MotionGroup::Init(float duration, std::vector<MotionPtr> nodes) {
    m_duration = duration;
    m_nodes = std::move(nodes);
}

MotionPtr Sequence::Create(MotionPtr node, std::vector<MotionPtr> others) {
    return MakeGroup<Sequence>(std::move(node), std::move(others), std::plus());
}

void Sequence::Start(Ref<Node> target) {
    TimedMotion::Start(target);
    m_nodeIndex = 0;
    StartCurrent();
}

void Sequence::StartCurrent() {
    if (m_nodeIndex < m_nodes.size())
        m_nodes[m_nodeIndex]->Start(m_target);
    else
        m_completed = true;
}

void Sequence::Update(float dt) {
    if (m_completed)
        return;
    At(m_nodes, static_cast<int64_t>(m_nodeIndex))->Update(dt);
    // The action's callback may have stopped or restarted the sequence.
    if (m_completed || !m_nodes[m_nodeIndex]->IsDone())
        return;
    // The next child starts now but gets its first update in the next tick.
    ++m_nodeIndex;
    StartCurrent();
}

MotionPtr Spawn::Create(MotionPtr node, std::vector<MotionPtr> others) {
    return MakeGroup<Spawn>(std::move(node), std::move(others), std::ranges::max);
}

void Spawn::Start(Ref<Node> target) {
    TimedMotion::Start(target);
    for (const MotionPtr& node : m_nodes)
        node->Start(target);
}

void Spawn::Update(float dt) {
    for (const MotionPtr& node : m_nodes)
        if (!m_completed)
            node->Update(dt);
    // Or-ing keeps such a stop, which a plain assignment would undo while some child is
    // unfinished.
    m_completed |= std::ranges::all_of(m_nodes, &Motion::IsDone);
}

MotionPtr Repeat::Create(MotionPtr node, int32_t times) {
    return Make<Repeat>(std::move(node), times);
}

void Repeat::Init(MotionPtr node, int32_t times) {
    // Endless is really the largest int32 count, so `GetDuration` is then huge but finite.
    m_times = times < 1 ? std::numeric_limits<int32_t>::max() : times;
    m_duration = Require(node, "the action").GetDuration() * static_cast<float>(m_times);
    m_innerNode = std::move(node);
}

void Repeat::Start(Ref<Node> target) {
    TimedMotion::Start(target);
    m_count = 0;
    m_innerNode->Start(target);
}

void Repeat::Update(float dt) {
    if (m_completed)
        return;
    m_innerNode->Update(dt);
    if (!m_innerNode->IsDone())
        return;
    if (++m_count >= m_times)
        m_completed = true;
    else
        m_innerNode->Start(m_target);
}

}  // namespace kavo::QZTweenExtend
