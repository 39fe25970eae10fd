#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/delegate.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// The world map's helpers for the scripts: its data files, the ground sprites, the map objects and their effects.
namespace kavo::QZMapUtil {

inline constexpr std::string_view kStaticFiles = "static_files";
inline constexpr std::string_view s_prefab_path = "UI/Scene/WorldMap/";

// Data files, handed over unparsed. A missing file raises.

std::string GetMapDataText(std::string_view path);
std::string GetMapAreaData(std::string_view file);
std::string GetVillagePosData(int32_t id);
std::string GetBarrierPosData(int32_t id);
std::string GetHolyLandPosData(int32_t id);
std::string GetProvinceData(int32_t id);
std::string GetCavePosData(int32_t id);
std::string GetMidAreaData(int32_t id);
std::string GetOutAreaData(int32_t id);
Bytes GetMidLandData(int32_t id);
Bytes GetOutLandData(int32_t id);
Bytes GetLandData(std::string_view path);
/// From the map-data pool.
Bytes GetMapDataByte(std::string_view path);
Bytes GetExpeditionMidLandData(std::string_view id);
Bytes GetExpeditionOutLandData(std::string_view id);
Bytes GetMapLandData(std::string_view id);

/// Appends the block samples named by the JSON array.
void InitSamples(std::string_view dataconfig);
/// Puts the sample in `bytes` and gives the number in its name; -1, and no bytes, past the last.
int32_t GetSampleBytes(int32_t idx);
void ReleaseSampleBytes();
/// The sample last handed out.
const std::optional<Bytes>& SampleBytes();
void SetSampleBytes(std::optional<Bytes> bytes);
int32_t SampleCount();

// Ground and hive sprites.

enum class EnumWildArrow : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8
};

inline const Vector3 mutli{2, 2, 1};

void InitMapUnder(Ref<Node> node);
void InitServerUnder(Ref<Node> node);
/// Forgets what the map holds, as a restart does: the tables of sprites under nodes, the march material and the block
/// samples.
void UnInit();
void UnInitSamples();
void SetMapSprite(Ref<Node> node, std::string_view name, std::string_view path);
void SetMapSpriteWithOutPosition(Ref<Node> node, std::string_view name);
void SetServerSprite(Ref<Node> node, std::string_view name);
void SetMapSpriteSize(Ref<Node> node, std::string_view name, bool in_definition, std::string_view path);
void SetListMapSprite(const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& names,
                      const std::vector<std::string>& paths, bool in_definition);
void SetHiveSp(Ref<Node> node, std::string_view path, int32_t arrow,
               std::string_view sprite_name = "worldmap_hive_line");
void SetListHiveSp(const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& paths,
                   const std::vector<int32_t>& arrows);
void SetListHiveSpWithNames(const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& paths,
                            const std::vector<int32_t>& arrows, const std::vector<std::string>& names);
/// How many sprites the world-map table knows.
int32_t MapSpriteCount();

// Map objects in slots.

using ReadyCallback = Delegate<void(Ref<Node>)>;

void InitPrefabRoot(Ref<Node> node);
void SetActionPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& ready, std::string_view default_name);
void SetPrefab(Ref<Node> slot, std::string_view path, std::string_view name, const ReadyCallback& ready);
void SetWildPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& ready, std::string_view path);
void SetAnimPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& ready, std::string_view path);
void GetPrefab(Ref<Node> slot, std::string_view name, const ReadyCallback& load_func, std::string_view assets_name,
               std::string_view default_name);
Ref<Node> AddChild(Ref<Node> parent, Ref<Node> prefab, std::string_view path);
Ref<Node> AddWildChild(Ref<Node> parent, Ref<Node> prefab, std::string_view name);

// Footprints and effects.

void SetMoveFootprint(Ref<Node> node, Vector3 source, Vector3 target, std::string_view name, float angle,
                      float distance, float speed, float fade);
void InitMapMarchMaterial(Ref<Node> node);
void SetMapMarchMaterial(Ref<Node> root);
void ShakeCamera(Ref<Node> node, float duration, Vector3 strength, int32_t vibrato);
void SetLayerGrass(Ref<Node> node);
void SetActionMove(Ref<Node> node, Vector3 source, Vector3 target, bool change_pos, float time_left, float cost_time);
void SetMonsterStatus(Ref<Node> node, int32_t status);
Ref<Node> CreateSphere();
bool IsFogClear(int32_t x, int32_t y);
std::vector<std::optional<std::string>> GetFogTypeList(int32_t x, int32_t y);

}  // namespace kavo::QZMapUtil

namespace kavo::QZSvrMapUtil {

void InitPrefabRoot(Ref<Node> node);
/// Swaps the slot's object, keeping replaced ones in a pool for reuse.
void SetPrefab(Ref<Node> slot, std::string_view path, std::string_view name);

}  // namespace kavo::QZSvrMapUtil
