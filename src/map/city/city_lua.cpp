/*
 * Publishes the city classes in two places: the engine's class registry, which lets scene data
 * name a component and fill its fields, and the script module, which lets scripts read, write and
 * call them. The two are filled separately, so a member listed in one is not thereby visible in
 * the other. RegisterCity is the entry point and runs the four binding functions, one for each
 * group of classes. The quoted strings are the names the outside sees, and renaming a C++ member
 * leaves them as they are.
 */
#include "map/city/main_city_manager.h"
#include "map/city/main_city_people_ctl.h"
#include "map/city/main_city_people_manager.h"
#include "map/city/npc_ctl.h"
#include "map/city/npc_mgr.h"
#include "map/city/people_path_edit_tool.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"

namespace kavo {

namespace {

// Registers both components with the engine by name alone, without fields, so what scripts may
// touch is decided by the script bindings further down.
void BindSoldiers(script::Module& lua) {
    engine::RegisterClass<NpcMgr>("NpcMgr");
    engine::RegisterClass<NpcCtl>("NpcCtl");
    lua.Enum<WalkState>("WalkState");
    lua.Enum<HumanNpcState>("HumanNpcState");
    // A plain value type for scripts: it has no component base and no entry in the engine
    // registry. Scripts obtain one through New and can read its fields but not assign them.
    lua.Class<PathBlockNode>("PathBlockNode")
        .Static("New", &PathBlockNode::New)
        .ReadOnlyField("x", &PathBlockNode::x)
        .ReadOnlyField("y", &PathBlockNode::y)
        .ReadOnlyField("IsWall", &PathBlockNode::IsWall)
        .ReadOnlyField("Pos", &PathBlockNode::Pos)
        .ReadOnlyField("layer", &PathBlockNode::layer);
    // Naming engine::Component as the base ties the script class to the component type. has_init
    // is readable so that scripts can check it, while changing it stays with the C++ side.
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
    // Scripts may tune the speed, the idle time and the start point flag. The state, path and
    // direction are read-only because the walking code owns them.
    lua.Class<NpcCtl, engine::Component>("NpcCtl")
        .Field("m_speed", &NpcCtl::m_speed)
        .Field("m_idle_time", &NpcCtl::m_idle_time)
        .ReadOnlyField("m_state", &NpcCtl::m_state)
        .ReadOnlyField("m_path", &NpcCtl::m_path)
        .ReadOnlyField("m_tran_direction", &NpcCtl::m_tran_direction)
        .Field("needChangeStartPoint", &NpcCtl::needChangeStartPoint)
        .Method("Restart", &NpcCtl::Restart);
}

// Binds the second walker system, which has its own manager and its own walk states, apart from
// the NPC classes above.
void BindPeople(script::Module& lua) {
    using Ctl = MainCityPeopleCtl;
    engine::RegisterClass<MainCityPeopleManager>("MainCityPeopleManager");
    engine::RegisterClass<Ctl>("MainCityPeopleCtl");
    // The class prefix keeps this enum apart from the plain "WalkState" bound in BindSoldiers;
    // without it two different enums would claim one script name.
    lua.Enum<Ctl::WalkState>("MainCityPeopleCtl.WalkState");
    lua.Enum<Ctl::ACTION_DIRECTION>("MainCityPeopleCtl.ACTION_DIRECTION");
    lua.Class<MainCityPeopleManager, engine::Component>("MainCityPeopleManager")
        .StaticField("s_can_cross_train", &MainCityPeopleManager::s_can_cross_train)
        .ReadOnlyField("scene2PeopleNum", &MainCityPeopleManager::scene2PeopleNum);
    // Several script names drop the member prefix, so scripts write speed where C++ has m_speed,
    // while m_state keeps its prefix. modelTrans and navPointList are properties: an assignment
    // from a script runs the setter instead of writing a member directly.
    lua.Class<Ctl, engine::Component>("MainCityPeopleCtl")
        .Property("modelTrans", &Ctl::modelTrans, &Ctl::SetModelTrans)
        .Property("navPointList", &Ctl::navPointList, &Ctl::SetNavPointList)
        .Field("speed", &Ctl::m_speed)
        .Field("walk_time_limit", &Ctl::m_walk_time_limit)
        .Field("stay_time", &Ctl::m_stay_time)
        .Field("stay_time_after_sign_action", &Ctl::m_stay_time_after_sign_action)
        .Field("round", &Ctl::m_round)
        .Field("sign_action_count", &Ctl::m_sign_action_count)
        .ReadOnlyField("m_state", &Ctl::m_state)
        .ReadOnlyField("scene_id", &Ctl::scene_id)
        .Method("ClickAction", &Ctl::ClickAction)
        .Method("Relocate", &Ctl::Relocate)
        .Method("Walk", &Ctl::Walk)
        .Method("Terminate", &Ctl::Terminate);
}

/// The opening sequence's city scene: set up in its scene data, and reached by the sequence through the statics.
void BindCityScene(script::Module& lua) {
    using City = MainCityManager;
    // These names are the keys under which scene data stores the four references, so a changed
    // string would no longer match scenes saved with the old one.
    engine::RegisterClass<City>("MainCityManager")
        .Field("mainCamera", &City::mainCamera)
        .Field("bgBoxColliderTrans", &City::bgBoxColliderTrans)
        .Field("clickBuildingEffect", &City::clickBuildingEffect)
        .Field("buyBuildingEffect", &City::buyBuildingEffect);
    // The methods are registered by name so that data in the scene can call them. The spelling of
    // "TimeAgeOVer" is part of that key and has to stay the same here, in the script binding and
    // in the data.
    engine::RegisterClass<MainCityAnimatorCtl>("MainCityAnimatorCtl")
        .Method("NearToFarOver", &MainCityAnimatorCtl::NearToFarOver)
        .Method("FarToNearOver", &MainCityAnimatorCtl::FarToNearOver)
        .Method("TimeAgeOVer", &MainCityAnimatorCtl::TimeAgeOVer)
        .Method("DestroyAnimator", &MainCityAnimatorCtl::DestroyAnimator);
    engine::RegisterClass<MainSceneAnimationEvent>("MainSceneAnimationEvent")
        .Method("TriggerEvent", &MainSceneAnimationEvent::TriggerEvent);
    // The four fields appear a second time because this list serves scripts and the one above
    // serves scene data. A new field that both need has to be added to both. The statics exist
    // only here, since they act on the shared scene instance and not on a component picked in a
    // scene.
    lua.Class<City, engine::Component>("MainCityManager")
        .Static("Init", &City::Init)
        .Static("LoadMainCity", &City::LoadMainCity)
        .Static("Show", &City::Show)
        .Static("Hide", &City::Hide)
        .Field("mainCamera", &City::mainCamera)
        .Field("bgBoxColliderTrans", &City::bgBoxColliderTrans)
        .Field("clickBuildingEffect", &City::clickBuildingEffect)
        .Field("buyBuildingEffect", &City::buyBuildingEffect);
    lua.Class<MainCityAnimatorCtl, engine::Component>("MainCityAnimatorCtl")
        .Method("NearToFarOver", &MainCityAnimatorCtl::NearToFarOver)
        .Method("FarToNearOver", &MainCityAnimatorCtl::FarToNearOver)
        .Method("TimeAgeOVer", &MainCityAnimatorCtl::TimeAgeOVer)
        .Method("DestroyAnimator", &MainCityAnimatorCtl::DestroyAnimator);
    // SetAnimCallback is offered to scripts alone; scene data has no use for a static that takes a
    // function.
    lua.Class<MainSceneAnimationEvent, engine::Component>("MainSceneAnimationEvent")
        .Method("TriggerEvent", &MainSceneAnimationEvent::TriggerEvent)
        .Static("SetAnimCallback", &MainSceneAnimationEvent::SetAnimCallback);
}

}  // namespace

/// An authoring component set up in its scene; scripts do not drive it.
void BindPathTool(script::Module&) {
    using Tool = MainCityPersonPathEditTool;
    // Only the engine registry gets this class, which is why the module parameter has no name. The
    // function still takes it, so that RegisterCity can call the four binders alike.
    engine::RegisterClass<Tool>("MainCityPersonPathEditTool")
        .Field("point_list_root", &Tool::point_list_root)
        .Field("point_prefab", &Tool::point_prefab)
        .Field("config_root", &Tool::config_root);
}

// The four calls fill separate classes and none reads what another has bound, so their order
// carries no meaning.
void RegisterCity(script::Module& lua) {
    BindSoldiers(lua);
    BindPeople(lua);
    BindPathTool(lua);
    BindCityScene(lua);
}

}  // namespace kavo
