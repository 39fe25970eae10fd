/*
 * Keeps two tables under lower-cased names: free nodes and the templates they are cloned from.
 * Init fills both from the parent's children, GetItem takes a free node or clones the template,
 * and AddItem brings a node back. GetItem relies on HasItem having just trimmed dead nodes from
 * the end of the list.
 */
#include "map/world/map_item_pool.h"

#include "base/console.h"
#include "base/text.h"
#include "core/util/param_list.h"
#include "platform/engine/node.h"
#include "resources/facade/res_mgr.h"

namespace kavo {

void MapItemPool::Init(Ref<Node> parent, int32_t item_type_count, int32_t item_count) {
    m_item_count = item_count;
    m_item_dict.Clear();
    m_item_template_dict.Clear();
    m_up_to_lower_dic.clear();
    // The count is a hint from the scripts: a bounded reservation, so that a wild one allocates nothing.
    m_up_to_lower_dic.reserve(static_cast<size_t>(std::clamp(item_type_count, 0, 1024)));
    m_parent_trans = parent;
    if (!parent)
        return;
    for (const Ref<Node> child : parent->Children()) {
        // The template must be recorded first: AddItem then recognises the node, hides it and
        // keeps it out of the free list. A second child with the same lower-cased name becomes an
        // ordinary free node.
        AddTempItem(child);
        AddItem(child, false, 0);
    }
}

void MapItemPool::AddTempItem(Ref<Node> trans) {
    if (!trans)
        return;
    const std::string key = StringToLower(trans->Name());
    if (!m_item_template_dict.Contains(key))
        m_item_template_dict.Set(key, trans);
}

void MapItemPool::AddItem(Ref<Node> trans, bool /*insert_from_head*/, int32_t /*index*/) {
    if (!trans)
        return;
    QZUtil::RemoveParamList(trans);
    const std::string key = StringToLower(trans->Name());
    FreeList& free = m_item_dict[key];
    if (free.capacity() == 0)
        free.reserve(static_cast<size_t>(std::clamp(m_item_count, 0, 1024)));
    if (const Ref<Node>* original = m_item_template_dict.Find(key); original && *original == trans) {
        trans->SetActive(false);
        return;
    }
    // With a limit of 10, an eleventh free node is destroyed, unless removal is switched off and
    // the list may grow. The signed comparison makes a negative limit count as already reached.
    if (std::cmp_greater_equal(free.size(), m_item_count) && m_can_remove) {
        engine::Destroy(trans);
        return;
    }
    m_item_dict[key].push_back(trans);
}

// Dead nodes deeper in the list stay until they reach the end. A live template alone is enough for
// true.
bool MapItemPool::HasItem(std::string_view name) {
    const std::string key = StringToLower(name);
    bool has_free = false;
    if (FreeList* free = m_item_dict.Find(key)) {
        while (!free->empty() && !free->back())
            free->pop_back();
        has_free = !free->empty();
    }
    const Ref<Node>* original = m_item_template_dict.Find(key);
    return has_free || (original && *original);
}

Ref<Node> MapItemPool::GetItem(std::string_view name, bool active_all_children) {
    const std::string key = StringToLower(name);
    if (!HasItem(key)) {
        console::LogError("[Error, GetItem !m_item_dict.ContainsKey:" + key);
        return {};
    }
    FreeList* free = m_item_dict.Find(key);
    Ref<Node> node;
    // HasItem was true, so an empty list means that the template exists and is alive.
    if (!free || free->empty()) {
        node = engine::Instantiate(m_item_template_dict.At(key));
    } else {
        node = free->back();
        free->pop_back();
    }
    if (m_parent_trans)
        node->SetParent(m_parent_trans, Keep::World);
    ShowHandedOut(node, name, active_all_children);
    return node;
}

void MapItemPool::TransHasDestroyed(std::string_view obj_path) {
    // Either kind of slash ends the folder part, and a path without one is used whole.
    const size_t slash = obj_path.find_last_of("/\\");
    const std::string name(slash == std::string_view::npos ? obj_path : obj_path.substr(slash + 1));
    m_item_dict.Remove(name);
    m_item_template_dict.Remove(name);
}

void MapItemPool::PoolDeleteCallbackRegister(std::string_view pool_type) {
    // The weak pointer keeps the callback from prolonging the pool's life; once the pool is gone,
    // it does nothing.
    ResMgr::AddDeleteCallback(pool_type, [weak = weak_from_this()](std::string path) {
        if (const auto pool = weak.lock())
            pool->TransHasDestroyed(path);
    });
}

// The reference points into the cache, which Init empties, so callers here copy the key.
const std::string& MapItemPool::StringToLower(std::string_view text) {
    if (const auto found = m_up_to_lower_dic.find(text); found != m_up_to_lower_dic.end())
        return found->second;
    return m_up_to_lower_dic.emplace(std::string(text), ToLower(text)).first->second;
}

// Templates and nodes already handed out are untouched, so GetItem can go on cloning.
void MapItemPool::ClearAllItem() {
    for (auto& [key, free] : m_item_dict) {
        for (auto node = free.rbegin(); node != free.rend(); ++node)
            engine::Destroy(*node);
        free.clear();
    }
}

}  // namespace kavo
