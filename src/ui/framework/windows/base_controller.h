#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/value.h"

namespace kavo {

/// Runs a window's actions, each between a begin and an end message. An action "action_x" gathers what is to be shown
/// in its view table and calls `RenderView`, which hands that table to "view_x" on the same node.
class BaseController : public engine::Component {
public:
    /// The key under which an action's parameters name their action.
    static constexpr std::string_view ACTION_SYSTEM = "controller_current_action";

    /// What the bus starts, with "action" and optionally "param".
    Routine action_execute(Params execute);

    void RenderView(const Params& param) { Render(param, "view", "RenderView"); }
    void PreRenderView(const Params& param) { Render(param, "preview", "PreRenderView"); }

    /// These edit the view table of the action that `param` belongs to, which is emptied at each start of it.
    void AddParam(const Params& param, std::string_view key, Value value);
    void AddParam(std::string_view action, std::string_view key, Value value);
    void SetParam(const Params& param);
    void ClearParam(const Params& param);

private:
    void Render(const Params& param, std::string_view prefix, std::string_view caller);

    OrderedMap<std::string, Params> m_action_params;
};

class BaseView : public engine::Component {
public:
    void AddParam(std::string_view key, Value value) { m_param.Set(key, std::move(value)); }
    void ClearParam() { m_param.Clear(); }
    void SetParam(Params param) { m_param = std::move(param); }

protected:
    Params m_param = Params::New();
};

}  // namespace kavo
