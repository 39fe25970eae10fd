#pragma once

#include <string>

#include "platform/tween/tween.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions over labels and canvas texts. Lengths and indexes count UTF-16 units.
namespace kavo::RIVO {

/// Fills the node's `QZDynDoc` with the strings, or else shows the first in its label.
void SetText(const std::vector<std::string>& strs, Ref<Node> trans, Path path = {});
void SetUGUIText(const std::vector<std::string>& strs, Ref<Node> trans, Path path = {});
void SetUGUITextWithEllipsis(std::string_view value, Ref<Node> trans, Path path = {});
std::string GetText(Ref<Node> trans, Path path = {});
/// The font size, or -1.
int32_t GetTextFont(Ref<Node> trans, Path path = {});
/// Of the input field's value, or else of the label's text.
int32_t GetTextLength(Ref<Node> trans, Path path = {});
int32_t GetClickCharacterIndex(Vector2 pos, Ref<Node> trans, Path path = {});
/// The underlined run under the last touch, without its tags.
std::optional<std::string> GetUnderLineString(Ref<Node> trans);
std::optional<std::string> GetUILabelProcessedText(Ref<Node> trans, Path path = {});
int32_t CalculateLabelHeight(Ref<Node> trans, Path path = {});
Vector2 GetUGUITextPreferredSize(Ref<Node> trans, Path path = {});
/// Wraps the text in colour tags.
std::string InsertColorForString(std::string_view color_str, std::string_view str);

/// `style` is "dark", "gray" or "default", optionally with a colour of its own: "gray:#FF0000FF".
void SetStyle(Ref<Node> root, std::string_view style);
/// The same for the whole subtree.
void SetDisplayStyle(Ref<Node> root, std::string_view style);
void SetTextBold(bool bold, Ref<Node> trans, Path path = {});
void SetTextSpace(int32_t x, int32_t y, Ref<Node> trans, Path path = {});
void SetTextShadow(bool shadow, Ref<Node> trans, Path path = {});
/// These two reach the whole subtree.
void SetUILabelOutline8(bool enable, Ref<Node> trans, Path path = {});
void SetUGUITextOutline8Enable(bool enable, Ref<Node> trans, Path path = {});
void SetHudTextOutline8Enable(bool enable, Ref<Node> trans, Path path = {});
void SetUseEmoji(bool active, Ref<Node> trans, Path path = {});
void ResetTypeWriterEffect(Ref<Node> trans, Path path = {});
void FinishTypeWriterEffect(Ref<Node> trans, Path path = {});

std::optional<tween::Tween> TweenLabelColor(std::string_view from_color, std::string_view to_color, float duration,
                                            Ref<Node> trans, Path path = {});
std::optional<tween::Tween> TweenLabelEffectColor(Color from_color, Color to_color, float duration, Ref<Node> trans,
                                                  Path path = {});
/// Counts in the label, or through `set_func`. A roll-up stops for good when its node is hidden.
void TweenNumber(Ref<Node> text_trans, float from_num, float to_num, float duration, tween::Ease ease,
                 Delegate<void(float)> set_func = {});
/// Counts only through `set_func`.
void TweenLongNumber(Ref<Node> text_trans, int64_t from_num, int64_t to_num, float duration, tween::Ease ease,
                     Delegate<void(int64_t)> set_func = {}, Action complete_func = {});
void TweenLabel(Ref<Node> obj, int32_t from_num, int32_t to_num, float scale, float show_time);

}  // namespace kavo::RIVO
