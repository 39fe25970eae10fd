/*
 * Indexes one sub-scene's points and paths and picks a walker's next path among those listed for
 * its current point. The constructor builds the lookup tables, SetAvailableBuildingList marks the
 * doors that count as destinations, and GetPathList sorts the candidates, draws one and records it
 * under the walker's id. That record is what later calls for other walkers consult to prefer free
 * paths. Points are numbered from 1, paths from 0.
 */
#include "map/city/people_path_finder.h"

#include <fmt/format.h>

#include "base/error.h"
#include "map/city/main_city_people_manager.h"
#include "platform/engine/random.h"

namespace kavo {

namespace {

/// A door point or point 1 has several paths; past this many draws onto the railway the first one is taken.
constexpr int32_t kCrossingDraws = 31;

// The list must not be empty, as there would be no element to return.
template <class T>
const T& Draw(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))];
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

float ModelConfig::speed() const {
    return engine::Random::Range(speed_lower_limit, speed_upper_limit);
}

// Refuses duplicate keys, which emplace would otherwise drop silently, and empty paths, because
// GetPathList reads each path's last point. Path numbers in the point lists are not checked here
// but by PathAt on use. Each door starts as available.
PathFinder::PathFinder(const SceneConfig& config) : point_pos(config.vertex_list) {
    for (const BuildPosId& door : config.build_pos_point_idx) {
        if (!build_pos_id_to_point_idx.emplace(door.build_id, door.point_idx).second)
            throw Error(fmt::format("the building position {} is listed twice", door.build_id));
        if (!building_point_idx.emplace(door.point_idx, true).second)
            throw Error(fmt::format("the door point {} is listed twice", door.point_idx));
    }
    for (const PeoplePath& path : config.total_path_list) {
        if (path.path.empty())
            throw Error(fmt::format("path {} of sub-scene {} is empty", path_list.size(), config.id));
        path_list.push_back(path.path);
    }
    for (const PointPathList& start : config.point_idx_path_idx_list)
        if (!point_idx_2_path_idx.emplace(start.point_idx, start.path_idx_list).second)
            throw Error(fmt::format("the paths of point {} are listed twice", start.point_idx));
}

std::optional<int32_t> PathFinder::DoorOf(int32_t build_pos_id) const {
    const auto door = build_pos_id_to_point_idx.find(build_pos_id);
    if (door == build_pos_id_to_point_idx.end())
        return std::nullopt;
    return door->second;
}

void PathFinder::SetAvailableBuildingList(const std::vector<int32_t>& build_pos_list) {
    // Every door is closed first, so the given list replaces the former one instead of adding to
    // it. Ids without a door are passed over.
    for (auto& [point, available] : building_point_idx)
        available = false;
    for (const int32_t id : build_pos_list) {
        const auto door = DoorOf(id);
        if (door && building_point_idx.contains(*door))
            building_point_idx[*door] = true;
    }
}

// The sides are fixed by point number, so renumbering a scene's points means changing these
// ranges. Whatever is not listed counts as Right: 20 and 22 are Left, 21, 23 and 42 Right.
PathFinder::EnumArea PathFinder::JudgeArea(int32_t p) {
    const bool left = (p >= 1 && p <= 10) || (p >= 16 && p <= 20) || p == 22 || (p >= 24 && p <= 41);
    return left ? EnumArea::Left : EnumArea::Right;
}

// Overwrites the walker's entry without freeing its former path, so RemoveObjOccupyPath must come
// first, as in GetPathList.
void PathFinder::SetObjOccupyPath(int32_t instanceId, int32_t path_idx) {
    instance_id_2_path_idx[instanceId] = path_idx;
    occupy_path_idx_set.insert(path_idx);
}

void PathFinder::RemoveObjOccupyPath(int32_t instanceId) {
    const auto found = instance_id_2_path_idx.find(instanceId);
    if (found == instance_id_2_path_idx.end())
        return;
    occupy_path_idx_set.erase(found->second);
    instance_id_2_path_idx.erase(found);
}

void PathFinder::Clear() {
    instance_id_2_path_idx.clear();
    occupy_path_idx_set.clear();
}

const std::vector<int32_t>& PathFinder::PathAt(int32_t path_idx) const {
    if (path_idx < 0 || static_cast<size_t>(path_idx) >= path_list.size())
        throw Error(fmt::format("no path {}", path_idx));
    return path_list[static_cast<size_t>(path_idx)];
}

Vector3 PathFinder::PointAt(int32_t point) const {
    if (point < 1 || static_cast<size_t>(point) > point_pos.size())
        throw Error(fmt::format("no point {}", point));
    return point_pos[static_cast<size_t>(point) - 1];
}

PathFinder::Choice PathFinder::GetPathList(int32_t instanceId, int32_t currentIdx, int32_t lastIdx,
                                           bool find_build_point) {
    // The walker's own path is freed first, so it does not count as occupied in its new choice; it
    // stays freed even when the point has no paths and the empty choice is returned.
    RemoveObjOccupyPath(instanceId);
    Choice choice;
    const auto listed = point_idx_2_path_idx.find(currentIdx);
    if (listed == point_idx_2_path_idx.end() || listed->second.empty())
        return choice;
    const std::vector<int32_t>& paths = listed->second;
    std::vector<int32_t> crossing, building, normal;
    const EnumArea area = JudgeArea(currentIdx);
    for (const int32_t p : paths) {
        const std::vector<int32_t>& points = PathAt(p);
        // While crossing is forbidden, one point on the other side from the current one is enough
        // to set the path aside.
        if (!MainCityPeopleManager::s_can_cross_train &&
            std::any_of(points.begin(), points.end(), [&](int32_t point) { return JudgeArea(point) != area; })) {
            crossing.push_back(p);
            continue;
        }
        const int32_t end = points.back();
        // A path to an available door goes to building even when no building is sought, which
        // keeps it out of the normal draw. A path to a closed door is treated like any other.
        const auto door = building_point_idx.find(end);
        if (door != building_point_idx.end() && door->second)
            building.push_back(p);
        else if (end != lastIdx && !occupy_path_idx_set.contains(p))
            normal.push_back(p);
    }
    int32_t chosen;
    if (find_build_point && !building.empty()) {
        choice.find_build_point_success = true;
        chosen = Draw(building);
    } else if (!normal.empty()) {
        chosen = Draw(normal);
    } else {
        // With no preferred path left, the draw covers all listed ones, including the way back and
        // occupied paths. The bound ends the loop when each of them is in crossing.
        chosen = Draw(paths);
        for (int32_t draw = 1; Contains(crossing, chosen); ++draw) {
            if (draw >= kCrossingDraws) {
                chosen = paths.front();
                break;
            }
            chosen = Draw(paths);
        }
    }
    for (const int32_t point : PathAt(chosen))
        choice.points.push_back(PointAt(point));
    choice.newLastIdx = PathAt(chosen).back();
    // Recorded last, so that an error from PathAt or PointAt leaves no path marked as occupied.
    SetObjOccupyPath(instanceId, chosen);
    return choice;
}

}  // namespace kavo
