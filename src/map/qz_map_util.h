#pragma once

/// The world map's shared helpers. The map is not built yet.
namespace kavo::QZMapUtil {

/// Where a restart drops what the map has cached, which so far is nothing.
inline void UnInit() {}

}  // namespace kavo::QZMapUtil
