#pragma once

#include <cstdint>
#include <string>

#include "base/singleton.h"
#include "fight/view/resources/resource.h"

namespace kavo {

/// The one door through which the fight mode acquires and releases its assets.
class ResourceFactory final : public ServerSingleton<ResourceFactory> {
public:
    using ResourcePtr = KavoGame::ResourcePtr;
    using ResourceCallback = KavoGame::ResourceCallback;

    /// Id 0 gives null and never calls back. An id, or a name, that the resource table lacks calls back with null at
    /// once, as does a name without url.
    ResourcePtr LoadResource(int32_t resID, ResourceCallback callback);
    ResourcePtr LoadResource(const std::string& name, ResourceCallback callback);
    ResourcePtr LoadResource(const KavoGame::ResInfoPtr& entry, ResourceCallback callback);
    void UnLoadResource(const ResourcePtr& res, bool atOnce = false);

    /// Frees the engine's assets that nothing uses.
    static void GC();
    void Destroy() override { GC(); }

    std::string GetLoadResource() const;
    std::string GetUnLoadResource() const;
};

}  // namespace kavo
