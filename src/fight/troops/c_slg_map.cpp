#include "fight/troops/c_slg_map.h"

#include "base/logic/fixed_math.h"
#include "fight/core/debuger.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "fight/view/views/c_view_scene.h"

namespace kavo {

using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

CSLGMap::CSLGMap(int32_t sId, int32_t tId) : CMap(sId, tId) {}

std::shared_ptr<CSLGMap> CSLGMap::CreateInstance() {
    GameServerManager::Instance()->StartSLG();
    return CMapMgr::Create<CSLGMap>(kMapId, kMapId);
}

void CSLGMap::DestroyInstance() {
    CMapMgr::Destroy();
}

std::shared_ptr<CSLGMap> CSLGMap::Current() {
    return std::dynamic_pointer_cast<CSLGMap>(CMapMgr::Get());
}

bool CSLGMap::CreateScene() {
    // The troops step with the logic's frames from their scene on, with or without a host.
    InstallTroopLink();
    m_ZoneInfo = {_GRID_X / 10, _GRID_Y / 10, _GRID_X / 10 * (_GRID_Y / 10)};
    // The scripts may hand the map its nodes again: the scene keeps the one view it has, since a second would never
    // be released, and releasing the first would unload whatever level is loaded.
    if (m_MtScene)
        return true;
    // The troop scene is part of the home city, which is there already: its view has nothing to load.
    const std::shared_ptr<CViewSLGScene> scene = CViewObjectMgr::Create<CViewSLGScene>();
    scene->Create(kMapId, nullptr, {}, {});
    m_MtScene = scene;
    return true;
}

Vector3 CSLGMap::ToWorldPos(Vector2d pos) const {
    const Vector3 local(FixedMath::ToFloat(pos.x), 0.0f, FixedMath::ToFloat(pos.y));
    return _battleAxisRoot->TransformPoint(local / 2.0f);
}

bool CSLGMap::Enter(const std::shared_ptr<CObject>& object) {
    // Only a creature that the map took is listed, so the list and the map hold the same creatures.
    if (!CMap::Enter(object))
        return false;
    if (auto creature = std::dynamic_pointer_cast<CSlgCreature>(object))
        _slgCreatureList.push_back(std::move(creature));
    return true;
}

void CSLGMap::InitByLua(Ref<Node> mainCityAxisParent, Ref<Node> sceneRoot, Ref<Node> battleAxisRoot) {
    _mainCityAxisParent = std::move(mainCityAxisParent);
    _sceneRoot = std::move(sceneRoot);
    _battleAxisRoot = std::move(battleAxisRoot);
    CreateScene();
}

std::shared_ptr<CSlgCreature> CSLGMap::CreateSlgCreature(int64_t id, Vector2d pos, int32_t camp) {
    auto creature = std::make_shared<CSlgCreature>(std::weak_ptr<CTeam>(), id, 1, SlgCreatureType::Fighter);
    creature->SetPos(pos);
    creature->SetDir(Vector2d::FromInts(-1, 0), false, false, 0, false);
    Enter(creature);
    creature->SetPropNum(CREATURE_PROPID_REALCAMP, camp);
    return creature;
}

Vector2d CSLGMap::localPosToVector2d(Vector3 localPos) const {
    const Vector3 world = _mainCityAxisParent->TransformPoint(localPos);
    return Vector2d::FromVector3(_battleAxisRoot->InverseTransformPoint(world) * 2.0f);
}

Vector3 CSLGMap::LocalPosToVec3(Vector3 localPos) const {
    if (!_mainCityAxisParent) {
        KavoGame::Debuger::LogError("CSLGMap", "------>>>>_mainCityAxisParent = null!!!!!");
        return Vector3(0);
    }
    return _mainCityAxisParent->TransformPoint(localPos);
}

Vector2d CSLGMap::WorldPosToVec2d(Vector3 pos) const {
    const Vector3 local = _battleAxisRoot->InverseTransformPoint(pos);
    return Vector2d::FromFloats(local.x * 2, local.z * 2);
}

Vector3 CSLGMap::WorldPosToLocalPos(Vector3 worldPos) const {
    return _mainCityAxisParent->InverseTransformPoint(worldPos);
}

}  // namespace kavo
