#pragma once

#include "platform/canvas/text.h"

namespace kavo::KavoGame {

/// The text graphic of the fight's interface. It shows plain text, and size fitters follow its preferred width.
class UIRichText : public canvas::Text {};

}  // namespace kavo::KavoGame
