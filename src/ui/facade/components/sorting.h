#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

/// The components with which a template fixes the order in which its parts are drawn.
namespace kavo {

/// Holds the node's renderer at a sorting layer and order, whatever else sets them.
class SortLayerOrder final : public engine::Component {
public:
    void OnEnable() override;
    void OnLateUpdate() override;

    std::string layer;
    int32_t order = 0;

private:
    Ref<engine::Renderer> render;
};

/// Values for the scripts, which do the sorting themselves.
class SortLayerOrderSetting final : public engine::Component {
public:
    bool IsAbsolute = false;
    int32_t Layer = 0;
    int32_t Order = 0;
};

/// Gives its widgets consecutive depths.
class WidgetOffsetOrder final : public engine::Component {
public:
    void UpdateOffset();

    int32_t offset = 0;
    std::vector<Ref<kavo::widgets::Widget>> widgets;
};

/// Sets the render queue of the renderers at and below its node, once.
class RenderQueue final : public engine::Component {
public:
    void OnStart() override;

    int32_t num = 15;
};

KAVO_ENUM(ImgDepthType, PageMask, BgIcon, AtlasBg, AtlasBasicComponent, AtlasIcon, AtalsMainScene, DynIcon, UpperAtlas,
          UpperIcon, Label);

/// The class of depth that an image was given when its window was authored.
class QZImgDepth final : public engine::Component {
public:
    ImgDepthType depthType() const { return m_depthType; }
    /// Leaves the field untouched when it already holds the class.
    void SetDepthType(ImgDepthType value) {
        if (m_depthType != value)
            m_depthType = value;
    }

    ImgDepthType m_depthType = ImgDepthType::BgIcon;
};

}  // namespace kavo
