#pragma once

#include <string_view>

#include "resources/facade/res_mgr.h"
#include "resources/pools/instances.h"

/// Which pools there are, and the removal checks and handlers that some of them have.
namespace kavo::ResMgr {

/// Empty pools, sized for the device; `resource_level` must be set.
Pools MakePools();

/// Always true.
bool CheckSpriteCanRemove(std::string_view path, const Instances& instances);
/// False while an instance is active and not parked at `hide_pos`.
bool CheckPoolTransCanRemove(std::string_view path, const Instances& instances);
/// False while an instance is not parked, active or not.
bool CheckMapPoolTransCanRemove(std::string_view path, const Instances& instances);
/// False while a node that shows the icon is active.
bool CheckIconCanRemove(std::string_view icon_name, const Instances& instances);

/// Leaves the nodes alone: they only show the icon.
void RemoveIcon(std::string_view icon_name, const Instances& instances);
/// These destroy the instances and release the sprite atlases that go with the template.
void RemoveCityCommander(std::string_view path, const Instances& instances);
void RemoveCommander(std::string_view path, const Instances& instances);
void RemoveHero(std::string_view path, const Instances& instances);

}  // namespace kavo::ResMgr
