#pragma once

#include "platform/engine/listed.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo::widgets {

/// A check box. In a group it is a radio button: turning it on turns the group's other enabled toggles off, and a
/// click never turns it off.
class Toggle final : public engine::Listed<Toggle>, public PointerHandler {
public:
    bool GetValue() const { return m_value; }
    void SetValue(bool value);

    void OnListedEnable() override;
    void OnClick() override;

    /// 0 for none.
    int32_t m_group = 0;
    /// Shows a change at once instead of fading.
    bool m_instant = false;
    /// The check mark.
    Ref<Widget> m_active_sprite;
    Action m_on_change;

private:
    friend struct TemplateFields;

    void Show(bool instant);

    bool m_value = false;
};

}  // namespace kavo::widgets
