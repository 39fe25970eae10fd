/*
 * Registers the window components with the class registry, and QZViewDoc and SortLayerOrderSetting
 * with the script module as well. RegisterWindowComponents is the entry, and calls the helpers for
 * documents and sorting before it lists the rest. The quoted names are separate from the C++
 * members, so renaming a member leaves its registered name as it was.
 */
#include "core/util/reset_sorting_order.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"
#include "platform/widgets/widget.h"
#include "ui/facade/bindings.h"
#include "ui/facade/components/canvas_parts.h"
#include "ui/facade/components/docs.h"
#include "ui/facade/components/restore_gray_color.h"
#include "ui/facade/components/sorting.h"
#include "ui/facade/components/ui_follow_target.h"
#include "ui/facade/components/ui_sprite_define.h"

namespace kavo {
namespace {

using engine::Component;
using engine::RegisterClass;

void RegisterDocs(script::Module& lua) {
    RegisterClass<QZDynDoc>("QZDynDoc").Field("m_doc", &QZDynDoc::m_doc).Field("m_id", &QZDynDoc::m_id);
    RegisterClass<QZDynDocEditor>("QZDynDocEditor")
        .Field("m_doc", &QZDynDocEditor::m_doc)
        .Field("m_id", &QZDynDocEditor::m_id);
    // The registry gets just the m_doc field, while scripts also get the methods.
    RegisterClass<QZViewDoc>("QZViewDoc").Field("m_doc", &QZViewDoc::m_doc);
    lua.Class<QZViewDoc, Component>("QZViewDoc")
        .Field("m_doc", &QZViewDoc::m_doc)
        .Method("Init", &QZViewDoc::Init)
        .Method("GetIdList", &QZViewDoc::GetIdList)
        .Method("SetTexts", &QZViewDoc::SetTexts);
}

void RegisterSorting(script::Module& lua) {
    RegisterClass<SortLayerOrder>("SortLayerOrder")
        .Field("layer", &SortLayerOrder::layer)
        .Field("order", &SortLayerOrder::order);
    RegisterClass<ResetSortingOrder>("ResetSortingOrder").Field("m_sortorder", &ResetSortingOrder::m_sortorder);
    // UpdateOffset is registered beside the fields, with the class registry and not with the
    // script module.
    RegisterClass<WidgetOffsetOrder>("WidgetOffsetOrder")
        .Field("offset", &WidgetOffsetOrder::offset)
        .Field("widgets", &WidgetOffsetOrder::widgets)
        .Method("UpdateOffset", &WidgetOffsetOrder::UpdateOffset);
    RegisterClass<RenderQueue>("RenderQueue").Field("num", &RenderQueue::num);
    // Offered in two ways: the field reaches m_depthType directly, while the property reads
    // through depthType and writes through SetDepthType.
    RegisterClass<QZImgDepth>("QZImgDepth")
        .Field("m_depthType", &QZImgDepth::m_depthType)
        .Property("depthType", &QZImgDepth::depthType, &QZImgDepth::SetDepthType);

    // The generic parameter accepts the builder of either side, so one list serves both, and a
    // field added here reaches the registry and the scripts alike.
    const auto add_setting_fields = [](auto builder) {
        builder.Field("IsAbsolute", &SortLayerOrderSetting::IsAbsolute)
            .Field("Layer", &SortLayerOrderSetting::Layer)
            .Field("Order", &SortLayerOrderSetting::Order);
    };
    add_setting_fields(RegisterClass<SortLayerOrderSetting>("SortLayerOrderSetting"));
    add_setting_fields(lua.Class<SortLayerOrderSetting, Component>("SortLayerOrderSetting"));
}

}  // namespace

void RegisterWindowComponents(script::Module& lua) {
    RegisterDocs(lua);
    RegisterSorting(lua);
    // This class and the next are registered by name alone, without fields.
    RegisterClass<RestoreGrayColor>("RestoreGrayColor");
    RegisterClass<UISpriteDefine>("UISpriteDefine");
    RegisterClass<UIFollowTarget>("UIFollowTarget")
        .Field("target", &UIFollowTarget::target)
        .Field("gameCamera", &UIFollowTarget::gameCamera)
        .Field("uiCamera", &UIFollowTarget::uiCamera)
        .Field("uiPlaneDistanceFromCamera", &UIFollowTarget::uiPlaneDistanceFromCamera)
        .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible);
    // Names its base class and lists just the added fields. The static s_rich_text_width is not
    // among them: code sets it, and while it is null the width follower keeps its size.
    RegisterClass<UIContentSizeFitter, canvas::ContentSizeFitter>("UIContentSizeFitter")
        .Field("m_synHeightRect", &UIContentSizeFitter::m_synHeightRect)
        .Field("m_synWidthRect", &UIContentSizeFitter::m_synWidthRect)
        .Field("m_extraHight", &UIContentSizeFitter::m_extraHight)
        .Field("m_staticWigth", &UIContentSizeFitter::m_staticWigth);
    RegisterClass<UGUIGradient>("UGUIGradient")
        .Field("topColor", &UGUIGradient::topColor)
        .Field("bottomColor", &UGUIGradient::bottomColor);
}

}  // namespace kavo
