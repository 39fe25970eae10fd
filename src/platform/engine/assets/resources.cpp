/*
 * Holds the built-in library and defers loads: a request counts as done once the frame count has
 * passed its starting frame.
 */
#include "platform/engine/assets/resources.h"

#include "base/immortal.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/render/shader.h"

namespace kavo::engine {

AssetRequest::AssetRequest(std::function<Ref<Object>()> load)
    : m_load(std::move(load)), m_start_frame(Time::FrameCount()) {}

bool AssetRequest::IsDone() const {
    return Time::FrameCount() > m_start_frame;
}

Ref<Object> AssetRequest::Asset() {
    // The loader is emptied before it runs, so it runs at most once, even if it raises; later
    // calls return the stored result.
    if (m_load)
        m_asset = std::exchange(m_load, {})();
    return m_asset;
}

AssetLibrary& Resources::Library() {
    static Immortal<AssetLibrary> library;
    return *library;
}

// Gathers the ids that component fields refer to; the library then adds what those assets need.
void Resources::UnloadUnusedAssets() {
    std::unordered_set<uint64_t> used;
    ForEachComponent([&](const Component& component) {
        VisitFieldRefs(component, [&](const Ref<Object>& object) { used.insert(object.Id()); });
    });
    // Templates are copied, not referred to, and shaders are found by name; neither shows up in a field.
    Library().DestroyLoadedExcept(used, [](const Object& asset) {
        return dynamic_cast<const Node*>(&asset) || dynamic_cast<const Shader*>(&asset);
    });
}

}  // namespace kavo::engine
