/*
 * Binds the map helpers to the script module under the names that scripts call them by. Most
 * entries pass straight to a free function of QZMapUtil; the server map's two prefab functions get
 * a namespace of their own. The two component classes are registered with the engine as well as
 * with the scripts.
 */
#include "map/world/map_effects.h"
#include "map/world/qz_map_util.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

// The quoted names are what scripts depend on: a C++ function can be renamed freely as long as its
// string stays. An overload added to a function bound here by its bare name would make its address
// ambiguous.
void RegisterQZMapUtil(script::Module& lua) {
    using namespace QZMapUtil;
    // `bytes` is the second half of GetSampleBytes: that call returns only the sample's number,
    // and the script then reads the data from this property. It can be written too, which replaces
    // the slot without touching the sample lists. UnInitSamples has no entry of its own, but
    // scripts reach it through UnInit.
    lua.Namespace("QZMapUtil")
        .Static("GetMapDataText", &GetMapDataText)
        .Static("GetMapAreaData", &GetMapAreaData)
        .Static("GetVillagePosData", &GetVillagePosData)
        .Static("GetBarrierPosData", &GetBarrierPosData)
        .Static("GetHolyLandPosData", &GetHolyLandPosData)
        .Static("GetProvinceData", &GetProvinceData)
        .Static("GetCavePosData", &GetCavePosData)
        .Static("GetMidAreaData", &GetMidAreaData)
        .Static("GetOutAreaData", &GetOutAreaData)
        .Static("GetMidLandData", &GetMidLandData)
        .Static("GetOutLandData", &GetOutLandData)
        .Static("GetLandData", &GetLandData)
        .Static("GetMapDataByte", &GetMapDataByte)
        .Static("GetExpeditionMidLandData", &GetExpeditionMidLandData)
        .Static("GetExpeditionOutLandData", &GetExpeditionOutLandData)
        .Static("GetMapLandData", &GetMapLandData)
        .Static("InitSamples", &InitSamples)
        .Static("GetSampleBytes", &GetSampleBytes)
        .Static("ReleaseSampleBytes", &ReleaseSampleBytes)
        .StaticProperty("bytes", &SampleBytes, &SetSampleBytes)
        .Static("InitMapUnder", &InitMapUnder)
        .Static("InitServerUnder", &InitServerUnder)
        .Static("UnInit", &UnInit)
        .Static("SetMapSprite", &SetMapSprite)
        .Static("SetMapSpriteWithOutPosition", &SetMapSpriteWithOutPosition)
        .Static("SetServerSprite", &SetServerSprite)
        .Static("SetMapSpriteSize", &SetMapSpriteSize)
        .Static("SetListMapSprite", &SetListMapSprite)
        .Static("SetHiveSp", &SetHiveSp, std::string_view("worldmap_hive_line"))
        .Static("SetListHiveSp", &SetListHiveSp)
        .Static("SetListHiveSpWithNames", &SetListHiveSpWithNames)
        .Static("InitPrefabRoot", &QZMapUtil::InitPrefabRoot)
        .Static("SetActionPrefab", &SetActionPrefab)
        .Static("SetPrefab", &QZMapUtil::SetPrefab)
        .Static("SetWildPrefab", &SetWildPrefab)
        .Static("SetAnimPrefab", &SetAnimPrefab)
        .Static("GetPrefab", &GetPrefab)
        .Static("AddChild", &AddChild)
        .Static("AddWildChild", &AddWildChild)
        .Static("SetMoveFootprint", &SetMoveFootprint)
        .Static("InitMapMarchMaterial", &InitMapMarchMaterial)
        .Static("SetMapMarchMaterial", &SetMapMarchMaterial)
        .Static("ShakeCamera", &ShakeCamera)
        .Static("SetLayerGrass", &SetLayerGrass)
        .Static("SetActionMove", &SetActionMove)
        .Static("SetMonsterStatus", &SetMonsterStatus)
        .Static("CreateSphere", &CreateSphere)
        .Static("IsFogClear", &IsFogClear)
        .Static("GetFogTypeList", &GetFogTypeList)
        .Constant("s_prefab_path", std::string(s_prefab_path));
    // These share their names with two QZMapUtil functions but work on a separate pool, and this
    // SetPrefab takes no ready callback.
    lua.Namespace("QZSvrMapUtil")
        .Static("InitPrefabRoot", &QZSvrMapUtil::InitPrefabRoot)
        .Static("SetPrefab", &QZSvrMapUtil::SetPrefab);

    // The engine registration names the Materials field on the engine's side; the script class
    // below exposes the same member to scripts.
    engine::RegisterClass<MarchMoveFootMaterials>("MarchMoveFootMaterials")
        .Field("Materials", &MarchMoveFootMaterials::Materials);
    // Instance is read through a function, so a script gets the current value at each access
    // rather than the one present at registration. It is given no setter.
    lua.Class<MarchMoveFootMaterials, engine::Component>("MarchMoveFootMaterials")
        .StaticProperty("Instance", [] { return MarchMoveFootMaterials::Instance; })
        .Field("Materials", &MarchMoveFootMaterials::Materials)
        .Method("GetMoveFootMaterial", &MarchMoveFootMaterials::GetMoveFootMaterial);
    // CameraShake has no fields to register, only the two methods that scripts can call.
    engine::RegisterClass<CameraShake>("CameraShake");
    lua.Class<CameraShake, engine::Component>("CameraShake")
        .Method("Shake", &CameraShake::Shake)
        .Method("StopShake", &CameraShake::StopShake);
}

}  // namespace kavo
