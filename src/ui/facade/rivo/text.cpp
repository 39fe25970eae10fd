/*
 * Fills, measures, styles and animates the text of nodes, mostly found from a node and an optional
 * path. Toolkit labels and canvas texts have separate functions, the latter marked UGUI. Strings
 * come in as `std::string` but are counted and cut as UTF-16 units, so an index from a label has
 * to be applied to the converted text. TweenNumber and TweenLongNumber share RollUp, which drives
 * the tween and decides whether its value is still shown. Lasting state sits in the components,
 * apart from one static text generator.
 */
#include "ui/facade/rivo/text.h"

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf16.h"
#include "core/config/config_util.h"
#include "core/util/util_text.h"
#include "platform/canvas/text.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/typewriter.h"
#include "ui/controls/tweens/qz_tween_label.h"
#include "ui/facade/components/docs.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::RIVO {
namespace {

using engine::FontStyle;
using widgets::Label;
using widgets::TextEffect;

constexpr std::string_view kNoLabel = "UILabel component is null";

Ref<Label> LocateLabel(Ref<Node> trans, Path path) {
    return Locate<Label>(trans, path, "Text trans null", "Text lbl null");
}

Ref<Node> LocateForText(const std::vector<std::string>& strs, Ref<Node> trans, Path path) {
    const Ref<Node> node = GetTrans(trans, path);
    // The strings go into the message to help find the caller. For path "a/b" and strings "x" and
    // "y" it ends in ",path:a/b,str:x,y"; without a path that part is dropped.
    if (!node)
        ReportError(
            fmt::format("SetText trans null{}{},str:{}", path ? ",path:" : "", path.value_or(""), Join(strs, ",")));
    return node;
}

/// The bold font has no Chinese characters, and those of the fallback font are made bold by markup.
bool NeedsBoldMarkup(const Label& label) {
    // A label without a dynamic font never gets the markup, whatever the language.
    const auto font = label.DynamicFont();
    return font && font->Name() == "Helvetica Bold" &&
           ConfigUtil::GetIntField(ConfigType::LanguageId) == static_cast<int32_t>(LANGUAGE_TYPE::CHINESE);
}

/// At most that many UTF-16 units, and never half a character.
std::string Head(std::u16string_view text, int32_t length) {
    // A negative length counts as 0. The ellipsis code relies on this: with 2 visible units it
    // asks for 2 - 3 = -1 and gets an empty head.
    text = text.substr(0, static_cast<size_t>(std::max(length, 0)));
    // The mask 0xFC00 picks out 0xD800..0xDBFF, the first half of a surrogate pair. If the cut
    // leaves one at the end, the bool counts as 1 and drops it: two letters and an emoji are 4
    // units, and a cut at 3 gives just the two letters.
    const bool ends_in_pair = !text.empty() && (text.back() & 0xFC00) == 0xD800;
    return FromUtf16(text.substr(0, text.size() - ends_in_pair));
}

// Finds the run between [u] and [/u] that holds `index`. In "a[u]bc[/u]d" index 5 finds the
// opening tag at 1 and the closing one at 6, and gives "bc". Index 7 finds the same pair, but the
// run ends before it, so there is no result. An index within the last three units gives none
// either.
std::optional<std::string> UnderlinedRunAt(std::u16string_view text, size_t index) {
    constexpr std::u16string_view kOpen = u"[u]";
    if (index + kOpen.size() >= text.size())
        return std::nullopt;
    // The backward search sees only the text up to and including `index`, so it misses a tag that
    // starts right there. The first test covers that case, a hit on the opening bracket itself.
    const size_t open = text.substr(index).starts_with(kOpen) ? index : text.substr(0, index + 1).rfind(kOpen);
    if (open == text.npos)
        return std::nullopt;
    const size_t begin = open + kOpen.size();
    const size_t end = text.find(u"[/u]", begin);
    // A closing tag before `index` means that the hit lies behind the run; without a closing tag
    // there is no run at all.
    if (end == text.npos || end < index)
        return std::nullopt;
    return FromUtf16(text.substr(begin, end - begin));
}

/// Empty for a name that is no style.
std::string_view DefaultColorOfStyle(std::string_view name, bool is_label) {
    if (name == "dark")
        return "#555555FF";
    if (name != "gray" && name != "default")
        return {};
    // Windows are authored to "default" leaving labels grey.
    if (is_label)
        return "#b7b7b7FF";
    return name == "gray" ? "#000000FF" : "#FFFFFFFF";
}

// SetTextShadow and SetUILabelOutline8 both write a label's effect through SetEffect, so the later
// call decides: switching the outline off also clears a shadow, and the other way round.
TextEffect Outline8If(bool enable) {
    return enable ? TextEffect::Outline8 : TextEffect::None;
}

template <class T>
tween::Tween RollUp(Ref<Label> label, T from, T to, float duration, tween::Ease ease, Delegate<void(T)> show) {
    // The tween only stores its value here, and the update callback shows it. That lets the
    // callback look at the node first and kill the tween instead of showing a number on a hidden
    // node. Both lambdas share ownership of the sample, which must outlive this call.
    const auto sample = std::make_shared<T>(from);
    const tween::Tween roll = tween::FromTo(from, to, duration, [sample](T value) { *sample = value; });
    return roll.SetEase(ease).SetTarget(label).OnUpdate([=] {
        if (label->GetNode()->ActiveInHierarchy())
            show(*sample);
        else
            roll.Kill();
    });
}

}  // namespace

void SetText(const std::vector<std::string>& strs, Ref<Node> trans, Path path) {
    const Ref<Node> node = LocateForText(strs, trans, path);
    if (!node)
        return;
    // The document is tried first and takes all the strings, so a label on the same node is left
    // alone.
    if (const auto doc = node->GetComponent<QZDynDoc>())
        return doc->SetLocalText(strs);
    const auto label = node->GetComponent<Label>();
    if (!label)
        return ReportError("Text lbl null：" + node->Name());

    // This case has to come first, since both branches below read strs[0]. It is reported, and the
    // label is emptied rather than left with its old text.
    if (strs.empty()) {
        ReportError(fmt::format("doc param null:{}", path.value_or("")));
        label->SetText("");
    } else if (NeedsBoldMarkup(*label)) {
        // The weight comes from the tags here, so the font style goes back to Normal and markup is
        // switched on for them: "abc" is set as "[b]abc[/b]".
        label->SetFontStyle(FontStyle::Normal);
        label->SetText("[b]" + strs[0] + "[/b]");
        label->SetSupportsMarkup(true);
    } else {
        label->SetText(strs[0]);
    }
}

void SetUGUIText(const std::vector<std::string>& strs, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = LocateForText(strs, trans, path))
        node->GetComponent<canvas::Text>()->SetText(At(strs, 0));
}

void SetUGUITextWithEllipsis(std::string_view value, Ref<Node> trans, Path path) {
    constexpr int32_t kRoomForEllipsis = 3;
    // One generator serves all calls, and each Populate replaces the result of the one before. The
    // count must be read before the next call, and calls must not overlap on several threads.
    static canvas::TextGenerator m_text_gen;
    const auto text = Locate<canvas::Text>(trans, path, kSilent);
    if (!text)
        return;
    m_text_gen.Populate(value, text->GenerationSettings(text->GetRectTransform()->Size()));
    const int32_t shown = m_text_gen.VisibleCharacterCount();
    // The visible count is compared with UTF-16 units, not with the bytes of `value`, which are
    // more for non-ASCII text. With 10 units of which 8 fit, the first 5 are kept and the ellipsis
    // follows.
    const std::u16string units = ToUtf16(value);
    text->SetText(shown < CountOf(units) ? Head(units, shown - kRoomForEllipsis) + "…" : std::string(value));
}

std::string GetText(Ref<Node> trans, Path path) {
    const auto label = LocateLabel(trans, path);
    return label ? label->Text() : "";
}

int32_t GetTextFont(Ref<Node> trans, Path path) {
    const auto label = LocateLabel(trans, path);
    return label ? label->FontSize() : -1;
}

int32_t GetTextLength(Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "Text trans null");
    if (!node)
        return 0;
    if (const auto input = node->GetComponent<widgets::InputField>())
        return Utf16Length(input->GetValue());
    const auto label = node->GetComponent<Label>();
    return label ? Utf16Length(label->Text()) : 0;
}

int32_t GetClickCharacterIndex(Vector2 pos, Ref<Node> trans, Path path) {
    const auto label =
        Locate<Label>(trans, path, "GetClickCharacterIndex trans null", "GetClickCharacterIndex lbl null");
    return label ? label->CharacterIndexAt(pos) : -1;
}

// A missing node gives an empty string, whereas a hit outside any underlined run gives no value.
// The hit position is shared state of the event camera, so the answer is for the latest hit at the
// time of the call.
std::optional<std::string> GetUnderLineString(Ref<Node> trans) {
    if (!Reported(trans, "Text trans null"))
        return "";
    const auto label = trans->GetComponent<Label>();
    const int32_t index = label->CharacterIndexAtWorld(widgets::EventCamera::LastHitPosition());
    // The negative case must be caught before the cast: -1 would become the largest size_t, and
    // adding 3 to it wraps round to 2, which can pass the bounds test in UnderlinedRunAt.
    return index < 0 ? std::nullopt : UnderlinedRunAt(ToUtf16(label->ProcessedText()), static_cast<size_t>(index));
}

std::optional<std::string> GetUILabelProcessedText(Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "GetUILabelProcessedText Get trans null"))
        return node->GetComponent<Label>()->ProcessedText();
    return std::nullopt;
}

int32_t CalculateLabelHeight(Ref<Node> trans, Path path) {
    const auto label = RequireTrans(trans, path)->GetComponent<Label>();
    // The text is processed first so that the height is read from its current layout.
    label->ProcessText();
    return label->Height();
}

Vector2 GetUGUITextPreferredSize(Ref<Node> trans, Path path) {
    const Ref<Node> node = GetTrans(trans, path);
    if (!node)
        return Vector2(0);
    const auto text = node->GetComponent<canvas::Text>();
    return {text->PreferredWidth(), text->PreferredHeight()};
}

std::string InsertColorForString(std::string_view color_str, std::string_view str) {
    return fmt::format("{}{}[-]", UiUtil::ColorToString(UiUtil::IntToColor(color_str)), str);
}

// The preset also serves to check the name. "gray:#FF0000FF" has a known name and two parts, so
// its own colour wins; "red:#FF0000FF" has no preset and changes nothing, and neither does a style
// of three parts. A node without a widget is passed over, which lets SetDisplayStyle call this for
// a whole subtree.
void SetStyle(Ref<Node> root, std::string_view style) {
    const auto widget = root->GetComponent<widgets::Widget>();
    const std::vector<std::string> parts = Split(style, ':');
    const std::string_view preset = DefaultColorOfStyle(parts[0], static_cast<bool>(root->GetComponent<Label>()));
    if (widget && !preset.empty() && parts.size() <= 2)
        widget->SetColor(UiUtil::IntToColor(parts.size() == 2 ? parts[1] : preset));
}

void SetDisplayStyle(Ref<Node> root, std::string_view style) {
    // The preset is chosen anew for each node, so "default" turns labels to #b7b7b7FF and other
    // widgets to #FFFFFFFF in one pass.
    for (const Ref<Node> node : root->Subtree())
        SetStyle(node, style);
}

void SetTextBold(bool bold, Ref<Node> trans, Path path) {
    const auto label = Locate<Label>(trans, path, "SetTextBold trans null", kNoLabel);
    if (!label)
        return;
    // Changes the weight and keeps the slant. The comparison relies on Italic and BoldAndItalic
    // standing after Normal and Bold in the enum.
    if (label->GetFontStyle() >= FontStyle::Italic)
        label->SetFontStyle(bold ? FontStyle::BoldAndItalic : FontStyle::Italic);
    else
        label->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
}

void SetTextSpace(int32_t x, int32_t y, Ref<Node> trans, Path path) {
    if (const auto label = LocateLabel(trans, path))
        label->SetSpacing(x, y);
}

void SetTextShadow(bool shadow, Ref<Node> trans, Path path) {
    const std::string no_node = fmt::format("SetTextShadow trans null,path:{}", path.value_or(""));
    if (const auto label = Locate<Label>(trans, path, no_node, "Text lbl null"))
        label->SetEffect(shadow ? TextEffect::Shadow : TextEffect::None);
}

void SetUILabelOutline8(bool enable, Ref<Node> trans, Path path) {
    // Inactive labels are included, so those on a hidden page already have the right effect when
    // it is shown.
    for (const auto label : AllUnder<Label>(GetTrans(trans, path), Search::WithInactive))
        label->SetEffect(Outline8If(enable));
}

void SetUGUITextOutline8Enable(bool enable, Ref<Node> trans, Path path) {
    for (const auto outline : AllUnder<canvas::Outline8>(GetTrans(trans, path), Search::WithInactive))
        outline->SetEnabled(enable);
}

void SetHudTextOutline8Enable(bool enable, Ref<Node> trans, Path path) {
    if (const auto hud = Locate<widgets::HudText>(trans, path, kSilent))
        hud->m_effect = Outline8If(enable);
}

void SetUseEmoji(bool active, Ref<Node> trans, Path path) {
    trans->Find(path.value_or(""))->GetComponent<Label>()->SetUseEmoji(active);
}

void ResetTypeWriterEffect(Ref<Node> trans, Path path) {
    if (const auto typewriter = Locate<widgets::Typewriter>(trans, path, "ResetTypeWriterEffect trans null"))
        typewriter->Restart();
}

void FinishTypeWriterEffect(Ref<Node> trans, Path path) {
    if (const auto typewriter = Locate<widgets::Typewriter>(trans, path, "FinishTypeWriterEffect trans null"))
        typewriter->Finish();
}

std::optional<tween::Tween> TweenLabelColor(std::string_view from_color, std::string_view to_color, float duration,
                                            Ref<Node> trans, Path path) {
    const auto label = Locate<Label>(trans, path, "TweenLabelColor trans null", kNoLabel);
    if (!label)
        return std::nullopt;
    // The tween takes its start from the getter, so the start colour has to be in the label first.
    label->SetColor(UiUtil::IntToColor(from_color));
    return tween::To(label, &Label::GetColor, &Label::SetColor, UiUtil::IntToColor(to_color), duration);
}

std::optional<tween::Tween> TweenLabelEffectColor(Color from_color, Color to_color, float duration, Ref<Node> trans,
                                                  Path path) {
    const auto label = Locate<Label>(trans, path, "TweenLabelEffectColor trans null", kNoLabel);
    if (!label)
        return std::nullopt;
    label->SetEffectColor(from_color);
    return tween::To(label, &Label::EffectColor, &Label::SetEffectColor, to_color, duration);
}

void TweenNumber(Ref<Node> text_trans, float from_num, float to_num, float duration, tween::Ease ease,
                 Delegate<void(float)> set_func) {
    const auto label = Own<Label>(text_trans, "TweenNumber trans is null", kNoLabel);
    if (!label)
        return;
    // The default drops the fraction, so a sample of 12.9 shows as 12.
    if (!set_func)
        set_func = [label](float sample) { label->SetText(std::to_string(Truncate<int64_t>(sample))); };
    RollUp(label, from_num, to_num, duration, ease, set_func);
}

// The count stays in int64_t because a float holds whole numbers exactly only up to 16,777,216;
// the next one, 16,777,217, would already be rounded.
void TweenLongNumber(Ref<Node> text_trans, int64_t from_num, int64_t to_num, float duration, tween::Ease ease,
                     Delegate<void(int64_t)> set_func, Action complete_func) {
    if (const auto label = Own<Label>(text_trans, "TweenLongNumber trans is null", kNoLabel))
        RollUp(label, from_num, to_num, duration, ease, std::move(set_func)).OnComplete(std::move(complete_func));
}

void TweenLabel(Ref<Node> obj, int32_t from_num, int32_t to_num, float scale, float show_time) {
    // The component is added once and reused, so repeated calls do not pile up counters on the
    // node.
    obj->GetOrAddComponent<QZTweenLabel>()->TweenNum(obj, from_num, to_num, scale, show_time);
}

}  // namespace kavo::RIVO
