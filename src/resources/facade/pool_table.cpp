/*
 * Holds the table of pools and turns it into pool objects, with capacities that depend on the
 * device's memory, texture compression and resource level. Each row also picks the check that
 * decides whether a template may go and the handler that removes it. The checks judge by the
 * instances: one that has left the parking place can hold its template in the pool.
 */
#include "resources/facade/pool_table.h"

#include <algorithm>

#include "base/text.h"
#include "core/config/device.h"
#include "resources/pools/object_pool_pro.h"
#include "resources/pools/pool_keys.h"

namespace kavo::ResMgr {
namespace {

// These name the start value of `m_can_remove`; `SetObjCanRemove` can change it on the living
// pool.
constexpr bool kEvicts = true;
constexpr bool kKeeps = false;
/// Textures come in bursts, so their pools look for victims only every so many insertions.
constexpr int32_t kTextureRate = 10;

// The last three fields have defaults. As the rows are filled in order, one that sets a rate must
// also spell out check and handler, as "UGUITexture" does.
struct PoolRow {
    const char* m_key;
    const char* m_package;
    int32_t m_capacity;
    bool m_can_remove;
    bool (*m_check)(std::string_view, const Instances&) = &ObjectPoolPro::DefaultCheckRemove;
    void (*m_remove)(std::string_view, const Instances&) = &ObjectPoolPro::DefaultRemoveTrans;
    int32_t m_rate = 1;
};

// Only a device with little memory and no texture compression gets 20. With compression, little
// memory alone still gives 50 or 70, depending on the resource level.
int32_t TextureCapacity() {
    if (!QZUtil::TextureSupportCompress() && QZUtil::DeviceLowMemSize())
        return 20;
    return IsLowProfileDevice() ? 50 : 70;
}

std::vector<PoolRow> PoolRows() {
    using namespace pool_key;
    const int32_t textures = TextureCapacity();
    // The capacity of "Soldier", "Hero" and "Commander" alike.
    const int32_t units = QZUtil::DeviceLowMemSize() ? 1 : 5;
    return {
        {kView, "ui", 10, kKeeps},
        {kPrefab, "ui", 60, kEvicts},
        {kEffect, "3dui", 5, kEvicts},
        {kController, "3dui", 5, kKeeps},
        {kCharactor, "ui", 2, kEvicts},
        {kGuideCharacter, "ui", 2, kEvicts},
        {kScene, "ui", 5, kKeeps},
        {kBattleScene, "3dui", 3, kEvicts},
        {kTexture, "dyn_resource_icon", textures, kEvicts, CheckIconCanRemove, RemoveIcon, kTextureRate},
        {kSLGCharactor, "3dui", 10, kEvicts},
        {kAtlas, "atlas", 3, kKeeps},
        {kMusic, "music", 10, kKeeps},
        {kMaterials, "materials", 5, kEvicts},
        {"CharSketch", "3dui", 5, kEvicts},
        {kWalkPeople, "ui", 10, kEvicts},
        {"UGUITexture", "ui", textures, kKeeps, ObjectPoolPro::DefaultCheckRemove, ObjectPoolPro::DefaultRemoveTrans,
         kTextureRate},
        {kMap, "ui", 30, QZUtil::TextureSupportCompress() ? kKeeps : kEvicts, CheckMapPoolTransCanRemove},
        {kMapData, "mapdata", 60, kKeeps},
        {kCityBubble, "ui", 60, kKeeps},
        {kSpriteAtlas, "spriteatlas", 60, kKeeps, CheckSpriteCanRemove},
        {kVideo, "video", 1, kKeeps},
        {"CityBuilding", "ui", 35, kEvicts, CheckPoolTransCanRemove},
        {"CityCommander", "ui", 4, kEvicts, CheckPoolTransCanRemove, RemoveCityCommander},
        {"Soldier", "ui", units, kEvicts, CheckPoolTransCanRemove},
        {"Walker", "ui", 10, kEvicts, CheckPoolTransCanRemove},
        {"Hero", "ui", units, kEvicts, CheckPoolTransCanRemove},
        {"Commander", "ui", units, kEvicts, CheckPoolTransCanRemove},
        {"BattleSkill", "ui", 10, kEvicts, CheckPoolTransCanRemove},
        {"CommonAsset", "ui", 60, kKeeps},
        {"MarchCommonAsset", "ui", 60, kKeeps},
        {"Commander3D", "ui", 20, kEvicts},
        {"RTSBattleEffect", "ui", 10, kEvicts},
    };
}

// A null instance counts as not out, so it does not keep its template from being removed.
bool IsOut(Ref<Node> instance) {
    return instance && !Approximately(instance->Position(), hide_pos);
}

// "ui/commander-12" with the prefix "commander_" gives "commander_12".
std::string CommanderAtlasName(std::string_view path, std::string_view prefix) {
    return ReplaceAll(AfterLast(path, "/"), "commander-", prefix);
}

}  // namespace

Pools MakePools() {
    Pools pools;
    for (const PoolRow& row : PoolRows()) {
        const auto pool =
            std::make_shared<ObjectPoolPro>(row.m_key, row.m_package, row.m_capacity, row.m_can_remove, row.m_rate);
        pool->check_can_remove = row.m_check;
        pool->remove_func = row.m_remove;
        pools.Add(row.m_key, pool);
    }
    return pools;
}

bool CheckSpriteCanRemove(std::string_view, const Instances&) {
    return true;
}

// Both conditions must hold for the same instance: one that is active but parked, or moved but
// inactive, does not block. With no instances the template can go.
bool CheckPoolTransCanRemove(std::string_view, const Instances& instances) {
    return std::ranges::none_of(instances, [](Ref<Node> each) { return IsOut(each) && each->ActiveInHierarchy(); });
}

bool CheckMapPoolTransCanRemove(std::string_view, const Instances& instances) {
    return std::ranges::none_of(instances, IsOut);
}

bool CheckIconCanRemove(std::string_view icon_name, const Instances& instances) {
    return ObjectPoolPro::DefaultCheckRemove(icon_name, instances);
}

void RemoveIcon(std::string_view, const Instances&) {}

// The atlas goes after the instances that belong to it. For a path ending in "commander-12" it is
// "commander_12" in the sprite atlas folder.
void RemoveCityCommander(std::string_view path, const Instances& instances) {
    ObjectPoolPro::DefaultRemoveTrans(path, instances);
    UnLoad(pool_key::kSpriteAtlas, DIR_PATH_SPRITEATLAS + CommanderAtlasName(path, "commander_"));
}

void RemoveCommander(std::string_view path, const Instances& instances) {
    DestroyInstances(instances);
    const std::string atlas = CommanderAtlasName(path, "commander_expedition_");
    // Without texture compression `RequestSpriteAtlas` may have taken the low or the high atlas,
    // so there both are released.
    UnLoad(pool_key::kSpriteAtlas, ATLAS_HIGH_PATH + atlas);
    if (!QZUtil::TextureSupportCompress())
        UnLoad(pool_key::kSpriteAtlas, ATLAS_LOW_PATH + atlas);
}

// Here the atlas has the same name as the last part of the path, without a change of prefix.
void RemoveHero(std::string_view path, const Instances& instances) {
    DestroyInstances(instances);
    UnLoad(pool_key::kSpriteAtlas, DIR_PATH_SPRITEATLAS + std::string(AfterLast(path, "/")));
}

}  // namespace kavo::ResMgr
