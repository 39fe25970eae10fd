#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace kavo {

/// Keeps the instances of one template under one parent and hands them out again, singly or as a grid. Set up with a
/// list of `Item`s instead, it stacks groups of several templates in centred rows.
class ObjInstantian {
public:
    /// A template of the grouped layout, which is found by name among the parent's children.
    struct Item {
        std::string m_name;
        int32_t m_height = 0;
        int32_t m_width = 0;
        int32_t m_line_num = 1;
    };

    /// A template that is a child of `parent` is replaced by a copy outside it.
    void Init(Ref<Node> parent, Ref<Node> instantiate, float height, float weight, int32_t line_num);
    /// Adopts the parent's children, of which the first is the template. Without `force_bouns` its widgets give the
    /// size of an item.
    void Init(Ref<Node> parent, float height, float weight, int32_t line_num, bool force_bouns);
    void Init(Ref<Node> parent, std::vector<Item> items);

    /// The first free item or a new one, active and at the parent's origin.
    Ref<Node> AddItem();
    /// `set_status` is the item's active state from now on.
    void ReturnItem(Ref<Node> item, bool set_status);
    void ReturnAllItem();

    /// Hands out the first `count` items, in use or not, and frees the others.
    void Instantiate(int32_t count, std::vector<Ref<Node>>& result, bool reposition);
    std::vector<Ref<Node>> Instantiate(int32_t count, bool reposition);
    /// Lays out one group below the last; `is_first_line` starts again at the top.
    void GopInstantiate(int32_t count, std::vector<Ref<Node>>& result, int32_t index, bool is_first_line,
                        int32_t top_empty_gap);

    int32_t GetItemCount() const;
    void DeleteItem(Ref<Node> item);
    /// Keeps the first, free.
    void DestoryAllItem();
    void Clear();

private:
    struct Slot {
        Ref<Node> m_node;
        bool m_in_use = false;
    };
    /// The first `m_used` items belong to the layout in progress.
    struct Group {
        std::vector<Ref<Node>> m_created;
        int32_t m_used = 0;
    };

    Ref<Node> Use(int32_t index);
    void Free(Slot& slot);
    void Place(Ref<Node> item, const std::string& name) const;
    Vector3 GridPosition(int32_t index) const;
    void RestartGroups();
    Ref<Node> Use(Group& group);

    Ref<Node> cur_parent;
    Ref<Node> instantiate_obj;
    float create_item_height = 0;
    float create_item_weight = 0;
    int32_t create_item_line_num = 1;
    std::string create_item_name;
    std::vector<Slot> create_item_list;

    std::vector<Item> m_item_list;
    /// By index into `m_item_list`.
    std::map<int32_t, Group> m_groups;
    /// The centre of the last row, downwards.
    float m_insert_position_y = 0;
    float m_last_trans_height = 0;
};

}  // namespace kavo
