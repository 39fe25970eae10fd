#pragma once

#include "base/enum_names.h"
#include "platform/widgets/input_field.h"
#include "ui/controls/input/native_field.h"

namespace kavo {

/// Opens a native text field over the widget input field of its node, hides that while the player types, and copies
/// the text back.
class NativeEditBox final : public widgets::NativeEditor, public NativeField {
public:
    KAVO_MEMBER_ENUM(RETURNKEY_TYPE, UIReturnKeyDefault, UIReturnKeyGo, UIReturnKeyGoogle, UIReturnKeyJoin,
                     UIReturnKeyNext, UIReturnKeyRoute, UIReturnKeySearch, UIReturnKeySend, UIReturnKeyYahoo,
                     UIReturnKeyDone);

    /// Takes a fifth of a second, during which no other field opens. Raises when the node has no input field.
    void StartNative() override;
    static bool IsHandling() { return isHandling; }

    void SetTextNative(std::string newText) override { SendText(newText); }
    /// Moves the native field over that node.
    void SetRectNative(Ref<Node> rectTrans) const;
    /// In pixels from the top left. A node with only a layout container gets a widget of its size.
    static Rect GetScreenRectFromRectTransform(Ref<Node> transform);

    float GetKeyBoardHeight() const;
    bool IsKeyBoardChanged() const { return bKeyBoardChanged; }
    void SetKeyBoardChanged(bool changed) { bKeyBoardChanged = changed; }
    /// The callback hears whether the keyboard is shown, and its height.
    void SetKeyBoardShowDelegate(Delegate<void(bool, int32_t)> showKeyBoard) const;
    void SetClickDoneEvent(Action onClickDone) { eventDelegate = std::move(onClickDone); }

    void OnEnable() override;
    void OnDisable() override { isHandling = false; }
    void OnPause(bool paused) override;
    void OnDestroy() override;

    bool withClearButton = false;
    RETURNKEY_TYPE returnKeyType = RETURNKEY_TYPE::UIReturnKeyDefault;
    /// The node that the native field covers; by default the label's.
    Ref<Node> widget_trans;
    /// Runs on the keyboard's done key.
    Action eventDelegate;

private:
    void PrepareNativeEdit();
    void CreateNativeEdit();
    Routine Open();
    void OnPluginMessage(const Params& message);
    Routine onTextChange(std::string newText);
    void onTextEditEnd(const std::string& newText);
    Routine Close();
    void SetColliderEnabled(bool enabled) const;
    void RestoreInputField() const;

    static inline bool isHandling = false;

    Ref<widgets::InputField> m_input;
    Ref<widgets::Label> m_label;
    bool bKeyBoardChanged = false;
};

}  // namespace kavo
