#pragma once

#include "app/register.h"
#include "battle/register.h"
#include "core/register.h"
#include "fight/host/register.h"
#include "map/register.h"
#include "net/register.h"
#include "platform/engine/fwd.h"
#include "resources/register.h"
#include "services/register.h"
#include "ui/controls/register.h"
#include "ui/facade/register.h"
#include "ui/framework/register.h"

/// Each folder of the game registers its components and script bindings in one function, declared in its own
/// register.h and defined in its register.cpp.
namespace kavo {

/// All of them, from the bottom up. `RegisterPlatform` must have run before it.
void RegisterGame(script::Module& lua);

}  // namespace kavo
