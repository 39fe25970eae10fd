#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/fwd.h"
#include "ui/facade/wrappers/trans_container.h"
#include "ui/framework/windows/base_controller.h"
#include "ui/framework/windows/ui_camera_maneger.h"

namespace kavo {

/// The controller `<Name>Ctl` on the root of the native window "<Name>_uiwindow". The base actions to open and close
/// do not render; an override does.
class WindowBaseCtl : public BaseController {
public:
    virtual Routine action_init(Params param);
    virtual Routine action_uninit(Params param);
    virtual Routine action_open(Params param);
    virtual Routine action_close(Params param);
    void action_refresh_adv_window(Params param);

    /// For the actions that only render, and for those that do nothing.
    void JustRender(Params param) { RenderView(param); }
    void Ignore() {}

protected:
    /// The key of one of this window's own actions.
    std::string OwnKey(std::string_view action) const;

    std::string m_cur_plugin;
};

/// The view `<Name>View` beside the controller. It holds a camera slot while it is enabled.
class WindowBaseView : public BaseView {
public:
    virtual void view_init(Params) {}
    virtual void view_uninit(Params) {}
    virtual Routine view_open(Params view_table);
    virtual Routine view_close(Params view_table);
    void view_gem_btn();
    void view_set_adv_info() {}
    void view_refresh_adv_window(Params view_table);

    /// 0 places the window above the others that ask for 0; anything else is its camera's depth.
    int32_t window_depth() const { return m_window_depth; }
    void SetWindowDepth(int32_t depth);
    void SetCamera(bool consider_active);
    /// As counted when the window was last hidden.
    int32_t TotalNodeCount() const { return m_total_node; }

    /// Aids for converting old templates.
    static Ref<engine::Texture> LoadTexture(std::string_view sprite_name);
    void AddSlide();
    void TransformSPToTex();
    void SetTexture();

    void OnCreate() override { m_ui_container.Init(GetNode()); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    Ref<engine::Camera> WindowCamera() const;
    /// Sets the label at `path` below the window, unless the text is empty or there is no such node.
    void SetSelfText(const std::string& text, std::string_view path) const;
    /// Plays the window's own tween player, which hides it at the end of a backward play. False when it has none.
    bool PlayWindowTween(bool forward) const;

    TransContainer m_ui_container;

private:
    void ReturnCamera(bool consider_active);
    void DecorateBackgrounds();

    CameraSlot m_camera_obj;
    int32_t m_window_depth = 0;
    int32_t m_total_node = 0;
};

}  // namespace kavo
