#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/script/state.h"

namespace kavo::script {

/// Gives the scripts their frames: calls the globals `Update(delta, unscaled_delta)`, `LateUpdate()` and
/// `FixedUpdate(step)`, each when it is defined.
class Looper final : public engine::Component {
public:
    void SetState(std::weak_ptr<State> state) { m_state = std::move(state); }

    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Function Global(std::string_view name) const;

    std::weak_ptr<State> m_state;
};

}  // namespace kavo::script
