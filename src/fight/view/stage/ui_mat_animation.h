#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace kavo::canvas {
class RawImage;
}
namespace kavo::engine {
class Material;
}

namespace kavo::KavoGame {

/// Plays a sprite sheet on the raw image of its node through a material: one row, and as many columns as the number
/// after the last "@" of the texture's name.
class UIMatAnimation final : public engine::Component {
public:
    /// The node's, added when it has none; null for no node.
    static Ref<UIMatAnimation> Get(const Ref<Node>& item);

    /// The raw image of the own node, found the first time.
    Ref<canvas::RawImage> GetImage();
    void SetAnimTexture(std::string_view textureName);
    /// Another material already on the image is kept, and logged.
    void EnableAnim(bool enable);

    /// At least 1.
    static int32_t ColumnCount(std::string_view textureName);

    Ref<canvas::RawImage> m_rawImage;
    Ref<engine::Material> m_mat;

private:
    bool m_imageLooked = false;
};

/// A buff icon of a head bar.
struct UIHeadBuff {
    int32_t buffId = 0;
    int32_t icon = 0;
    float maxTime = 0;
    float curTime = 0;
    float pct = 0;
};

}  // namespace kavo::KavoGame
