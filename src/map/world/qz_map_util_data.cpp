/*
 * Loads map data for the world map and keeps a set of block samples in memory. Text and bytes kept
 * under kStaticFiles are checked on disk by RequireFile before Load reads them, while paths given
 * to GetMapDataByte go through ResMgr as text assets. The samples follow a cycle: InitSamples
 * fills two lists, GetSampleBytes picks an entry by index and leaves its bytes in a shared slot,
 * SampleBytes reads that slot, and ReleaseSampleBytes empties the lists.
 */
#include <filesystem>

#include <fmt/format.h>

#include "base/parse.h"
#include "base/restart_state.h"
#include "base/text.h"
#include "core/json/json_object.h"
#include "map/world/qz_map_util.h"
#include "platform/engine/assets/asset_library.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/loading/load.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::QZMapUtil {
namespace {

// m_names and m_bytes are parallel: entry i of one belongs to entry i of the other. m_handed_out
// stands apart from them and holds the sample picked last, or whatever SetSampleBytes put there.
struct Samples {
    std::vector<std::string> m_names;
    std::vector<Bytes> m_bytes;
    std::optional<Bytes> m_handed_out;
};

RestartState<Samples> s_samples;

Samples& TheSamples() {
    return *s_samples;
}

void RequireFile(std::string_view package, const std::string& file) {
    std::error_code unreadable;
    // With an error_code this check does not throw on a path that cannot be examined but returns
    // false, so such a file is reported as missing, just like an absent one.
    if (!std::filesystem::is_regular_file(AssetUpdateManager::GetAssetLoadFullPath(package, file), unreadable))
        throw MissingObjectError(fmt::format("the map data file {} of {} is missing", file, package));
}

Bytes StaticBytes(const std::string& file) {
    RequireFile(kStaticFiles, file);
    return Require(Load::ForceLoadBytes(kStaticFiles, file), "the map data file " + file);
}

}  // namespace

std::string GetMapDataText(std::string_view path) {
    const std::string file = std::string(path) + ".txt";
    RequireFile(kStaticFiles, file);
    return Load::ForceLoadFile(kStaticFiles, file);
}

std::string GetMapAreaData(std::string_view file) {
    return GetMapDataText(file);
}

// Id 7 reads village_pos_data_7.txt: GetMapDataText adds the extension, so the name built here
// must not carry one.
std::string GetVillagePosData(int32_t id) {
    return GetMapDataText(fmt::format("village_pos_data_{}", id));
}

std::string GetBarrierPosData(int32_t id) {
    return GetMapDataText(fmt::format("border_checkpoint_pos_data_{}", id));
}

std::string GetHolyLandPosData(int32_t id) {
    return GetMapDataText(fmt::format("holy_land_pos_data_{}", id));
}

std::string GetProvinceData(int32_t id) {
    return GetMapDataText(fmt::format("province_center_{}", id));
}

std::string GetCavePosData(int32_t id) {
    return GetMapDataText(fmt::format("cave_pos_data_{}", id));
}

std::string GetMidAreaData(int32_t id) {
    return GetMapDataText(fmt::format("mid_area_data_{}", id));
}

std::string GetOutAreaData(int32_t id) {
    return GetMapDataText(fmt::format("out_area_data_{}", id));
}

Bytes GetMidLandData(int32_t id) {
    return StaticBytes(fmt::format("mid_data_{}.bytes", id));
}

Bytes GetOutLandData(int32_t id) {
    return StaticBytes(fmt::format("out_data_{}.bytes", id));
}

Bytes GetLandData(std::string_view path) {
    return StaticBytes(std::string(path) + ".bytes");
}

Bytes GetMapDataByte(std::string_view path) {
    Ref<engine::TextAsset> text;
    // The callback writes to a local variable, so the check below counts on it having run by the
    // time LoadMapData returns.
    ResMgr::LoadMapData(path, [&text](Ref<engine::Object> loaded) { text = loaded.As<engine::TextAsset>(); }, "");
    if (!text)
        throw MissingObjectError(fmt::format("the map data {} is missing", path));
    return text->GetBytes();
}

Bytes GetExpeditionMidLandData(std::string_view id) {
    return GetMapDataByte(fmt::format("MapData/Expedition/BlockData/mid_data_{}", id));
}

Bytes GetExpeditionOutLandData(std::string_view id) {
    return GetMapDataByte(fmt::format("MapData/Expedition/BlockData/out_data_{}", id));
}

Bytes GetMapLandData(std::string_view id) {
    return GetMapDataByte(fmt::format("MapData/{}", id));
}

// Takes a JSON array of names; the name "BlockData3" reads BlockData3.bytes from blocksample. New
// entries go behind those already there, so indices in use keep their meaning.
void InitSamples(std::string_view dataconfig) {
    // Every sample is read before either list grows, so that a missing one leaves both lists as they were and in
    // step: an index that has a name always has its bytes.
    std::vector<std::string> names;
    std::vector<Bytes> bytes;
    for (const JSONObject& entry : JSONObject(dataconfig).AsArray()) {
        std::string name = entry.AsString();
        const Load load("blocksample", name + ".bytes", true);
        bytes.push_back(Require(load.bytes(), "the block sample " + name));
        names.push_back(std::move(name));
    }
    Samples& samples = TheSamples();
    samples.m_names.insert(samples.m_names.end(), std::make_move_iterator(names.begin()),
                           std::make_move_iterator(names.end()));
    samples.m_bytes.insert(samples.m_bytes.end(), std::make_move_iterator(bytes.begin()),
                           std::make_move_iterator(bytes.end()));
}

// Returns the number in the sample's name and puts its bytes in the shared slot: "BlockData12"
// gives 12. An index at or past the end empties the slot and returns -1, so a caller can count
// upwards until it sees -1; a negative index throws.
int32_t GetSampleBytes(int32_t idx) {
    Samples& samples = TheSamples();
    if (idx < 0)
        throw RangeError(fmt::format("there is no block sample {}", idx));
    if (std::cmp_greater_equal(idx, samples.m_names.size())) {
        samples.m_handed_out.reset();
        return -1;
    }
    // A name that gives no number fails the call before `bytes` changes.
    const int32_t number = ParseInt(ReplaceAll(samples.m_names[static_cast<size_t>(idx)], "BlockData", ""));
    // Assigned rather than moved out, so the list keeps its entry and the same index can be asked
    // for again.
    samples.m_handed_out = samples.m_bytes[static_cast<size_t>(idx)];
    return number;
}

// Empties the lists but not the slot: the bytes handed out last stay readable through SampleBytes.
void ReleaseSampleBytes() {
    TheSamples().m_names.clear();
    TheSamples().m_bytes.clear();
}

const std::optional<Bytes>& SampleBytes() {
    return TheSamples().m_handed_out;
}

void SetSampleBytes(std::optional<Bytes> bytes) {
    TheSamples().m_handed_out = std::move(bytes);
}

void UnInitSamples() {
    s_samples.Reset();
}

int32_t SampleCount() {
    return static_cast<int32_t>(TheSamples().m_names.size());
}

}  // namespace kavo::QZMapUtil
