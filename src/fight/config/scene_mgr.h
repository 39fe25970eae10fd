#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The fight mode's stages.
namespace kavo::SceneMgr {

/// The asset paths that a stage needs with these heroes. The client has no stage tables yet, so it knows of none.
inline std::vector<std::string> GetDownloadAssetListBySceneId(int32_t /*scene_id*/,
                                                              const std::vector<int32_t>& /*hero_ids*/) {
    return {};
}

}  // namespace kavo::SceneMgr
