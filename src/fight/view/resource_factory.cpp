/*
 * Turns an id, a name or a table entry into a resource of the resource manager. The id and name
 * overloads look the entry up and hand it to the entry overload, which alone passes loads on.
 * Loading and unloading obtain the manager through CreateInstance, while the two text queries
 * settle for an existing one and give empty text without it.
 */
#include "fight/view/resource_factory.h"

#include "fight/view/resources/new_resource_mgr.h"
#include "fight/view/resources/res_infos_resource.h"
#include "platform/engine/assets/resources.h"

namespace kavo {
namespace {

NewResourceMgr& Manager() {
    return *NewResourceMgr::CreateInstance(true);
}

}  // namespace

ResourceFactory::ResourcePtr ResourceFactory::LoadResource(int32_t resID, ResourceCallback callback) {
    if (resID == 0)
        return nullptr;
    return LoadResource(KavoGame::ResInfosResource::GetResInfo(resID), std::move(callback));
}

ResourceFactory::ResourcePtr ResourceFactory::LoadResource(const std::string& name, ResourceCallback callback) {
    KavoGame::ResInfoPtr entry = KavoGame::ResInfosResource::GetResInfo(name);
    // Only the name overload tests the url; an entry found by id goes on even if its url is empty.
    if (entry && entry->strUrl.empty())
        entry = nullptr;
    return LoadResource(entry, std::move(callback));
}

ResourceFactory::ResourcePtr ResourceFactory::LoadResource(const KavoGame::ResInfoPtr& entry,
                                                           ResourceCallback callback) {
    // The callback runs before this call returns, so it cannot rely on the caller having stored
    // the result yet.
    if (!entry) {
        if (callback)
            callback(nullptr);
        return nullptr;
    }
    return Manager().LoadResource(entry, std::move(callback));
}

// Null is ignored, so a caller may pass on the result of a load that gave nothing.
void ResourceFactory::UnLoadResource(const ResourcePtr& res, bool atOnce) {
    if (res)
        Manager().UnLoadResource(res, atOnce);
}

void ResourceFactory::GC() {
    // The engine frees unused assets in one pass; the repeated collections of a managed runtime have no match here.
    engine::Resources::UnloadUnusedAssets();
}

std::string ResourceFactory::GetLoadResource() const {
    const NewResourceMgr* manager = NewResourceMgr::Instance();
    return manager ? manager->GetLoadResource() : std::string();
}

std::string ResourceFactory::GetUnLoadResource() const {
    const NewResourceMgr* manager = NewResourceMgr::Instance();
    return manager ? manager->GetUnLoadResource() : std::string();
}

}  // namespace kavo
