#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fight/core/c_map.h"
#include "platform/engine/node.h"

namespace kavo {

class CSlgCreature;

/// The logic map of the troop scene beside the home city. The scripts create it, hand it three nodes of the home
/// city, and use it to convert between home-city local positions, world positions and the battle's logic positions,
/// which are twice the positions local to the battle's axis.
class CSLGMap final : public CMap {
public:
    /// Logic units covered by the zone grid.
    static constexpr int32_t _GRID_X = 400;
    static constexpr int32_t _GRID_Y = 400;
    /// The map's scene and type id.
    static constexpr int32_t kMapId = 101;

    CSLGMap(int32_t sId, int32_t tId);

    /// Starts the troop battles' logic run and files a new troop map, which replaces the one before.
    static std::shared_ptr<CSLGMap> CreateInstance();
    /// Ends the main fight scene; the troop map stays filed.
    static void DestroyInstance();
    /// The current map when it is the troop map; null otherwise.
    static std::shared_ptr<CSLGMap> Current();

    bool IsSlgMap() const override { return true; }
    /// A grid of 40 × 40 zones and a scene view that loads nothing, made once.
    bool CreateScene() override;
    Vector3 ToWorldPos(KavoGame::Vector2d pos) const override;
    /// Troop creatures are also listed, for good.
    bool Enter(const std::shared_ptr<CObject>& object) override;

    void InitByLua(Ref<Node> mainCityAxisParent, Ref<Node> sceneRoot, Ref<Node> battleAxisRoot);
    /// Every troop creature that entered, in entry order; the list never shortens.
    const std::vector<std::shared_ptr<CSlgCreature>>& GetSlgCreatureList() const { return _slgCreatureList; }
    /// A creature without team of monster row 1, facing -x.
    std::shared_ptr<CSlgCreature> CreateSlgCreature(int64_t id, KavoGame::Vector2d pos, int32_t camp);

    KavoGame::Vector2d localPosToVector2d(Vector3 localPos) const;
    /// (0, 0, 0), logged, without the home city's axis.
    Vector3 LocalPosToVec3(Vector3 localPos) const;
    KavoGame::Vector2d WorldPosToVec2d(Vector3 pos) const;
    Vector3 WorldPosToLocalPos(Vector3 worldPos) const;

    const Ref<Node>& SceneRoot() const { return _sceneRoot; }
    const Ref<Node>& MainCityAxisParent() const { return _mainCityAxisParent; }
    const Ref<Node>& BattleAxisRoot() const { return _battleAxisRoot; }

private:
    Ref<Node> _sceneRoot;
    Ref<Node> _mainCityAxisParent;
    Ref<Node> _battleAxisRoot;
    std::vector<std::shared_ptr<CSlgCreature>> _slgCreatureList;
};

}  // namespace kavo
