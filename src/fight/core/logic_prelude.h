#pragma once

#include <cstdint>

#include "base/logic/vector2d.h"
#include "fight/sync/fsp_manager.h"

/// What the fight's rules in namespace kavo name without qualification: the fixed-point types and operations, and
/// the length of one logic frame. Included by their .cpp files only, so that no header spreads the names.
namespace kavo {

using KavoGame::Fixed;
using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

/// One logic frame, in milliseconds.
inline constexpr int32_t kFrameMs = KavoGame::EGameFSP::clientFrameMsTime;

}  // namespace kavo
