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
class CViewScene : public CViewBase {
public:
    using Loaded = std::function<void()>;

    std::string GetTypeName() const override { return "KavoGame.CViewScene"; }

    /// Records the request; the level is in when `OnLoaded` runs.
    virtual void LoadScene(int32_t sceneId, std::vector<int32_t> occupations, std::vector<int32_t> monsterIds,
                           Loaded loaded);
    /// The level is in: runs the completion, which is gone before it runs.
    void OnLoaded();

    /// Loads the level through the scene manager; its block and height data are kept when it is in.
    virtual void Create(int32_t mapId, Loaded loaded, std::vector<int32_t> roleCsvId, std::vector<int32_t> npcCsvId);
    /// Only the level's resources.
    void CreateRes(int32_t mapId, Loaded loaded, std::vector<int32_t> roleCsvId, std::vector<int32_t> npcCsvId);
    /// Unloads the level.
    void Destroy() override;
    /// Resumes (true) or pauses (false) the level's music; nothing while the logic fast-forwards through loading.
    static void SetBgm(bool bPlay);
    const std::optional<Bytes>& GetStaticData() const { return m_staticBlockData; }
    const std::optional<Bytes>& GetHeightData() const { return m_heightData; }

    int32_t m_sceneId = 0;
    std::vector<int32_t> m_occupations;
    std::vector<int32_t> m_monsterIds;
    std::optional<Bytes> m_staticBlockData;
    std::optional<Bytes> m_heightData;

private:
    Loaded m_loaded;
};

/// The strategy map's scene: nothing to load, so it is ready at once.
class CViewSLGScene final : public CViewScene {
public:
    std::string GetTypeName() const override { return "KavoGame.CViewSLGScene"; }

    void Create(int32_t mapId, Loaded loaded, std::vector<int32_t> roleCsvId, std::vector<int32_t> npcCsvId) override;
};

}  // namespace kavo
