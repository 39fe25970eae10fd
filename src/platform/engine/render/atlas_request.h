#pragma once

#include <string_view>

#include "base/delegate.h"
#include "platform/engine/fwd.h"

namespace kavo::engine {

using AtlasAnswer = Delegate<void(Ref<Atlas>)>;

/// Late binding of sprites: asked when a sprite is loaded that names its atlas by a tag. The sprite has no picture
/// until the answer comes, which may be in a later frame.
inline Delegate<void(std::string_view tag, const AtlasAnswer& answer)> g_atlas_requested;

}  // namespace kavo::engine
