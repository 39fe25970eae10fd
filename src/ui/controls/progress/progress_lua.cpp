/*
 * Progress bar components are entered in the engine's class registry with their listed fields, and
 * three of them also in the script module with their callable members. The offset bar, the
 * threshold bar with a thumb and the two animated components are in the registry alone. The two
 * sets of lists are independent, so a member needed on both sides has to be named in both.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "platform/widgets/slider.h"
#include "ui/controls/bindings.h"
#include "ui/controls/progress/marked_progress.h"
#include "ui/controls/progress/progress_animation.h"
#include "ui/controls/progress/qz_percent.h"
#include "ui/controls/progress/qz_progress.h"

namespace kavo {

void RegisterProgressBars(script::Module& lua) {
    engine::RegisterClass<QZProgress>("QZProgress");
    // Scripts get no access to this list as a field; they pass thresholds through UpdateView
    // instead.
    engine::RegisterClass<QZProgressStepBar>("QZProgressStepBar")
        .Field("m_value_list", &QZProgressStepBar::m_value_list);
    engine::RegisterClass<QZPercent>("QZPercent")
        .Field("m_select_index", &QZPercent::m_select_index)
        .Field("m_chance_list", &QZPercent::m_chance_list)
        .Field("m_count", &QZPercent::m_count)
        .Field("m_editor_count", &QZPercent::m_editor_count)
        .Field("m_editor_chance_list", &QZPercent::m_editor_chance_list)
        .Field("m_editor_select_index", &QZPercent::m_editor_select_index);
    engine::RegisterClass<MyOffsetProgress>("MyOffsetProgress").Field("offset", &MyOffsetProgress::offset);
    engine::RegisterClass<MyProgress>("MyProgress");
    engine::RegisterClass<ProgressAnimation>("ProgressAnimation").Field("m_slider", &ProgressAnimation::m_slider);
    engine::RegisterClass<AnimatedFillAmount>("AnimatedFillAmount")
        .Field("fillAmount", &AnimatedFillAmount::fillAmount);

    lua.Class<QZProgress, engine::Component>("QZProgress").Method("UpdateView", &QZProgress::UpdateView);
    lua.Class<QZProgressStepBar, engine::Component>("QZProgressStepBar")
        .Method("UpdateView", &QZProgressStepBar::UpdateView);
    // The m_editor_ fields are left out here and stay in the registry alone. Scripts can write the
    // live fields directly or through SetData, and the segments change only when UpdateView runs.
    lua.Class<QZPercent, engine::Component>("QZPercent")
        .Field("m_select_index", &QZPercent::m_select_index)
        .Field("m_chance_list", &QZPercent::m_chance_list)
        .Field("m_count", &QZPercent::m_count)
        .Method("SetData", &QZPercent::SetData)
        .Method("UpdateView", &QZPercent::UpdateView);
}

}  // namespace kavo
