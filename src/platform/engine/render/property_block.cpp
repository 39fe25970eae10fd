#include "platform/engine/render/property_block.h"

#include <deque>
#include <mutex>

#include "base/error.h"

namespace kavo::engine {
namespace {

struct PropertyNames {
    std::mutex m_lock;
    /// Id n names the property at n − 1.
    std::deque<std::string> m_names;
    OrderedMap<std::string, int32_t> m_ids;
};

PropertyNames& Names() {
    // Ids are handed out for the process's life, so that a restart keeps them valid in stored tables.
    static PropertyNames names;
    return names;
}

}  // namespace

int32_t PropertyToId(std::string_view name) {
    PropertyNames& names = Names();
    const std::scoped_lock lock(names.m_lock);
    if (const int32_t* id = names.m_ids.Find(name))
        return *id;
    names.m_names.emplace_back(name);
    const auto id = static_cast<int32_t>(names.m_names.size());
    names.m_ids.Set(name, id);
    return id;
}

const std::string& PropertyName(int32_t id) {
    PropertyNames& names = Names();
    const std::scoped_lock lock(names.m_lock);
    if (id < 1 || static_cast<size_t>(id) > names.m_names.size())
        throw RangeError(fmt::format("no shader property has the id {}", id));
    // A deque keeps its elements in place as it grows.
    return names.m_names[static_cast<size_t>(id - 1)];
}

}  // namespace kavo::engine
