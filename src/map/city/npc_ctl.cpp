/*
 * Walks a soldier along its path one cell at a time. WalkToTarget or Restart stores the path and
 * sets the Walk state; OnUpdate then calls MoveToNext whenever the running step's time is over,
 * and that call takes a cell off the path, turns the model and starts a tween to it. With no cell
 * left the soldier fades out or stands idle; after the idle time OnUpdate broadcasts a request
 * that NpcMgr answers through Restart.
 */
#include "map/city/npc_ctl.h"

#include <cmath>

#include "core/bus/msg_manager.h"
#include "map/city/walking_speed.h"
#include "platform/engine/clock.h"
#include "platform/engine/record.h"
#include "platform/tween/shortcuts.h"
#include "ui/controls/animations/qz_sprite_animation.h"
#include "ui/facade/rivo/core.h"
#include "ui/facade/rivo/materials.h"

namespace kavo {

namespace {

constexpr float kAnimatorSpeed = 1.8f;
constexpr float kDegrees = 57.29578f;
constexpr int32_t kShortWander = 6;

float Now() {
    return engine::Time::GameTime();
}

bool Between(float a, float low, float high) {
    return a >= low && a <= high;
}

}  // namespace

void NpcCtl::OnStart() {
    m_model_animator = GetNode()->GetComponentInChildren<QZSpriteAnimation>(Search::WithInactive);
    if (m_model_animator)
        m_model_animator->SetSpeed(kAnimatorSpeed);
    pos_root = RIVO::FindTrans(GetNode(), "position_root", /*include_unactive=*/true);
}

// A missing path is stored as an empty one in the Walk state, so the next MoveToNext goes straight
// to the fade-out or the idle wait. The end time of a running step is kept, so a new path waits
// for it.
void NpcCtl::StorePath(std::optional<NpcPath> path) {
    m_path = path ? std::move(*path) : NpcPath();
    m_gzimo_path = m_path;
    m_state = WalkState::Walk;
    if (!m_path.empty())
        ori_pos = m_path.front()->Pos;
}

void NpcCtl::WalkToTarget(std::optional<NpcPath> path, float speed, bool restart, bool ignore_diagonal,
                          float idle_time) {
    StorePath(std::move(path));
    m_speed = speed;
    m_need_restart = restart;
    m_ignore_diagonal = ignore_diagonal;
    m_idle_time = idle_time;
}

void NpcCtl::Restart(std::optional<NpcPath> path) {
    StorePath(std::move(path));
    // FindPath_Fast opens some 200 cells unless it runs out, and the four steps of a 5-cell path
    // reach at most 41, so a path this short means a small closed area. The flag makes NpcRestart
    // begin the next wander elsewhere.
    if (m_path.size() < kShortWander)
        needChangeStartPoint = true;
}

void NpcCtl::OnUpdate() {
    if (m_state == WalkState::Walk) {
        if (Now() > m_walk_move_end_time)
            MoveToNext();
        return;
    }
    if (!m_need_restart || m_state != WalkState::Idle || !m_last_grid || Now() <= m_idle_end_time)
        return;
    // Asked again every frame until the manager hands over the next wander.
    MsgManager::Broadcast(MsgHelper::Action("MainCityNpc", "action_npc_restart"),
                          Params{{"x", m_last_grid->x},
                                 {"y", m_last_grid->y},
                                 {"trans", GetNode()},
                                 {"Pos", engine::WriteData(m_last_grid->Pos)},
                                 {"ignore_diagonal", m_ignore_diagonal}});
}

NpcCell NpcCtl::GetNextWalkPoint() {
    if (m_path.empty())
        return nullptr;
    NpcCell next = m_path.front();
    m_path.erase(m_path.begin());
    return next;
}

void NpcCtl::MoveToNext() {
    if (const NpcCell next = GetNextWalkPoint()) {
        // Distance over speed: 2 units at a speed of 0.5 take 4 seconds.
        const float seconds =
            glm::length(next->Pos - GetNode()->LocalPosition()) / UsableWalkingSpeed(m_speed, kDefaultSpeed, "NpcCtl");
        CheckDirection(next->Pos);
        m_moving_tweener.Kill();
        m_moving_tweener = tween::LocalMove(GetNode(), next->Pos, seconds).SetEase(tween::Ease::Linear);
        m_last_grid = next;
        m_walk_move_end_time = Now() + seconds;
        return;
    }
    // Must come before SetAnimation, which picks the clip by state. It also keeps OnUpdate from
    // calling this method again during the fade.
    m_state = WalkState::Idle;
    // Without a last cell there is no place to ask for a new wander from, so a soldier whose first
    // path was empty fades out even if it was to restart.
    if (!m_need_restart || !m_last_grid) {
        FadeOut();
        return;
    }
    m_idle_end_time = Now() + m_idle_time;
    SetAnimation(m_tran_direction);
    FaceRoot(m_tran_direction);
}

void NpcCtl::FadeOut() {
    const Ref<Node> node = GetNode();
    const auto fade = RIVO::TweenMaterialFloat(node, "_Opacity", 0, kFadeSeconds);
    if (fade)
        fade->OnComplete([node] { engine::Destroy(node); });
    else
        engine::Destroy(node, kFadeSeconds);
}

// Sorts the heading on the x-z plane into eight sectors of 45 degrees. The code's size picks the
// clip and its sign the facing: dx = 1, dz = 1 is 45 degrees, code 3; dx = 0, dz = -1 is -90
// degrees, code -4, so clip 4 with the root turned by 180. What no test catches, between 112.5 and
// 157.5, stays 1. On a shared edge the earlier test wins: 67.5 gives 2.
void NpcCtl::CheckDirection(Vector3 look_target) {
    const Vector3 from = GetNode()->LocalPosition();
    const float a = std::atan2(look_target.z - from.z, look_target.x - from.x) * kDegrees;
    int32_t code = 1;
    if (Between(a, 67.5f, 112.5f))
        code = 2;
    else if (Between(a, 22.5f, 67.5f))
        code = 3;
    else if (Between(a, -22.5f, 22.5f))
        code = 4;
    else if (Between(a, -67.5f, -22.5f))
        code = 5;
    else if (Between(a, -112.5f, -67.5f))
        code = -4;
    else if (Between(a, -157.5f, -112.5f))
        code = -3;
    else if (a <= -157.5f || a >= 157.5f)
        code = -2;
    m_tran_direction = code;
    SetAnimation(code);
    FaceRoot(code);
}

void NpcCtl::FaceRoot(int32_t code) {
    if (pos_root)
        pos_root->SetLocalEulerAngles({0, code > 0 ? 0.0f : 180.0f, 0});
}

void NpcCtl::SetAnimation(int32_t tran_direction) {
    if (!m_model_animator)
        return;
    const std::string name = GetAnimationPrefix(tran_direction);
    // A clip that is already playing runs on across cells in the same direction.
    if (m_model_animator->GetPlayingAnimation() != name)
        m_model_animator->Play(name);
    m_model_animator->SetEnabled(true);
}

std::string NpcCtl::GetAnimationPrefix(int32_t direction) const {
    const std::string clip = std::to_string(std::abs(direction));
    switch (m_state) {
        case WalkState::Idle:
            return std::string(IDLE_ANIM_NAME) + "_" + clip;
        case WalkState::Walk:
            return std::string(WALK_ANIM_NAME) + "_" + clip;
        default:
            return "idle_0";
    }
}

}  // namespace kavo
