/*
 * Edits a graph of walking paths as live scene nodes and turns it into JSON and back. Points are
 * nodes under point_list_root, and a point's number is its place in vec_pos_list, counted from 1.
 * An edge is the pair of entries at the same index of line_pos1_list and line_pos2_list, so both
 * lists must grow and shrink together. OnStart loads the file and hooks the handlers to the scene
 * camera; the handlers then change the lists, with last_click_go as the point that the next click
 * can connect to.
 */
#include "map/city/people_path_edit_tool.h"

#include <cmath>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/files.h"
#include "base/number_format.h"
#include "core/config/c_file_util.h"
#include "platform/engine/application.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/record.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/debug_lines.h"
#include "ui/facade/components/scene_camera.h"
#include "ui/facade/rivo/helpers.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {

namespace {

constexpr float kMinFieldOfView = 1;
constexpr float kMaxFieldOfView = 30;
constexpr float kPanPixels = 15;
constexpr Color kEdgeColor{1, 0, 0, 1};

// Accepts a number stored as JSON text as well as a plain one: the text "2.5" is parsed and gives
// 2.5.
float NumberOf(const Value& value) {
    return value.IsText() ? engine::ParseJson(value.AsText()).To<float>() : value.To<float>();
}

// Removes only the match nearest the end and leaves the list alone when there is none. Testing i
// before lowering it keeps the unsigned counter from wrapping: for size 3 the body can see 2, 1,
// 0, for size 0 nothing.
template <class T>
void EraseLast(std::vector<T>& list, const T& value) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == value) {
            list.erase(list.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace

std::string MainCityPersonPathEditTool::ConfigPath() const {
    return (config_root.empty() ? engine::Application::DataPath() : config_root) +
           "/Resources/prefab/model/main_city_walk_character/config.json";
}

void MainCityPersonPathEditTool::OnStart() {
    camera = GetComponent<engine::Camera>();
    m_scene_camera = GetComponent<SceneCamera>();
    ReadConfig();
    // Without a scene camera the points are still loaded and can be saved, but no touch handler is
    // attached.
    if (!m_scene_camera)
        return;
    m_scene_camera->onDrag = {this, &MainCityPersonPathEditTool::OnDrag};
    m_scene_camera->onScroll = {this, &MainCityPersonPathEditTool::OnScroll};
    m_scene_camera->onClick = {this, &MainCityPersonPathEditTool::OnClick};
    m_scene_camera->onDoubleClick = {this, &MainCityPersonPathEditTool::OnDoubleClick};
}

bool MainCityPersonPathEditTool::ConnectMode() {
    return engine::Input::GetKey(engine::Key::LeftControl) || engine::Input::GetKey(engine::Key::LeftCommand);
}

Vector3 MainCityPersonPathEditTool::LineEnd(Ref<Node> point) {
    const Ref<engine::CapsuleCollider> collider =
        point->GetComponentInChildren<engine::CapsuleCollider>(Search::WithInactive);
    return point->Position() + Vector3(0, collider ? collider->m_height : 0, 0);
}

void MainCityPersonPathEditTool::OnLateUpdate() {
    for (size_t k = 0; k < line_pos1_list.size() && k < line_pos2_list.size(); ++k)
        if (line_pos1_list[k] && line_pos2_list[k])
            engine::DebugLines::DrawLine(LineEnd(line_pos1_list[k]), LineEnd(line_pos2_list[k]), kEdgeColor);
}

void MainCityPersonPathEditTool::OnGui() {
    if (engine::Gui::Button({40, 20, 100, 25}, "保存配置"))
        WriteConfig();
    if (ConnectMode())
        engine::Gui::Label({40, 60, 100, 20}, "连接点模式");
    else
        engine::Gui::Label({40, 60, 300, 20}, "添加点模式(按住control/command进入连接点模式)");
}

Ref<Node> MainCityPersonPathEditTool::PointOf(Ref<Node> go) {
    const Ref<Node> parent = go ? go->Parent() : nullptr;
    return parent && parent->Name().ends_with("point") ? parent : nullptr;
}

// Makes the node only; entering it in vec_pos_list is left to the caller. The name matters, since
// PointOf recognises a point by the ending "point". ReadConfig passes local positions, matching
// what ConfigText writes, while OnClick passes a world position.
Ref<Node> MainCityPersonPathEditTool::AddPoint(Vector3 position, bool local) {
    if (!point_prefab || !point_list_root)
        throw Error("the path tool needs its point template and root");
    const Ref<Node> point = engine::Instantiate(point_prefab, point_list_root);
    point->SetName("point");
    point->SetLocalScale(Vector3(1));
    local ? point->SetLocalPosition(position) : point->SetPosition(position);
    RIVO::SetLayer(kPointLayer, point);
    return point;
}

void MainCityPersonPathEditTool::Select(Ref<Node> point) {
    // The old selection shrinks before the new one grows, so selecting the same point again leaves
    // it enlarged.
    if (last_click_go)
        last_click_go->SetLocalScale(Vector3(1));
    last_click_go = point;
    if (point)
        point->SetLocalScale(Vector3(2));
}

void MainCityPersonPathEditTool::ReadConfig() {
    const std::string text = CFileUtil::LoadFile(ConfigPath());
    // An empty text becomes an empty table and so ends at the missing "vertex" check, before the
    // current points are cleared.
    const Params config = text.empty() ? Params::New() : engine::ParseJson(text).AsTable();
    if (!config.Contains("vertex")) {
        console::LogError(std::string("config.json没有") + "vertex" + "字段");
        return;
    }
    if (point_list_root)
        RIVO::DestroyAllChilds(point_list_root);
    vec_pos_list.clear();
    line_pos1_list.clear();
    line_pos2_list.clear();
    for (const Value& entry : config.Get("vertex").AsList()) {
        const Value::List& xyz = entry.AsList();
        if (xyz.size() != 3)
            throw Error("a point of config.json has not three numbers");
        const Ref<Node> point = AddPoint({NumberOf(xyz[0]), NumberOf(xyz[1]), NumberOf(xyz[2])}, true);
        vec_pos_list.push_back(point);
        last_click_go = point;
    }
    if (!config.Contains("edge")) {
        console::LogError(std::string("config.json没有") + "edge" + "字段");
        return;
    }
    // Turns a point number, counted from 1, into its node: 3 gives element 2. The range check also
    // refuses the 0 that ConfigText writes for an end without a number.
    const auto point_at = [&](const Value& number) {
        const auto n = Truncate<int64_t>(NumberOf(number));
        if (n < 1 || static_cast<size_t>(n) > vec_pos_list.size())
            throw Error(fmt::format("an edge of config.json names point {}", n));
        return vec_pos_list[static_cast<size_t>(n) - 1];
    };
    for (const Value& entry : config.Get("edge").AsList()) {
        const Value::List& ends = entry.AsList();
        if (ends.size() != 2)
            throw Error("an edge of config.json has not two points");
        line_pos1_list.push_back(point_at(ends[0]));
        line_pos2_list.push_back(point_at(ends[1]));
    }
}

std::string MainCityPersonPathEditTool::ConfigText() {
    // Each name carries its number in front for the moment, such as "[2]point" for the second, so
    // that an edge's end can be numbered from its node without a search through vec_pos_list.
    for (size_t i = 0; i < vec_pos_list.size(); ++i)
        vec_pos_list[i]->SetName(fmt::format("[{}]{}", i + 1, vec_pos_list[i]->Name()));
    const auto number_of = [](Ref<Node> point) {
        const std::vector<int32_t> params = RIVO::GetParams(point->Name());
        return params.empty() ? 0 : params.front();
    };
    // These three leading values are constants that ReadConfig does not load, so other values in
    // an existing file are replaced by a save.
    std::string text = "{\n\t\"max_people\": 15,\n\t\"max_speed\": 2.5,\n\t\"min_speed\": 1,\n\t\"vertex\": [\n";
    for (size_t i = 0; i < vec_pos_list.size(); ++i) {
        const Vector3 p = vec_pos_list[i]->LocalPosition();
        text += fmt::format("\t\t[{}, {}, {}]{}\n", FormatFloatRoundTrip(p.x), FormatFloatRoundTrip(p.y),
                            FormatFloatRoundTrip(p.z), i + 1 < vec_pos_list.size() ? "," : "");
    }
    text += "\t],\n\t\"edge\": [\n";
    for (size_t k = 0; k < line_pos1_list.size(); ++k)
        text += fmt::format("\t\t[{}, {}]{}\n", number_of(line_pos1_list[k]), number_of(line_pos2_list[k]),
                            k + 1 < line_pos1_list.size() ? "," : "");
    text += "\t]\n}";
    for (const Ref<Node>& point : vec_pos_list) {
        const std::string& name = point->Name();
        // Takes the number off again: in "[2]point" the bracket stands at index 2, so the name
        // from index 3 on, "point", remains. Prefixes left behind would pile up with the next
        // call.
        point->SetName(name.substr(name.find(']') + 1));
    }
    return text;
}

void MainCityPersonPathEditTool::WriteConfig() {
    // A temporary file renamed over the old one, so that a failed save leaves the last good file.
    files::Replace(ConfigPath(), ConfigText());
    console::LogError("保存成功");
}

void MainCityPersonPathEditTool::OnDrag(Ref<Node> go, Vector2 delta) {
    if (const Ref<Node> point = PointOf(go)) {
        if (!m_scene_camera)
            return;
        // The dragged collider is off during the ray cast so that the ray meets what lies behind
        // it; otherwise it could hit the point being moved.
        go->SetActive(false);
        m_scene_camera->Raycast(Vector3(engine::Input::MousePosition(), 0));
        go->SetActive(true);
        point->SetPosition(m_scene_camera->lastWorldPosition);
        return;
    }
    // The pan is turned by 45 degrees on the ground plane, and the factor makes kPanPixels of drag
    // one unit of movement. A drag of (15, 0) has a scale of about 0.0471 and moves x by 0.707 and
    // z by −0.707, a length of 1.
    const float scale = std::sqrt(2.0f) / (2 * kPanPixels);
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() +
                                Vector3((delta.x + delta.y) * scale, 0, (delta.y - delta.x) * scale));
}

void MainCityPersonPathEditTool::OnScroll(Ref<Node>, float delta) {
    if (camera)
        camera->m_field_of_view = std::clamp(camera->m_field_of_view + delta, kMinFieldOfView, kMaxFieldOfView);
}

void MainCityPersonPathEditTool::OnClick(Ref<Node> go) {
    if (const Ref<Node> point = PointOf(go)) {
        if (ConnectMode() && last_click_go) {
            line_pos1_list.push_back(point);
            line_pos2_list.push_back(last_click_go);
        }
        Select(point);
        return;
    }
    const Ref<Node> point = AddPoint(m_scene_camera ? m_scene_camera->lastWorldPosition : Vector3(0), false);
    // The new point is joined to the selected one and then selected itself, so successive clicks
    // lay a chain. Starting with no points, the second click makes the edge that is saved as [2,
    // 1].
    if (last_click_go) {
        line_pos1_list.push_back(point);
        line_pos2_list.push_back(last_click_go);
    }
    Select(point);
    vec_pos_list.push_back(point);
}

void MainCityPersonPathEditTool::OnDoubleClick(Ref<Node> go) {
    const Ref<Node> point = PointOf(go);
    if (!point)
        return;
    // Runs from the end so that an erase shifts only entries already visited; both lists lose the
    // same index to stay paired.
    for (size_t k = line_pos1_list.size(); k-- > 0;) {
        if (line_pos1_list[k] == point || line_pos2_list[k] == point) {
            line_pos1_list.erase(line_pos1_list.begin() + static_cast<ptrdiff_t>(k));
            line_pos2_list.erase(line_pos2_list.begin() + static_cast<ptrdiff_t>(k));
        }
    }
    // Later points move up one number, as numbers follow the list: with point 2 of 3 deleted, the
    // third is saved as 2, and its edges follow because they refer to nodes.
    EraseLast(vec_pos_list, point);
    if (last_click_go == point)
        last_click_go = nullptr;
    engine::DestroyNow(point);
}

}  // namespace kavo
