#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

/// The presentation side of a fight scene: it loads the level and hands the logic the level's block and height
/// data. The completion runs once, when the level is in.
class CViewScene : public CViewObject {
public:
    using Loaded = std::function<void()>;

    virtual void LoadScene(int32_t sceneId, std::vector<int32_t> occupations, std::vector<int32_t> monsterIds,
                           Loaded loaded);
    /// The level is in: runs the completion, which is gone before it runs.
    void OnLoaded();

    int32_t m_sceneId = 0;
    std::vector<int32_t> m_occupations;
    std::vector<int32_t> m_monsterIds;
    std::optional<Bytes> m_staticBlockData;
    std::optional<Bytes> m_heightData;

private:
    Loaded m_loaded;
};

}  // namespace kavo
