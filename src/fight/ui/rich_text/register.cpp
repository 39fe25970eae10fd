/*
 * Makes the rich text classes known to the engine's class registry, with the names by which
 * templates set their fields. RegisterRichText has to run before a template that uses these
 * classes is read.
 */
#include "fight/ui/rich_text/register.h"

#include "fight/ui/rich_text/ui_rich_text.h"
#include "fight/ui/rich_text/ui_rich_text_mgr.h"
#include "platform/engine/class_registry.h"

namespace kavo::KavoGame {

/// Templates set the fields themselves: the text is parsed and laid out once, when it starts.
struct RichTextFields {
    // The members are bound directly, so the limits in the setters do not apply: a template can
    // store a font size below 1, which SetFontSize would raise. A negative m_MaxChars is caught
    // again in ParseText.
    static void Register() {
        // Templates have to use these names letter for letter, "lineHeght" included; "m_color"
        // stands for m_TColor.
        engine::RegisterClass<UIRichText, canvas::MeshGraphic>("UIRichText")
            .Field("text", &UIRichText::m_Text)
            .Field("font", &UIRichText::m_Font)
            .Field("fontSize", &UIRichText::m_FontSize)
            .Field("lineHeght", &UIRichText::m_LineHeght)
            .Field("lineSpacing", &UIRichText::m_LineSpacing)
            .Field("offCharX", &UIRichText::m_OffCharX)
            .Field("maxChars", &UIRichText::m_MaxChars)
            .Field("isCustomWidthToNewLine", &UIRichText::m_IsCustomWidthToNewLine)
            .Field("customWidthToNewLine", &UIRichText::m_CustomWidthToNewLine)
            .Field("isNeedOutLine", &UIRichText::m_IsNeedOutLine)
            .Field("outLineColor", &UIRichText::m_OutLineColor)
            .Field("m_color", &UIRichText::m_TColor)
            .Field("isAutoAdaptiveWidthHeight", &UIRichText::m_IsAutoAdaptiveWidthHeight)
            .Field("horizontalOverflow", &UIRichText::m_HorizontalOverflow)
            .Field("verticalOverflow", &UIRichText::m_VerticalOverflow)
            .Field("alignment", &UIRichText::m_Alignment)
            .Field("enableRichText", &UIRichText::m_EnableRichText);
        engine::RegisterClass<UIRichTextRes>("UIRichTextRes");
    }
};

void RegisterRichText() {
    RichTextFields::Register();
}

}  // namespace kavo::KavoGame
