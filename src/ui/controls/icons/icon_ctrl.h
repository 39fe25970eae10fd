#pragma once

#include <optional>
#include <string>

#include "ui/controls/icons/qz_icon.h"

namespace kavo {

/// The native windows' icon loader, with a cache of its own that spares the textures of active nodes.
namespace IconCtrl {

/// Releases every cached texture.
void UnInit();
inline void Init() {
    UnInit();
}

/// Puts the icon on the node's texture widget, which replaces a sprite widget. False while there is no texture; an
/// icon that is still to be downloaded shows when it arrives, unless a later load that is no default comes first.
bool LoadIcon(Ref<Node> obj, const std::string& sp_name, bool is_default);

/// The built-in texture of that name.
Ref<engine::Texture> LoadTexture(const std::string& sp_name);

}  // namespace IconCtrl

/// Waits for an icon's bundle, shows the icon and removes itself.
class DynamicLoadIcon final : public engine::Component {
public:
    static inline const std::string m_pkg_name = "dyn_resource_icon";

    void SetIcon(std::string icon_name);
    void StopSetIcon();
    void DelayLoadIcon();
    /// Keeps the widget's look for the icon, and draws it as a placeholder meanwhile.
    void CacheTexInfo();

    /// How the icon is sized; the first that is set counts.
    void SetIconLimitSize(float size) { m_icon_size = size; }
    void SetIconRelativeSize(float size) { m_icon_relative_size = size; }
    void SetPixelPerfect() { m_pixel_perfect = true; }

private:
    static constexpr float kNoSize = -1;

    void CheckLoadIcon();
    void RestoreLook();

    std::string m_icon_name;
    float m_icon_size = kNoSize;
    float m_icon_relative_size = kNoSize;
    bool m_pixel_perfect = false;
    std::optional<WidgetLook> m_look;
};

}  // namespace kavo
