#pragma once

#include "base/delegate.h"
#include "platform/engine/value.h"

/// The ways in which the loaders answer their callers. Each may be empty.
namespace kavo {

using ObjectCallback = Delegate<void(Ref<engine::Object>)>;
using TemplateCallback = Delegate<void(Ref<Node>)>;
using TextureCallback = Delegate<void(Ref<engine::Texture>)>;
/// Gets the caller's own parameter back, with the new instance.
using PlacedCallback = Delegate<void(Value, Ref<Node>)>;
/// Gets only the caller's own parameter back.
using PreLoadCallback = Delegate<void(Value)>;

}  // namespace kavo
