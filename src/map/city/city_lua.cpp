#include "map/city/npc_ctl.h"
#include "map/city/npc_mgr.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

namespace {

void BindSoldiers(script::Module& lua) {
    engine::RegisterClass<NpcMgr>("NpcMgr");
    engine::RegisterClass<NpcCtl>("NpcCtl");
    lua.Enum<WalkState>("WalkState");
    lua.Enum<HumanNpcState>("HumanNpcState");
    lua.Class<PathBlockNode>("PathBlockNode")
        .Static("New", &PathBlockNode::New)
        .ReadOnlyField("x", &PathBlockNode::x)
        .ReadOnlyField("y", &PathBlockNode::y)
        .Field("IsWall", &PathBlockNode::IsWall)
        .ReadOnlyField("Pos", &PathBlockNode::Pos)
        .ReadOnlyField("layer", &PathBlockNode::layer);
    lua.Class<NpcMgr, engine::Component>("NpcMgr")
        .Method("AddListener", &NpcMgr::AddListener)
        .Method("RemoveListener", &NpcMgr::RemoveListener)
        .Method("InitBasicGridInfo", &NpcMgr::InitBasicGridInfo)
        .Method("UpdateGridInfo", &NpcMgr::UpdateGridInfo)
        .Method("CreateNpcMoveToTarget", &NpcMgr::CreateNpcMoveToTarget)
        .Method("CreateRandomNpcMoveToTarget", &NpcMgr::CreateRandomNpcMoveToTarget)
        .Method("RemoveNpcCtl", &NpcMgr::RemoveNpcCtl)
        .Method("GenerateWalkPath", &NpcMgr::GenerateWalkPath)
        .Method("GetRandomActivePath", &NpcMgr::GetRandomActivePath)
        .Static("GetNpcAssetName", &NpcMgr::GetNpcAssetName)
        .ReadOnlyField("has_init", &NpcMgr::has_init);
    lua.Class<NpcCtl, engine::Component>("NpcCtl")
        .Field("m_speed", &NpcCtl::m_speed)
        .Field("m_idle_time", &NpcCtl::m_idle_time)
        .ReadOnlyField("m_state", &NpcCtl::m_state)
        .ReadOnlyField("m_path", &NpcCtl::m_path)
        .ReadOnlyField("m_tran_direction", &NpcCtl::m_tran_direction)
        .Field("needChangeStartPoint", &NpcCtl::needChangeStartPoint)
        .Method("Restart", &NpcCtl::Restart);
}

}  // namespace

void RegisterCity(script::Module& lua) {
    BindSoldiers(lua);
}

}  // namespace kavo
