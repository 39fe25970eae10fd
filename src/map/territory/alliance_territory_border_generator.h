#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "map/territory/line_dictionary.h"
#include "platform/engine/component.h"

namespace kavo {

class MapItemPool;

namespace territory {

/// What the jobs work on. Jobs hold it too, so that one still running when its component is destroyed finishes on
/// memory of its own.
struct TerritoryStore {
    TerritoryStore(int32_t block_item_size, int32_t line_item_size)
        : m_block_dict(block_item_size), m_line_dict(line_item_size) {}

    /// Held by a job for its whole body and by a replacement made on the main thread: the block store, the colours,
    /// the line dictionary and the fill stack.
    std::mutex m_store_lock;
    BlockDict m_block_dict;
    LineDictionary m_line_dict;
    CoordsStack m_coords_stack;
    OrderedMap<int64_t, std::string> m_color_dict;

    /// The line width and the published results. Each view's result keeps colours of its own: one made for the other
    /// view waits for the switch while the current view takes newer ones.
    std::mutex m_data_lock;
    float m_line_width = 0;
    std::optional<std::vector<std::vector<Vector3>>> m_point_array_list;
    std::optional<std::vector<std::string>> m_color_list;
    std::optional<std::vector<int32_t>> m_display_type_list;
    std::optional<std::vector<OverviewMeshData>> m_mesh_data_list;
    std::optional<std::vector<std::string>> m_mesh_color_list;
};

/// Blocks as scripts send them: parallel lists.
struct BlockLists {
    std::vector<int32_t> x, y;
    std::vector<int64_t> aid, seq;
    std::vector<int32_t> status;
};

struct BuildingLists {
    std::vector<int32_t> x, y, size;
    std::vector<int64_t> aid, seq, time;
    std::vector<int32_t> status;
};

struct ColorLists {
    std::vector<int64_t> aid;
    std::vector<std::string> color;
};

/// The region passes, which run on one thread at a time under the store's lock.
class RegionPass {
public:
    explicit RegionPass(TerritoryStore& store) : m_store(store) {}

    /// Raises for what `UpdateData` would refuse, before anything in the store changes.
    static void CheckUpdate(const BlockLists& blocks, const ColorLists& colors, const std::vector<int32_t>* remove_x,
                            const std::vector<int32_t>* remove_y);

    void UpdateData(int32_t row, int32_t col, const BlockLists& blocks, const ColorLists& colors,
                    const std::vector<int32_t>* remove_x, const std::vector<int32_t>* remove_y, bool base_view);
    void UpdateBuildingData(int32_t row, int32_t col, BuildingLists buildings, const ColorLists& colors,
                            bool base_view);
    void HandleData(int32_t row, int32_t col);
    void HandleOverviewData(float line_width, int32_t row, int32_t col);
    /// Fills the line dictionary with the boundary of the region that holds `start`.
    void UpdateLineDict(Coords start);

private:
    void SetColors(const ColorLists& colors);
    const std::string& ColorOf(const BlockValue& start) const;
    /// Walks the store and calls `trace(start)` for each block that begins a region; the marks are undone after.
    void ForEachRegion(bool overview, const std::function<void(Coords, const BlockValue&)>& trace);

    TerritoryStore& m_store;
};

}  // namespace territory

/// Turns the alliance territory of one server region into border outlines. The region passes run as jobs on a worker,
/// one at a time; the frame draws their results a hundred outlines at a time, as pooled line nodes in the close view
/// or as band meshes in the overview.
class AllianceTerritoryBorderGenerator final : public engine::Component {
public:
    static constexpr int32_t BlockSize = territory::kBlockSize;
    static constexpr int32_t World2MapCoordsRatio = territory::kWorld2MapCoordsRatio;
    static constexpr int32_t WorldMapSizeX = 1200;
    static constexpr int32_t WorldMapSizeY = 1200;
    static constexpr int32_t BidSizeX = territory::kBidBase;
    static constexpr int32_t BidSizeY = territory::kBidBase;
    static constexpr int32_t BidBase = territory::kBidBase;
    static constexpr const char* DefaultColor = "#FFFFFFFF";
    static constexpr int32_t kItemsPerFrame = 100;

    AllianceTerritoryBorderGenerator();
    ~AllianceTerritoryBorderGenerator() override;

    void SetData(int32_t row, int32_t col, std::vector<int32_t> block_x, std::vector<int32_t> block_y,
                 std::vector<int64_t> block_aid, std::vector<int64_t> block_seq, std::vector<int32_t> block_status,
                 std::vector<int64_t> aid_list, std::vector<std::string> aid_color_list);
    void SetIncData(int32_t row, int32_t col, std::vector<int32_t> block_x, std::vector<int32_t> block_y,
                    std::vector<int64_t> block_aid, std::vector<int64_t> block_seq, std::vector<int32_t> block_status,
                    std::vector<int64_t> aid_list, std::vector<std::string> aid_color_list,
                    std::optional<std::vector<int32_t>> remove_x, std::optional<std::vector<int32_t>> remove_y);
    void SetBuildingData(int32_t row, int32_t col, std::vector<int32_t> building_x, std::vector<int32_t> building_y,
                         std::vector<int32_t> building_size, std::vector<int64_t> building_aid,
                         std::vector<int64_t> building_seq, std::vector<int64_t> building_time,
                         std::vector<int32_t> building_status, std::vector<int64_t> aid_list,
                         std::vector<std::string> aid_color_list);
    void SetLineWidth(float line_width, int32_t row, int32_t col);
    /// Shows or hides every drawn border.
    void SetActive(bool is_active);

    bool IsBaseView() const { return m_is_base_view; }
    void SetIsBaseView(bool is_base_view) { m_is_base_view = is_base_view; }
    float LineWidth() const;
    void SetLineWidthValue(float line_width);

    /// Jobs waiting, the running one not counted.
    int32_t QueuedJobCount() const { return static_cast<int32_t>(m_data_queue.size()); }
    bool IsJobRunning() const { return m_cur_action != nullptr; }
    /// For tests and tools: the store, for reading while no job runs.
    const territory::TerritoryStore& Store() const { return *m_store; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Takes up newly published results; false when there were none.
    bool Draw();
    void DrawBase(int32_t index);
    void DrawGlobal(int32_t index);

    int32_t BlockItemSize = 160000;
    int32_t LineItemSize = 10000;

private:
    struct Job {
        std::function<void(territory::TerritoryStore&, bool base_view)> m_body;
    };

    void Enqueue(std::shared_ptr<Job> job);
    void HandleThreadQueue();
    territory::TerritoryStore& CreatedStore() const;
    void OnJobDone();

    bool m_is_base_view = true;
    std::shared_ptr<territory::TerritoryStore> m_store;
    std::deque<std::shared_ptr<Job>> m_data_queue;
    std::shared_ptr<Job> m_cur_action;
    std::weak_ptr<Job> m_last_update_width_action;

    std::vector<std::vector<Vector3>> m_temp_point_array_list;
    std::vector<territory::OverviewMeshData> m_temp_mesh_data_list;
    std::vector<std::string> m_temp_color_list;
    std::vector<int32_t> m_temp_display_type_list;
    /// The view whose lists are being drawn.
    bool m_drawing_base_view = true;
    int32_t m_current_draw_ptr = -1;
    std::shared_ptr<MapItemPool> m_item_pool;
    Ref<Node> m_item_root;
};

}  // namespace kavo
