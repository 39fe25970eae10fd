/*
 * Holds the walkers' configuration as plain records and declares the path chooser built from one
 * of its scenes. Each record's Fields hands its members, with their names, to a callable, so a new
 * member has to be listed there to be seen by it. A SceneConfig goes into PathFinder's
 * constructor, which turns its lists into maps; GetPathList then reads those maps and keeps the
 * occupancy of paths up to date.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace kavo {

/// One kind of walker.
struct ModelConfig {
    int32_t id = 0;
    std::vector<std::string> model_list;
    float speed_lower_limit = 0;
    float speed_upper_limit = 0;
    std::string sound_name;

    /// A new draw from the range on every read.
    float speed() const;

    void Fields(auto&& field) {
        field("id", id);
        field("model_list", model_list);
        field("speed_lower_limit", speed_lower_limit);
        field("speed_upper_limit", speed_upper_limit);
        field("sound_name", sound_name);
    }
};

// Ties a building position to the point at its door. Within a scene both numbers must be unique,
// or PathFinder's constructor throws.
struct BuildPosId {
    int32_t build_id = 0;
    int32_t point_idx = 0;

    void Fields(auto&& field) {
        field("build_id", build_id);
        field("point_idx", point_idx);
    }
};

struct PeoplePath {
    // Point numbers in walking order, counted from 1. It must not be empty, and its last entry is
    // the destination by which GetPathList sorts the path.
    std::vector<int32_t> path;

    void Fields(auto&& field) { field("path", path); }
};

struct PeoplePathEdge {
    int32_t from = 0;
    int32_t to = 0;

    void Fields(auto&& field) {
        field("from", from);
        field("to", to);
    }
};

// The paths that a walker standing at point_idx may take. Entries of path_idx_list count from 0
// into total_path_list, unlike point numbers, and a point may be listed only once.
struct PointPathList {
    int32_t point_idx = 0;
    std::vector<int32_t> path_idx_list;

    void Fields(auto&& field) {
        field("point_idx", point_idx);
        field("path_idx_list", path_idx_list);
    }
};

/// The points and paths of one sub-scene.
struct SceneConfig {
    int32_t id = 0;
    std::vector<BuildPosId> build_pos_point_idx;
    /// Point number i is element i − 1.
    std::vector<Vector3> vertex_list;
    // PathFinder does not read the edges; it walks total_path_list alone.
    std::vector<PeoplePathEdge> edge_list;
    // The order matters, since a path's position here is the number by which path_idx_list names
    // it.
    std::vector<PeoplePath> total_path_list;
    std::vector<PointPathList> point_idx_path_idx_list;

    void Fields(auto&& field) {
        field("id", id);
        field("build_pos_point_idx", build_pos_point_idx);
        field("vertex_list", vertex_list);
        field("edge_list", edge_list);
        field("total_path_list", total_path_list);
        field("point_idx_path_idx_list", point_idx_path_idx_list);
    }
};

struct MainCityPeopleConfig {
    std::vector<ModelConfig> walk_people;
    std::vector<SceneConfig> scene;
    float walk_time_lower_limit = 0;
    float walk_time_upper_limit = 0;
    float stay_time_lower_limit = 0;
    float stay_time_upper_limit = 0;
    float stay_time_after_sign_action_lower_limit = 0;
    float stay_time_after_sign_action_upper_limit = 0;
    // The upper limit comes first here, unlike in the other pairs, which matters when the members
    // are initialised by position.
    int32_t round_upper_limit = 0;
    int32_t round_lower_limit = 0;
    int32_t sign_action_lower_limit = 0;
    int32_t sign_action_upper_limit = 0;

    void Fields(auto&& field) {
        field("walk_people", walk_people);
        field("scene", scene);
        field("walk_time_lower_limit", walk_time_lower_limit);
        field("walk_time_upper_limit", walk_time_upper_limit);
        field("stay_time_lower_limit", stay_time_lower_limit);
        field("stay_time_upper_limit", stay_time_upper_limit);
        field("stay_time_after_sign_action_lower_limit", stay_time_after_sign_action_lower_limit);
        field("stay_time_after_sign_action_upper_limit", stay_time_after_sign_action_upper_limit);
        field("round_upper_limit", round_upper_limit);
        field("round_lower_limit", round_lower_limit);
        field("sign_action_lower_limit", sign_action_lower_limit);
        field("sign_action_upper_limit", sign_action_upper_limit);
    }
};

/// Chooses the next hand-made path for a walker of one sub-scene: home to an owned building when it is due, else not
/// straight back and not onto a path another walker is on, and never across the railway while that is forbidden.
class PathFinder {
public:
    enum class EnumArea { Left = 0, Right = 1 };

    struct Choice {
        // World of the chosen path's points in order; empty when the current point has no listed
        // paths, in which case the other members keep their defaults.
        std::vector<Vector3> points;
        // True only when a building was asked for and the path was drawn from those ending at an
        // available door.
        bool find_build_point_success = false;
        // The number of the chosen path's last point.
        int32_t newLastIdx = 1;
    };

    // Copies what it needs, so the config need not outlive the finder.
    explicit PathFinder(const SceneConfig& config);

    void SetAvailableBuildingList(const std::vector<int32_t>& build_pos_list);
    static EnumArea JudgeArea(int32_t pointIdx);
    void SetObjOccupyPath(int32_t instanceId, int32_t path_idx);
    void RemoveObjOccupyPath(int32_t instanceId);
    void Clear();
    // Considers the paths listed for currentIdx and avoids those ending at lastIdx while there is
    // a better one. A success replaces the path recorded for instanceId.
    Choice GetPathList(int32_t instanceId, int32_t currentIdx, int32_t lastIdx, bool find_build_point);
    /// The door point of a building position, or none.
    std::optional<int32_t> DoorOf(int32_t build_pos_id) const;

    std::vector<Vector3> point_pos;
    std::map<int32_t, std::vector<int32_t>> point_idx_2_path_idx;
    std::vector<std::vector<int32_t>> path_list;
    // A key marks the point as a door; the value says whether its building is available at
    // present.
    std::map<int32_t, bool> building_point_idx;
    std::map<int32_t, int32_t> build_pos_id_to_point_idx;
    // Goes together with occupy_path_idx_set: change both through SetObjOccupyPath,
    // RemoveObjOccupyPath and Clear, or a path could stay occupied with no walker to free it.
    std::map<int32_t, int32_t> instance_id_2_path_idx;
    std::set<int32_t> occupy_path_idx_set;

private:
    const std::vector<int32_t>& PathAt(int32_t path_idx) const;
    Vector3 PointAt(int32_t point) const;
};

}  // namespace kavo
