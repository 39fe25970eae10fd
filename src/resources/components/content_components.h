#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"

/// Small components that content places on nodes and that act without any call from code.
namespace kavo {

/// Gives its node's renderer the pooled material of that name.
class LoadMaterial final : public engine::Component {
public:
    void OnCreate() override;

    std::string materialName;
};

/// Drops the children that are too detailed for the device, and then itself: "h" is for high-end devices only, and
/// "m" for all but the low-end ones.
class LeveledAsset final : public engine::Component {
public:
    void OnCreate() override;

private:
    void DropDetail(const char* child_name);
};

/// Describes the map of a scene.
class MapObjDataManager final : public engine::Component {
public:
    std::string MapName;
    int32_t CellCount = 400;
};

}  // namespace kavo
