/*
 * Carries territory data from script calls to border nodes on screen. Incremental, building and
 * line width changes become queued jobs that a worker runs on the shared store, while SetData
 * replaces the blocks on the calling thread. Finished outlines wait in the store until OnUpdate,
 * through Draw, moves them into the m_temp lists and spreads the node work over frames. The store
 * lock covers a whole job, the data lock only the line width and the published lists. OnCreate has
 * to run before SetData, the line width calls or a frame; other jobs may be queued earlier.
 */
#include "map/territory/alliance_territory_border_generator.h"

#include "base/console.h"
#include "map/world/map_item_pool.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/render/renderer.h"
#include "ui/facade/rivo/materials.h"

namespace kavo {

using namespace territory;

namespace {

constexpr int32_t kReturnedIndex = 100000;
// These are names of pool items. The overview uses kBorder for all its meshes; the close view
// picks between the two.
constexpr const char* kBorder = "alliance_territory_border";
constexpr const char* kInvalidBorder = "alliance_territory_invalid_border";

}  // namespace

AllianceTerritoryBorderGenerator::AllianceTerritoryBorderGenerator() = default;
AllianceTerritoryBorderGenerator::~AllianceTerritoryBorderGenerator() = default;

// The store and the pool are made here because the block sizes and the "item_pool" node are only
// read once the node wakes. The queue is started last, since it refuses to run without a store.
void AllianceTerritoryBorderGenerator::OnCreate() {
    m_store = std::make_shared<TerritoryStore>(BlockItemSize, LineItemSize);
    m_item_pool = std::make_shared<MapItemPool>();
    m_item_pool->Init(GetNode()->Find("item_pool"), 20, 100);
    m_item_pool->SetOtherDeactive();
    m_item_root = GetNode()->Find("item_root");
    // Data handed over before the node woke the component waited for the store.
    HandleThreadQueue();
}

void AllianceTerritoryBorderGenerator::OnDestroy() {
    // A job on its worker keeps the store alive and finishes there; its completion finds this component gone.
    m_data_queue.clear();
    m_cur_action.reset();
}

territory::TerritoryStore& AllianceTerritoryBorderGenerator::CreatedStore() const {
    // The store takes its sizes from the fields, which the scene sets before the component wakes.
    if (!m_store)
        throw Error("the territory borders are used before their node has woken them");
    return *m_store;
}

// Takes the data lock, not the store lock, so that drawing a line need not wait for a whole job to
// end.
float AllianceTerritoryBorderGenerator::LineWidth() const {
    territory::TerritoryStore& store = CreatedStore();
    const std::lock_guard lock(store.m_data_lock);
    return store.m_line_width;
}

void AllianceTerritoryBorderGenerator::SetLineWidthValue(float line_width) {
    territory::TerritoryStore& store = CreatedStore();
    const std::lock_guard lock(store.m_data_lock);
    store.m_line_width = line_width;
}

// Works at once instead of queueing, so the caller waits for the pass. Jobs already queued stay in
// the queue and run later on the replaced blocks.
void AllianceTerritoryBorderGenerator::SetData(int32_t row, int32_t col, std::vector<int32_t> block_x,
                                               std::vector<int32_t> block_y, std::vector<int64_t> block_aid,
                                               std::vector<int64_t> block_seq, std::vector<int32_t> block_status,
                                               std::vector<int64_t> aid_list, std::vector<std::string> aid_color_list) {
    const BlockLists blocks{std::move(block_x), std::move(block_y), std::move(block_aid), std::move(block_seq),
                            std::move(block_status)};
    const ColorLists colors{std::move(aid_list), std::move(aid_color_list)};
    // A running job holds the lock for its whole body, so the replacement waits for it.
    territory::TerritoryStore& store = CreatedStore();
    // Has to come before the two Clear calls: refused input raises here while the old blocks and
    // colours are still in place.
    RegionPass::CheckUpdate(blocks, colors, nullptr, nullptr);
    const std::lock_guard lock(store.m_store_lock);
    store.m_color_dict.Clear();
    store.m_block_dict.Clear();
    RegionPass(store).UpdateData(row, col, blocks, colors, nullptr, nullptr, m_is_base_view);
}

// The lists move into the job because it runs after this call has returned. They are not checked
// here, so input that is refused raises inside the job and is logged there.
void AllianceTerritoryBorderGenerator::SetIncData(int32_t row, int32_t col, std::vector<int32_t> block_x,
                                                  std::vector<int32_t> block_y, std::vector<int64_t> block_aid,
                                                  std::vector<int64_t> block_seq, std::vector<int32_t> block_status,
                                                  std::vector<int64_t> aid_list,
                                                  std::vector<std::string> aid_color_list,
                                                  std::optional<std::vector<int32_t>> remove_x,
                                                  std::optional<std::vector<int32_t>> remove_y) {
    auto job = std::make_shared<Job>();
    job->m_body = [row, col,
                   blocks = BlockLists{std::move(block_x), std::move(block_y), std::move(block_aid),
                                       std::move(block_seq), std::move(block_status)},
                   colors = ColorLists{std::move(aid_list), std::move(aid_color_list)}, remove_x = std::move(remove_x),
                   remove_y = std::move(remove_y)](TerritoryStore& store, bool base_view) {
        // An absent removal list is passed as null. The pointers lead into the job's own captures,
        // which outlive the pass.
        RegionPass(store).UpdateData(row, col, blocks, colors, remove_x ? &*remove_x : nullptr,
                                     remove_y ? &*remove_y : nullptr, base_view);
    };
    Enqueue(std::move(job));
}

void AllianceTerritoryBorderGenerator::SetBuildingData(
    int32_t row, int32_t col, std::vector<int32_t> building_x, std::vector<int32_t> building_y,
    std::vector<int32_t> building_size, std::vector<int64_t> building_aid, std::vector<int64_t> building_seq,
    std::vector<int64_t> building_time, std::vector<int32_t> building_status, std::vector<int64_t> aid_list,
    std::vector<std::string> aid_color_list) {
    auto job = std::make_shared<Job>();
    job->m_body = [row, col,
                   buildings = BuildingLists{std::move(building_x), std::move(building_y), std::move(building_size),
                                             std::move(building_aid), std::move(building_seq), std::move(building_time),
                                             std::move(building_status)},
                   colors = ColorLists{std::move(aid_list), std::move(aid_color_list)}](TerritoryStore& store,
                                                                                        bool base_view) {
        RegionPass(store).UpdateBuildingData(row, col, buildings, colors, base_view);
    };
    Enqueue(std::move(job));
}

// The width is stored at once, so lines drawn from now on use it, and a job is queued as well to
// rebuild the overview with it.
void AllianceTerritoryBorderGenerator::SetLineWidth(float line_width, int32_t row, int32_t col) {
    SetLineWidthValue(line_width);
    // A width job that is next in line is replaced by the new one. With W1 waiting alone, the
    // queue becomes W2; with D, W1 waiting, W1 is not at the front and the queue becomes D, W1,
    // W2. Once the last width job is gone, lock() gives null and matches nothing.
    if (!m_data_queue.empty() && m_data_queue.front() == m_last_update_width_action.lock())
        m_data_queue.pop_front();
    auto job = std::make_shared<Job>();
    job->m_body = [line_width, row, col](TerritoryStore& store, bool) {
        RegionPass(store).HandleOverviewData(line_width, row, col);
    };
    m_last_update_width_action = job;
    Enqueue(std::move(job));
}

void AllianceTerritoryBorderGenerator::Enqueue(std::shared_ptr<Job> job) {
    m_data_queue.push_back(std::move(job));
    HandleThreadQueue();
}

// Starts at most one job. The queue and m_cur_action have no lock, so the worker never touches
// them and reports back through Dispatcher::Post.
void AllianceTerritoryBorderGenerator::HandleThreadQueue() {
    if (m_cur_action || m_data_queue.empty() || !m_store)
        return;
    m_cur_action = std::move(m_data_queue.front());
    m_data_queue.pop_front();
    // The view is copied when the job starts, not when it was queued; a switch during the run does
    // not reach it.
    engine::Dispatcher::RunAsync([job = m_cur_action, store = m_store, base_view = m_is_base_view,
                                  self = Ref<AllianceTerritoryBorderGenerator>(this)] {
        // A failed job ends alone, logged before its completion is posted: the next one starts all the same.
        console::Guarded([&] {
            const std::lock_guard lock(store->m_store_lock);
            job->m_body(*store, base_view);
        });
        engine::Dispatcher::Post([self] {
            if (self)
                self->OnJobDone();
        });
    });
}

// Clearing the finished job comes first, since HandleThreadQueue returns at once while one is set.
void AllianceTerritoryBorderGenerator::OnJobDone() {
    m_cur_action.reset();
    HandleThreadQueue();
}

// Switches the common parent instead of each border. Before OnCreate there is no parent and the
// call does nothing.
void AllianceTerritoryBorderGenerator::SetActive(bool is_active) {
    if (m_item_root)
        m_item_root->SetActive(is_active);
}

void AllianceTerritoryBorderGenerator::OnUpdate() {
    Draw();
    // The lists being drawn belong to one view; after a switch their rest is dropped.
    if (m_drawing_base_view != m_is_base_view)
        m_current_draw_ptr = -1;
    // Goes from the last index down to 0. With 250 outlines, three frames draw 249 to 150, 149 to
    // 50 and 49 to 0, leaving the pointer at -1.
    for (int32_t drawn = 0; m_current_draw_ptr >= 0 && drawn < kItemsPerFrame; ++drawn) {
        // The index is used up before drawing, so an outline that gets no pool item is passed
        // over, not retried each frame.
        const int32_t index = m_current_draw_ptr--;
        if (m_is_base_view)
            DrawBase(index);
        else
            DrawGlobal(index);
    }
}

bool AllianceTerritoryBorderGenerator::Draw() {
    {
        // Held only while lists are moved out; the node work below runs after its release, so a
        // worker that publishes is not held up by it.
        const std::lock_guard lock(m_store->m_data_lock);
        // Only the first list of a view is tested, so all lists of that view must be published
        // together under this lock. Taking them leaves nullopt behind, which keeps a result from
        // being taken twice.
        if (!m_is_base_view && m_store->m_mesh_data_list) {
            m_temp_mesh_data_list = std::move(*std::exchange(m_store->m_mesh_data_list, std::nullopt));
            m_temp_color_list = std::move(*std::exchange(m_store->m_mesh_color_list, std::nullopt));
            m_current_draw_ptr = static_cast<int32_t>(m_temp_mesh_data_list.size()) - 1;
        } else if (m_is_base_view && m_store->m_point_array_list) {
            m_temp_point_array_list = std::move(*std::exchange(m_store->m_point_array_list, std::nullopt));
            m_temp_color_list = std::move(*std::exchange(m_store->m_color_list, std::nullopt));
            m_temp_display_type_list = std::move(*std::exchange(m_store->m_display_type_list, std::nullopt));
            // An empty result gives -1: nothing new is drawn, yet the old borders still go back to
            // the pool.
            m_current_draw_ptr = static_cast<int32_t>(m_temp_point_array_list.size()) - 1;
        } else {
            return false;
        }
    }
    m_drawing_base_view = m_is_base_view;
    if (!m_item_root)
        return true;
    const Ref<Node> pool_parent = m_item_pool->GetParent();
    // Counts down because moving a child to the pool's parent takes it out of this root and would
    // shift the indices after it.
    for (int32_t i = m_item_root->ChildCount() - 1; i >= 0; --i) {
        const Ref<Node> child = m_item_root->Child(i);
        m_item_pool->AddItem(child, false, kReturnedIndex);
        child->SetActive(false);
        child->SetParent(pool_parent, Keep::World);
    }
    return true;
}

void AllianceTerritoryBorderGenerator::DrawBase(int32_t index) {
    std::vector<Vector3>& positions = At(m_temp_point_array_list, index);
    const std::string& color = At(m_temp_color_list, index);
    const bool occupied = At(m_temp_display_type_list, index) == static_cast<int32_t>(DisplayType::Occupied);
    const Ref<Node> node = m_item_pool->GetItem(occupied ? kBorder : kInvalidBorder, false);
    if (!node)
        return;
    RIVO::SetMaterialColor(node, "_Color", color);
    node->SetActive(true);
    node->SetParent(m_item_root, Keep::World);
    if (const Ref<engine::LineRenderer> line = node->GetComponent<engine::LineRenderer>()) {
        // Read when the line is drawn, so lines already on screen keep their width until redrawn.
        // LineWidth locks the data mutex, which is not recursive, so this must stay outside Draw's
        // locked block.
        line->m_width_multiplier = LineWidth();
        line->m_positions = std::move(positions);
    }
}

void AllianceTerritoryBorderGenerator::DrawGlobal(int32_t index) {
    // Each index is drawn once, so its lists move into the mesh.
    OverviewMeshData& data = At(m_temp_mesh_data_list, index);
    // Both views share m_temp_color_list; Draw fills it from the list that belongs to the view it
    // takes up.
    const std::string& color = At(m_temp_color_list, index);
    const Ref<Node> node = m_item_pool->GetItem(kBorder, false);
    if (!node)
        return;
    RIVO::SetMaterialColor(node, "_Color", color);
    node->SetActive(true);
    node->SetParent(m_item_root, Keep::World);
    const Ref<engine::MeshFilter> filter = node->GetComponent<engine::MeshFilter>();
    const Ref<engine::MeshRenderer> renderer = node->GetComponent<engine::MeshRenderer>();
    // Either component is enough to reach the mesh, the filter being preferred. With neither, the
    // node is shown without a new outline.
    if (filter || renderer) {
        // The node's own mesh is reused for each new outline and dies with the node.
        const Ref<engine::Mesh> mesh = filter ? filter->OwnMesh() : renderer->OwnMesh();
        mesh->m_vertices = std::move(data.Vertices);
        mesh->m_triangles = std::move(data.Triangles);
        mesh->m_uv = std::move(data.UV);
        // The new outline may have another vertex count, so per-vertex colours and normals left on
        // a reused mesh would no longer match.
        mesh->m_colors.clear();
        mesh->m_normals.clear();
        // Has to follow the new vertices, from which the bounds are worked out.
        mesh->RecalculateBounds();
    }
}

}  // namespace kavo
