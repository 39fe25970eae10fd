#pragma once

#include "platform/canvas/input_field.h"
#include "ui/controls/input/native_field.h"

namespace kavo {

/// Replaces the canvas input field of its node with a native text field, from its start to its end.
class MyNativeEditBox final : public engine::Component, public NativeField {
public:
    void SetTextNative(const std::string& newText) const { SendText(newText); }
    void SetRectNative(Ref<canvas::RectTransform> rectTrans) const;
    /// In pixels from the top left.
    static Rect GetScreenRectFromRectTransform(Ref<canvas::RectTransform> rectTrans);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override { ShowIfCreated(true); }
    void OnDisable() override { ShowIfCreated(false); }
    void OnDestroy() override { Unregister(); }

private:
    void PrepareNativeEdit();
    void OnPluginMessage(const Params& message);
    void ShowIfCreated(bool visible) const;

    Ref<canvas::InputField> m_input;
};

}  // namespace kavo
