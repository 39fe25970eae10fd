/*
 * Holds the fight's resources from request to destruction. LoadResource files a new resource under
 * its name and queues it, and Update fetches the head of that queue, one at a time. Finished
 * fetches go into a second queue, from which Update runs the completions. A resource is in the
 * live map while referenced; when its last reference goes it is either destroyed or parked, and a
 * parked one can be revived by name until its cache time runs out.
 */
#include "fight/view/resources/new_resource_mgr.h"

#include <algorithm>

#include "base/console.h"
#include "fight/view/resources/csv_list_asset.h"
#include "fight/view/resources/down_load_helper.h"
#include "fight/view/resources/globle_config.h"
#include "fight/view/resources/res_infos_resource.h"
#include "fight/view/resources/res_preload_checker.h"
#include "fight/view/scene_mgr.h"
#include "platform/engine/node.h"
#include "resources/packs/google_asset_mgr.h"

namespace kavo {
namespace {

using namespace KavoGame;

// Gives every class the same function signature, so that the table below can hold plain pointers.
template <class T>
ResourcePtr Make(const ResInfoPtr& entry) {
    return std::make_shared<T>(entry);
}

using Maker = ResourcePtr (*)(const ResInfoPtr&);

// The match is exact, including case: "IconInfo" is found, "iconInfo" is not. Null for an unknown
// type becomes an error in LoadResource.
Maker MakerOf(std::string_view type) {
    static constexpr std::pair<std::string_view, Maker> kClasses[] = {
        {"resInfo", Make<ResInfosResource>},
        {"csvInfo", Make<CsvListAsset>},
        {"mainInfo", Make<ManifestResource>},
        {"preShaderInfo", Make<PreloadShaderResource>},
        {"shaderInfo", Make<ShaderResource>},
        {"IconInfo", Make<TextureResource>},
        {"textureInfo", Make<TextureResource>},
        {"soundInfo", Make<SoundResource>},
        {"sceneDataInfo", Make<SceneDataResource>},
        {"lightMapInfo", Make<LightMapResource>},
        {"ModelInfo", Make<Resource>},
        {"panelInfo", Make<Resource>},
        {"effectInfo", Make<Resource>},
        {"boneInfo", Make<Resource>},
        {"timelineInfo", Make<Resource>},
        {"spineInfo", Make<Resource>},
        {"spriteAnimation", Make<Resource>},
        {"nono", Make<Resource>},
    };
    for (const auto& [name, make] : kClasses)
        if (name == type)
            return make;
    return nullptr;
}

// Gives a line with the number of resources, then one line each, numbered from 0, with the
// reference count. An empty map gives empty text.
std::string DebugText(const OrderedMap<std::string, ResourcePtr>& resources, std::string_view gap) {
    if (resources.empty())
        return {};
    std::string text = "数量：" + std::to_string(resources.size());
    int32_t index = 0;
    for (const auto& [name, res] : resources)
        text +=
            "\n" + std::to_string(index++) + ".[引用：" + std::to_string(res->GetRef()) + "]" + std::string(gap) + name;
    return text + "\n";
}

}  // namespace

void NewResourceMgr::Init() {
    // Later calls do nothing, so Update can call this before each fetch without a second helper
    // being made.
    if (m_downLoadHelper)
        return;
    m_downLoadHelper = Node::Create("downLoadHelper")->AddComponent<DownLoadHelper>();
}

ResourcePtr NewResourceMgr::NewResource(const ResInfoPtr& entry) {
    const Maker make = entry ? MakerOf(entry->iType) : nullptr;
    return make ? make(entry) : nullptr;
}

// Adds a reference on both successful paths, so each resource obtained here must be given back
// through UnLoadResource. A parked resource returns to the live map without a new fetch.
ResourcePtr NewResourceMgr::GetResource(const std::string& name) {
    if (const ResourcePtr* live = m_mapResource.Find(name)) {
        (*live)->AddRef();
        return *live;
    }
    const ResourcePtr* parked = m_mapUnLoad.Find(name);
    if (!parked)
        return nullptr;
    // `parked` points into the map and is invalid after the removal, so the resource is copied out
    // first.
    const ResourcePtr res = *parked;
    m_mapUnLoad.Remove(name);
    res->AddRef();
    m_mapResource.Set(name, res);
    return res;
}

bool NewResourceMgr::HasResource(std::string_view name) const {
    return m_mapResource.Contains(name) || m_mapUnLoad.Contains(name);
}

ResourcePtr NewResourceMgr::LoadResource(const ResInfoPtr& entry, ResourceCallback callback) {
    ResourcePtr res = GetResource(entry->strName);
    if (!res) {
        res = NewResource(entry);
        // An unknown type throws before anything is stored, which leaves the map and the queue as
        // they were.
        if (!res) {
            console::LogError("res is null:" + entry->strName);
            throw Error("ResourceError", "no resource class for the type '" + entry->iType + "' of " + entry->strName);
        }
        res->AddRef();
        res->SetLoadedEvent(std::move(callback));
        // Filed before it is fetched, so that a second request for the same name finds it and adds
        // a callback instead of a second fetch.
        m_mapResource.Set(entry->strName, res);
        m_DelayQuestDownLoader.push_back(res);
        return res;
    }
    // A fetch sets its final state before Update runs the completion. While a failed resource
    // still waits in this queue, a new callback can join that completion.
    const bool completing = std::ranges::find(m_DelayNotifyDownLoaded, res) != m_DelayNotifyDownLoaded.end();
    // A failed fetch that has completed already runs no completion any more.
    if (res->IsLoaded() || (res->GetState() == eRS_NoFile && !completing))
        m_listResLoaded.push_back({std::move(callback), res});
    else
        res->AddLoadedEvent(std::move(callback));
    return res;
}

bool NewResourceMgr::UnLoadResource(const ResourcePtr& res, bool atOnce) {
    // A resource already at 0 is ignored, so a surplus call cannot push its count below 0 or park
    // it again.
    if (!res || res->GetRef() <= 0)
        return false;
    if (res->SubRef() > 0)
        return false;
    const std::string& name = res->GetResInfo()->strName;
    // Leaves the live map before it is destroyed or parked, so that a name is never in both maps.
    m_mapResource.Remove(name);
    if (atOnce)
        res->Destroy();
    else
        m_mapUnLoad.Set(name, res);
    return false;
}

// Only queues the resource: the completion runs from Update, not inside the fetcher's routine.
void NewResourceMgr::OnDownLoadend(const ResourcePtr& res) {
    m_DelayNotifyDownLoaded.push_back(res);
}

void NewResourceMgr::Update(float /*fTime*/, float fDTime) {
    if (!m_DelayQuestDownLoader.empty()) {
        const ResourcePtr head = m_DelayQuestDownLoader.front();
        // The head stays queued during its fetch and is dropped in a later update, once its state
        // is final. The next resource therefore starts one update after that at the earliest. One
        // destroyed while waiting is dropped without being fetched.
        switch (head->GetState()) {
            case eRS_Loaded:
            case eRS_NoFile:
            case eRS_Destroy:
                m_DelayQuestDownLoader.pop_front();
                break;
            case eRS_None:
                Init();
                // A resource destroyed during its fetch leaves the queue at once, but its fetch still runs to its
                // end; the fetcher holds one fetch's state at a time.
                if (m_downLoadHelper->IsFetching())
                    break;
                // Set before the fetch starts, so that it cannot overwrite a final state set by
                // the fetch, and the next update does not start the same resource again.
                head->SetState(eRS_Loading);
                m_downLoadHelper->InitNewDownLoad(head, [](const ResourcePtr& res) {
                    // The manager is looked up when the fetch ends, since it may be gone by then.
                    if (NewResourceMgr* manager = NewResourceMgr::Instance())
                        manager->OnDownLoadend(res);
                });
                if (ResPreloadChecker* checker = ResPreloadChecker::GetInstance();
                    checker && SceneMgr::Instance() && SceneMgr::Instance()->IsLoaded())
                    checker->StatisticResId(head->GetResInfo()->nResID);
                break;
            case eRS_Loading:
                break;
        }
    }
    if (!m_DelayNotifyDownLoaded.empty()) {
        const ResourcePtr res = m_DelayNotifyDownLoaded.front();
        // Taken off before its completion runs. A callback that requests this same failed resource
        // again then goes to `m_listResLoaded`, not to the completion already under way.
        m_DelayNotifyDownLoaded.pop_front();
        if (GlobleConfig::m_gameState == eGameState::Game) {
            // An error in the loaded step is logged and goes no further, so the callbacks waiting
            // for the resource still run.
            try {
                res->OnLoadedLogic();
            } catch (const Error& error) {
                console::LogError("资源加载后处理出错：" + res->GetResInfo()->strName + "  " + error.what());
            }
        }
        res->OnLoadedEvent();
    }
    // Callbacks may add more, which run in this same pass.
    for (size_t index = 0; index < m_listResLoaded.size(); ++index) {
        // Copied because a callback may add records, and the growing vector could move its storage
        // away under a reference.
        const AsynResLoaded record = m_listResLoaded[index];
        if (record.call)
            record.call(record.res);
    }
    m_listResLoaded.clear();
    // Collected first and removed afterwards, as removing entries inside the loop would change the
    // map being walked.
    std::vector<ResourcePtr> expired;
    for (const auto& [name, res] : m_mapUnLoad)
        // A failed fetch has nothing to keep, so it goes as soon as it has completed.
        if (res->UpdatingCacheTime(fDTime) ||
            (res->GetState() == eRS_NoFile &&
             std::ranges::find(m_DelayNotifyDownLoaded, res) == m_DelayNotifyDownLoaded.end()))
            expired.push_back(res);
    for (const ResourcePtr& res : expired) {
        m_mapUnLoad.Remove(res->GetResInfo()->strName);
        // `expired` still holds the resource after its removal from the map, so it is alive for
        // this call.
        res->Destroy();
    }
}

void NewResourceMgr::Destroy() {
    // Fetches and completions still waiting are dropped from the queues, not carried out.
    m_DelayQuestDownLoader.clear();
    m_DelayNotifyDownLoaded.clear();
    for (const ResourcePtr& res : m_mapResource.Values())
        res->Destroy();
    for (const ResourcePtr& res : m_mapUnLoad.Values())
        res->Destroy();
    m_mapResource.Clear();
    m_mapUnLoad.Clear();
    m_listResLoaded.clear();
}

bool NewResourceMgr::DownloadGoogleResource(const ResourcePtr& res, ResourceCallback callback) {
    // The url "ui/icon" gives "fightgame@ui@icon": "@" where the fetcher's bundle names have "%",
    // and no ending.
    std::string path = "fightgame@" + res->GetResInfo()->strUrl;
    std::ranges::replace(path, '/', '@');
    // False means that nothing was started and the callback will not run, so the caller has to get
    // the bundle another way.
    if (!GoogleAssetMgr::HasPackage("", "fightgame"))
        return false;
    // The lambda shares ownership of the resource, which keeps it alive until the bundle arrives.
    GoogleAssetMgr::LoadAssetBundle("", "fightgame", path, {},
                                    [res, callback = std::move(callback)](Ref<engine::Bundle> bundle) {
                                        res->SetResourceWithAssetBundle(bundle);
                                        res->SetState(eRS_Loaded);
                                        res->SetDownLoadProcess(1);
                                        if (callback)
                                            callback(res);
                                    });
    return true;
}

std::string NewResourceMgr::GetLoadResource() const {
    return DebugText(m_mapResource, "  ");
}

// Resources listed here show a count of 0, since they are parked when their last reference goes.
std::string NewResourceMgr::GetUnLoadResource() const {
    return DebugText(m_mapUnLoad, " ");
}

}  // namespace kavo
