#pragma once

#include "platform/engine/fwd.h"

/// The widget toolkit's classes, declared for headers that only hold or pass them.
namespace kavo::widgets {

class BasicSprite;
class Button;
class ButtonColor;
class DragCamera;
class DraggableCamera;
class DragScrollView;
class DrawList;
class EmojiProvider;
class EventCamera;
class EventListener;
class HudText;
class InputField;
class Label;
class Panel;
class PlayTween;
class Root;
class ScrollBar;
class ScrollView;
class Slider;
class SpriteWidget;
class TextureWidget;
class Toggle;
class Tweener;
class Widget;

/// Gives templates access to the private fields of the classes that befriend it.
struct TemplateFields;

}  // namespace kavo::widgets
