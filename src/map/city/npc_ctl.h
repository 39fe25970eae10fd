/*
 * Keeps the walking state of one soldier between frames. NpcMgr adds the component to a node and
 * calls WalkToTarget once with the path and its settings; later wanders arrive through Restart,
 * which changes the path but keeps speed, idle time and flags.
 */
#pragma once

#include "base/enum_names.h"
#include "map/city/npc_mgr.h"
#include "platform/engine/component.h"
#include "platform/tween/tween.h"

namespace kavo {

class QZSpriteAnimation;

KAVO_ENUM(WalkState, Edit = 0, Idle = 1, Walk = 2, Fly = 3, Sleep = 4, Special = 5, Click = 6, None = 99);
KAVO_ENUM(HumanNpcState, Edit = 0, Idle = 1, Walk = 2, Special1 = 3, Special2 = 4, Click = 5, None = 99);

/// Moves one soldier of the home city along the cells its manager found: a directed march ends in a fade-out, a
/// wander in a pause and a request for the next wander.
class NpcCtl final : public engine::Component {
public:
    static constexpr const char* WALK_ANIM_NAME = "walk";
    static constexpr const char* IDLE_ANIM_NAME = "idle";
    static constexpr const char* SIGN_ANIM_NAME = "Sign";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDefaultSpeed = 0.5f;

    void WalkToTarget(std::optional<NpcPath> path, float speed, bool restart, bool ignore_diagonal, float idle_time);
    void Restart(std::optional<NpcPath> path);
    void MoveToNext();
    NpcCell GetNextWalkPoint();
    void CheckDirection(Vector3 look_target);
    void SetAnimation(int32_t tran_direction);
    std::string GetAnimationPrefix(int32_t direction) const;

    void OnStart() override;
    void OnUpdate() override;

    NpcCell m_begin_grid;
    // The cell of the latest step, null until the first one. The next wander is asked for from
    // here.
    NpcCell m_last_grid;
    float m_speed = kDefaultSpeed;
    NpcPath m_path;
    NpcPath m_gzimo_path;
    // The component itself sets only Walk and Idle; with another value GetAnimationPrefix falls
    // back to one fixed clip.
    WalkState m_state = WalkState::Idle;
    float m_walk_move_end_time = 0;
    float m_idle_end_time = 0;
    float m_idle_time = 1;
    tween::Tween m_moving_tweener;
    int32_t m_tran_direction = 0;
    bool m_need_restart = false;
    bool m_ignore_diagonal = false;
    Ref<QZSpriteAnimation> m_model_animator;
    Ref<Node> pos_root;
    // Set by Restart after a short path and cleared by NpcMgr::NpcRestart once it has a new start
    // cell.
    bool needChangeStartPoint = false;
    Vector3 ori_pos{0};

private:
    void StorePath(std::optional<NpcPath> path);
    void FaceRoot(int32_t code);
    void FadeOut();
};

}  // namespace kavo
