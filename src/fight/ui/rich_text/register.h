#pragma once

namespace kavo::KavoGame {

/// The rich text's components, for templates.
void RegisterRichText();

}  // namespace kavo::KavoGame
