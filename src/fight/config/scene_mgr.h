#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight mode's stages and their loading.
class SceneMgr final : public ServerSingleton<SceneMgr> {
public:
    /// The asset paths that a stage needs with these heroes. The client has no stage tables yet, so it knows of none.
    static std::vector<std::string> GetDownloadAssetListBySceneId(int32_t /*scene_id*/,
                                                                  const std::vector<int32_t>& /*hero_ids*/) {
        return {};
    }
};

}  // namespace kavo
