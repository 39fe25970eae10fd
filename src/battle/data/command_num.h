#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo::widgets {
class TweenAlpha;
}

namespace kavo::battle {

class BattleSceneMgr;
class CommandNumMgr;

/// One floating "+N" of command points over a fallen unit: it rises and fades, then goes back to its pool.
class CommandNum : public engine::Component {
public:
    void Init(int32_t command, Ref<Node> target);
    void DoMotion(float move_up, float duration, float fade_delay);

    Ref<CommandNumMgr> m_mgr;
    Ref<Node> m_num_lb;
    Ref<widgets::TweenAlpha> m_tween_alpha;
};

/// The pool of command-point numbers; the first child of its node is their template.
class CommandNumMgr : public engine::Component {
public:
    void OnCreate() override;
    Ref<CommandNum> GetCommandNum();
    void FreeCommandNum(Ref<CommandNum> command_num);
    void Clear();

    Ref<Node> command_num_prefab;
    std::vector<Ref<CommandNum>> m_unused_command_num_list;
};

/// Development buttons of the battle scene that call the controller without the scripts.
class CmdButton : public engine::Component {
public:
    void OnStart() override;
    void OnClick();

    Ref<Node> root;
    Ref<Node> target;
    Ref<BattleSceneMgr> m_mgr;
    Ref<Node> button;
    Ref<Node> troop_type;
    Ref<Node> amount;
};

class SignalToGroundButton : public engine::Component {
public:
    void OnStart() override;
    void OnClick();

    Ref<Node> button;
    Ref<Node> root;
    Ref<Node> signal;
    Ref<BattleSceneMgr> m_mgr;
};

class ReTreatButton : public engine::Component {
public:
    void OnStart() override;
    void OnClick();

    Ref<Node> button;
    Ref<Node> root;
    Ref<BattleSceneMgr> m_mgr;
};

}  // namespace kavo::battle
