#pragma once

#include "core/json/json_object.h"
#include "ui/framework/windows/window_base.h"

namespace kavo {

class QZScrollView;

namespace DocmData {
/// The built-in privacy document of the configured language, or else the English one.
JSONObject GetUserPrivacyJson();
}  // namespace DocmData

/// The privacy notice, whose one button agrees to it and runs the opener's "m_ok_callback".
class PrivacyAskCtl final : public WindowBaseCtl {
public:
    Routine action_open(Params param) override;
    Routine action_close(Params param) override;
    void action_agree_tracking_btn();

private:
    Action _okCallback;
};

/// The text scrolls under a camera of its own, just above the window's.
class PrivacyAskView final : public WindowBaseView {
public:
    void view_init(Params view_table) override;
    Routine view_open(Params view_table) override;
    Routine view_close(Params view_table) override;

    /// A text of `_privacyJson`; empty without one.
    std::string GetUserPrivacyString(int32_t key) const;

    JSONObject _privacyJson;

private:
    Ref<engine::Camera> ScrollCamera() const;
    void SetCameraActive(bool value);
    void SetCameraDepth();

    Ref<QZScrollView> _scrollView;
    Ref<Node> _cameraTrans;
    Ref<widgets::EventCamera> _uiCamera;
};

}  // namespace kavo
