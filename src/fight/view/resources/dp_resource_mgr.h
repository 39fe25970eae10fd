#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "platform/engine/assets/bundle.h"

namespace kavo {

/// A bundle that fight bundles depend on, counted by the resources that hold it.
struct DPResource {
    int32_t AddRef() { return ++m_ref; }
    int32_t SubRef() { return --m_ref; }

    Ref<engine::Bundle> m_assertBundle;
    int32_t m_ref = 0;
};

/// Keeps the dependency bundles that fight bundles share, by name.
class DPResourceMgr final : public ServerSingleton<DPResourceMgr> {
public:
    /// Registers a bundle with one reference. A name already there is logged and the new bundle left alone.
    void Add(const std::string& name, Ref<engine::Bundle> bundle);
    /// Takes one reference off; at 0 the bundle is unloaded with its assets and forgotten.
    void Remove(std::string_view name);
    /// Adds no reference.
    DPResource* GetResource(std::string_view name) { return m_mapResource.Find(name); }

    OrderedMap<std::string, DPResource> m_mapResource;
};

}  // namespace kavo
