/*
 * Counts script calls by function name and saves them as a JSON report. Each call goes into the
 * current frame's counts and into the totals. The update ranks the frame's counts, files them
 * under the frame number and empties them, and a save writes the whole recording and begins a new
 * one. The counts are plain globals, so calls have to come from the thread that runs the updates.
 */
#include "app/debug/show_lua_c_func_call.h"

#include "base/console.h"
#include "base/number_format.h"
#include "core/config/c_file_util.h"
#include "core/json/json_object.h"
#include "platform/engine/clock.h"
#include "platform/engine/gui/gui.h"
#include "resources/update/asset_layout.h"

namespace kavo {
namespace {

using Counts = OrderedMap<std::string, int32_t>;
using Ranking = std::vector<std::pair<std::string, int32_t>>;

/// All that was counted since the last save.
struct Recording {
    Counts lua_func_call_dic_total;
    OrderedMap<std::string, Ranking> out_put_dictionary;
    int64_t call_total_num = 0;
    // The frame at which the recording began, from which the averages count.
    int32_t last_frame_count = 0;
};

bool g_counting = false;
// Calls since the last update, which moves them into the recording.
Counts lua_func_call_dic;
Recording g_recording;

Ranking MostCalledFirst(const Counts& counts) {
    Ranking ranking;
    for (const auto& [name, count] : counts)
        ranking.emplace_back(name, count);
    // A stable sort keeps functions with equal counts in the map's order.
    std::ranges::stable_sort(ranking, std::greater(), &Ranking::value_type::second);
    return ranking;
}

JSONObject CountsJson(const Ranking& ranking) {
    JSONObject json = JSONObject::Object();
    for (const auto& [name, count] : ranking)
        json.AddField(name, count);
    return json;
}

JSONObject AveragesJson(const Ranking& ranking, int32_t frames) {
    JSONObject json = JSONObject::Object();
    for (const auto& [name, count] : ranking)
        json.AddField(name, FormatNumber(static_cast<float>(count) / static_cast<float>(frames), "F2"));
    // The averages are stored as text: 45 calls in 30 frames give "1.50".
    return json;
}

JSONObject Report(const Recording& recording, bool with_averages) {
    // A second save within the same frame would give 0 frames and a division by zero.
    const int32_t frames = std::max(engine::Time::FrameCount() - recording.last_frame_count, 1);
    const Ranking total = MostCalledFirst(recording.lua_func_call_dic_total);
    JSONObject by_frame = JSONObject::Object();
    for (const auto& [frame, ranking] : recording.out_put_dictionary)
        by_frame.SetField(frame, CountsJson(ranking));

    JSONObject report = JSONObject::Object();
    report.SetField("total", CountsJson(total));
    if (with_averages)
        report.SetField("general", AveragesJson(total, frames));
    report.SetField("frame_call", by_frame);
    // Whole-number division, unlike the averages above: 100 calls in 30 frames give 3.
    report.AddField("general_func_call", recording.call_total_num / frames);
    return report;
}

}  // namespace

void ShowLuaCFuncCall::AddNewLuaCallFunc(std::string_view name) {
    if (!g_counting)
        return;
    ++lua_func_call_dic[name];
    ++g_recording.lua_func_call_dic_total[name];
    ++g_recording.call_total_num;
}

void ShowLuaCFuncCall::Save() {
    // The name is typed by hand and becomes part of a path. A refused save keeps the counts.
    if (scene_name.find_first_of("/\\") != std::string::npos)
        return console::LogError("A report's name cannot hold a path separator: " + scene_name);
    CFileUtil::SaveFile(AssetUpdateManager::GetAssetPath() + scene_name + ".json",
                        Report(g_recording, show_general).ToString());
    g_recording = {.last_frame_count = engine::Time::FrameCount()};
}

void ShowLuaCFuncCall::OnEnable() {
    g_counting = true;
}

void ShowLuaCFuncCall::OnDisable() {
    g_counting = false;
}

void ShowLuaCFuncCall::OnUpdate() {
    // Frames without calls get no entry. With several instances, the first to update takes the
    // counts, and the others find none and leave its entry alone.
    if (Ranking ranking = MostCalledFirst(lua_func_call_dic); !ranking.empty())
        g_recording.out_put_dictionary.Set(std::to_string(engine::Time::FrameCount()), std::move(ranking));
    lua_func_call_dic.Clear();
}

void ShowLuaCFuncCall::OnGui() {
    // The click is acted on after the text field has returned, so the file gets the newest name.
    const bool clicked = engine::Gui::Button({0, 50, 100, 50}, "save");
    scene_name = engine::Gui::TextField({0, 100, 100, 50}, scene_name);
    if (clicked)
        Save();
}

}  // namespace kavo
