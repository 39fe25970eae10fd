/*
 * Moves a director's playhead and applies the timeline to the nodes bound to its tracks. OnUpdate
 * works out the step, advances the TimelineTrack components of its own node, and then has Evaluate
 * send markers, show or hide nodes and sample clips for the asset's outputs. SetTime uses Evaluate
 * as well, but with sending off and without advancing the components. Bindings are keyed by the
 * asset's track objects and also keep the placement that Stop or the end puts back.
 */
#include "platform/engine/animation/timeline.h"

#include "platform/engine/clock.h"

namespace kavo::engine {
namespace {

/// The clip that poses the node at `time`: the last one that has started, which holds its last pose past its end.
const TimelineClip* PosingClip(const TimelineTrackData& track, double time) {
    // The clips need not be sorted, and of two with the same start the later in the list wins.
    // Before the first start the result is null, and the node is left as it is.
    const TimelineClip* posing = nullptr;
    for (const TimelineClip& clip : track.m_clips)
        if (clip.m_start <= time && (!posing || clip.m_start >= posing->m_start))
            posing = &clip;
    return posing;
}

// The end is exclusive: a clip from 1 to 3 covers 1 but not 3. An infinite time, as in the last
// step, is covered by no clip of finite length, so activation tracks hide their nodes at the end.
bool IsCovered(const TimelineTrackData& track, double time) {
    return std::ranges::any_of(track.m_clips,
                               [time](const TimelineClip& clip) { return clip.m_start <= time && time < clip.End(); });
}

}  // namespace

void PlayableDirector::Play() {
    // Only a stopped director starts over; a paused one goes on from m_time. A time given by
    // SetTime counts for one start, hence the reset below.
    if (m_state == PlayState::Stopped && !m_time_given)
        m_time = 0;
    m_time_given = false;
    m_state = PlayState::Playing;
}

void PlayableDirector::Pause() {
    if (m_state == PlayState::Playing)
        m_state = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (m_state == PlayState::Paused)
        m_state = PlayState::Playing;
}

void PlayableDirector::Stop() {
    m_time_given = false;
    if (std::exchange(m_state, PlayState::Stopped) != PlayState::Stopped)
        RestorePlacements();
}

void PlayableDirector::SetTime(double seconds) {
    // A time that is not finite becomes 0. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    m_time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(Duration(), 0.0)) : 0;
    m_time_given = m_state == PlayState::Stopped;
    Evaluate(m_time, m_time, false);
}

double PlayableDirector::Duration() const {
    double duration = m_asset ? m_asset->Duration() : 0;
    for (const Ref<TimelineTrack> track : GetNode()->GetComponents<TimelineTrack>())
        duration = std::max(duration, double{track->Duration()});
    return duration;
}

void PlayableDirector::SetAsset(Ref<TimelineAsset> asset) {
    // Comes before the bindings are cleared, because Stop reads the recorded placements from them.
    Stop();
    m_asset = asset;
    m_bindings.clear();
    m_time = 0;
}

std::vector<TimelineOutput> PlayableDirector::Outputs() const {
    return m_asset ? m_asset->Outputs() : std::vector<TimelineOutput>();
}

void PlayableDirector::SetGenericBinding(Ref<Object> source, Ref<Object> bound) {
    if (!source)
        return;
    const auto found = std::ranges::find(m_bindings, source, &Binding::m_source);
    Binding& binding = found == m_bindings.end() ? m_bindings.emplace_back(Binding{source, {}, {}}) : *found;
    binding.m_bound = bound;
    // The recorded placement belongs to the node bound before; kept, it would be put on the new
    // one.
    binding.m_placement.reset();
}

Ref<Object> PlayableDirector::GetGenericBinding(Ref<Object> source) const {
    const auto found = std::ranges::find(m_bindings, source, &Binding::m_source);
    return found == m_bindings.end() ? Ref<Object>() : found->m_bound;
}

bool PlayableDirector::Bind(std::string_view stream_name, Ref<Object> bound) {
    for (const TimelineOutput& output : Outputs()) {
        if (output.m_stream_name == stream_name) {
            SetGenericBinding(output.m_source, bound);
            return true;
        }
    }
    return false;
}

Ref<Node> PlayableDirector::BoundNode(Ref<Object> source) const {
    const Ref<Object> bound = GetGenericBinding(source);
    if (const Ref<Component> component = bound.As<Component>())
        return component->GetNode();
    return bound.As<Node>();
}

void PlayableDirector::RecordPlacement(Ref<TimelineTrackAsset> source, const Node& node) {
    const auto found = std::ranges::find(m_bindings, Ref<Object>(source), &Binding::m_source);
    // Recorded only while empty, because from the second pose on the node already stands where the
    // clip put it. RestorePlacements empties it again, so the next play records afresh.
    if (found != m_bindings.end() && source->m_data.m_restore_placement && !found->m_placement)
        found->m_placement = {node.LocalPosition(), node.LocalRotation()};
}

void PlayableDirector::RestorePlacements() {
    for (Binding& binding : m_bindings) {
        const Ref<Node> node = BoundNode(binding.m_source);
        if (const auto placement = std::exchange(binding.m_placement, std::nullopt); node && placement) {
            node->SetLocalPosition(placement->first);
            node->SetLocalRotation(placement->second);
        }
    }
}

void PlayableDirector::Evaluate(double from, double to, bool send) {
    const Ref<Node> own = GetNode();
    // A copy, so that a marker's receiver may change the asset or the bindings.
    for (const TimelineOutput& output : Outputs()) {
        if (!output.m_source || !own)
            continue;
        const TimelineTrackData& track = output.m_source->m_data;
        if (track.m_kind == TimelineTrackKind::Event) {
            // The half-open range sends a marker once: with steps [1.0, 1.1) and [1.1, 1.2), one
            // at 1.1 goes out in the second. Markers within one step go out in list order, not by
            // time.
            for (const TimelineMarker& marker : track.m_markers)
                if (send && from <= marker.m_time && marker.m_time < to && own)
                    own->SendMessage(marker.m_method, marker.m_argument);
            continue;
        }
        const Ref<Node> node = BoundNode(output.m_source);
        if (!node)
            continue;
        if (track.m_kind == TimelineTrackKind::Activation) {
            node->SetActive(IsCovered(track, to));
        } else if (const TimelineClip* clip = PosingClip(track, std::min(to, m_time)); clip && clip->m_clip) {
            RecordPlacement(output.m_source, *node);
            // In the last step `to` is infinite and m_time holds the duration; if a marker has
            // just started the timeline again, m_time is 0 and the pose follows that. For a clip
            // with start 2, duration 3 and clip_in 0.5, time 4 samples 2.5, and time 6 holds 3.5.
            const double local = std::min(std::min(to, m_time) - clip->m_start, clip->m_duration) + clip->m_clip_in;
            clip->m_clip->Sample(*node, static_cast<float>(local));
        }
    }
}

void PlayableDirector::OnEnable() {
    // A director that was disabled while playing is still in the Playing state, so it goes on from
    // m_time instead of starting here.
    if (m_play_on_awake && m_state == PlayState::Stopped)
        Play();
}

void PlayableDirector::OnUpdate() {
    if (m_state != PlayState::Playing)
        return;
    const double duration = Duration();
    const double from = m_time;
    const double to = from + Time::DeltaTime();
    // Decided first, so that a clip or a marker may play the timeline again.
    const bool ends = !(to <= duration);
    // With duration 5, a step from 4.9 to 5.1 ends: m_time becomes 5 and the step reaches to
    // infinity. A step that lands exactly on 5 does not end yet, and a marker at 5 waits for the
    // next one. Time and state are set before any receiver runs, so that its Play finds a stopped
    // director and starts over.
    m_time = ends ? duration : to;
    if (ends)
        m_state = PlayState::Stopped;
    // The last step covers the end itself, whatever the rounding.
    const double until = ends ? std::numeric_limits<double>::infinity() : to;
    for (const Ref<TimelineTrack> track : GetNode()->GetComponents<TimelineTrack>())
        if (track && track->IsEnabled())
            track->Advance(static_cast<float>(from), static_cast<float>(until));
    Evaluate(from, until, true);
    // If a receiver has started the timeline again, the placements stay recorded for the end of
    // that new run.
    if (ends && m_state == PlayState::Stopped)
        RestorePlacements();
}

}  // namespace kavo::engine
