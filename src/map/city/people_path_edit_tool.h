#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

class SceneCamera;

/// An authoring tool for the walkers' paths: on a camera over the city, it shows the path points, lets the author
/// add, move, connect and delete them with touches and a modifier key, and saves points and edges to a JSON file.
class MainCityPersonPathEditTool final : public engine::Component {
public:
    static constexpr int32_t kPointLayer = 8;

    /// Under the application's data directory, unless `config_root` names another folder.
    std::string ConfigPath() const;

    void OnStart() override;
    /// Draws each edge as a red debug line, which the editor's view shows and the game's picture does not.
    void OnLateUpdate() override;
    void OnGui() override;

    void ReadConfig();
    void WriteConfig();
    void OnDrag(Ref<Node> go, Vector2 delta);
    void OnScroll(Ref<Node> go, float delta);
    void OnClick(Ref<Node> go);
    void OnDoubleClick(Ref<Node> go);
    /// The text of the file for the current points and edges.
    std::string ConfigText();

    Ref<engine::Camera> camera;
    Ref<Node> point_list_root;
    Ref<Node> point_prefab;
    std::vector<Ref<Node>> vec_pos_list;
    std::vector<Ref<Node>> line_pos1_list;
    std::vector<Ref<Node>> line_pos2_list;
    Ref<Node> last_click_go;
    std::string config_root;

private:
    /// The point a touched collider belongs to, when its parent's name ends with "point".
    static Ref<Node> PointOf(Ref<Node> go);
    Ref<Node> AddPoint(Vector3 world_or_local, bool local);
    void Select(Ref<Node> point);
    static bool ConnectMode();
    /// The point's world position, raised by the height of the first capsule collider below it.
    static Vector3 LineEnd(Ref<Node> point);

    Ref<SceneCamera> m_scene_camera;
};

}  // namespace kavo
