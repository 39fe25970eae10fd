#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"
#include "platform/widgets/image.h"
#include "resources/loading/callbacks.h"

namespace kavo {

namespace IconUtil {

inline const std::string m_default_icon = "1000-1";

/// Shows the icon, and the default one (`m_default_icon` when none is named) for as long as it is not there.
void LoadIcon(Ref<Node> obj, const std::string& icon_name, const TextureCallback& call_back = {}, bool is_syn = false,
              const std::string& default_icon_name = {});

inline std::string GetDefaultName(std::string_view /*icon_name*/) {
    return m_default_icon;
}

}  // namespace IconUtil

/// How a texture widget draws, kept while it shows something else.
struct WidgetLook {
    static WidgetLook Of(const widgets::BasicSprite& widget);
    void ApplyTo(widgets::BasicSprite& widget) const;

    Vector4 m_border{0};
    widgets::DrawType m_type = widgets::DrawType::Simple;
};

/// Shows an icon, by name, on its node's texture widget. Large icons are unloaded while it is disabled.
class QZIcon final : public engine::Component {
public:
    using WidgetCallback = Delegate<void(Ref<widgets::Widget>)>;

    /// An empty name changes nothing. With `is_editor` the name is only stored.
    void SetIconName(const std::string& icon_name, bool is_static, bool is_editor = false);
    void CleanIcon();
    /// Runs once the wanted texture is on the widget.
    void SetLoadedCallback(WidgetCallback callback);
    /// Fits the icon into a box, keeping its proportions.
    void SetLoadMergeSize(bool need_merge, int32_t width, int32_t height);
    void SetDefaultIconName(std::string name) { m_default_icon_name = std::move(name); }
    /// A background is enlarged, once, until it covers the screen's width.
    void SetIsBg(bool is_bg);

    void OnEnable() override;
    void OnDisable() override { UnInit(); }

    /// The icon that the node should show now. A texture that arrives for another name is dropped.
    std::string m_icon_name;
    std::string m_default_icon_name;
    /// Loads again at every enabling.
    bool m_is_static = true;
    bool m_need_merge = false;
    int32_t m_limit_width = 0;
    int32_t m_limit_height = 0;
    bool m_is_bg = false;

private:
    void InitTexRef();
    void ClearTexture();
    void UnInit();
    void Load();
    void OnLoaded(Ref<engine::Texture>);
    void Merge(Ref<widgets::Widget> widget);
    Routine WaitLoaded();

    WidgetCallback LoadedCallback;
    WidgetLook m_look;
    bool m_has_init = false;
    bool bg_has_init = false;
    bool is_syn = false;
};

}  // namespace kavo
