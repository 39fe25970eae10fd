#pragma once

#include "platform/engine/component.h"
#include "ui/controls/actions/motion.h"

namespace kavo::QZTweenExtend {

/// Plays one action on its node, on scaled time. All three functions accept a missing node.
class Tween final : public engine::Component {
public:
    /// Replaces whatever runs on the node; the tag is only a label.
    static void Run(Ref<Node> node, MotionPtr action, std::string_view tag = {});
    static void Stop(Ref<Node> node);
    static bool IsRunning(Ref<Node> node, std::string_view tag = {});

    void OnUpdate() override;

private:
    void Drop();

    MotionPtr m_currentAction;
    std::string m_tag;
};

}  // namespace kavo::QZTweenExtend
