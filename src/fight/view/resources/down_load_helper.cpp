/*
 * Runs a bundle fetch as a coroutine over state kept in the members. InitNewDownLoad resets that
 * state and starts the routine, which waits for the asset update, loads the dependencies and then
 * opens the bundle or reads it from its full location. OnUpdate does the polling: it collects the
 * bundle from a finished open request and sets `_loadOver`, for which the routine waits. Because
 * the members serve one fetch, a new one may start only while IsFetching is false.
 */
#include "fight/view/resources/down_load_helper.h"

#include <algorithm>

#include "base/console.h"
#include "base/files.h"
#include "core/config/qz_file_util.h"
#include "fight/view/fight_settings.h"
#include "fight/view/resources/asset_bundle_manifest.h"
#include "fight/view/resources/dp_resource_mgr.h"
#include "fight/view/resources/globle_config.h"
#include "fight/view/resources/new_resource_mgr.h"
#include "resources/loading/load.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::KavoGame {
namespace {

constexpr float kPollSeconds = 0.5f;
constexpr int32_t kDownloadPriority = 10;
constexpr std::string_view kDestroyedMeanwhile = "下次完成了，但是之前调用了销毁，此时不执行：";

// Bundles that came with the application, zipped or not, skip the download wait.
bool IsShipped(const AssetInfoPtr& info) {
    return info->m_is_local == AssetState::Shipped || info->m_is_local == AssetState::ShippedZipped;
}

/// A local file is read as it is; anything else is asked of its server.
std::shared_ptr<engine::WebRequest> StartFetch(const std::string& location) {
    return location.starts_with("file://") ? nullptr : engine::WebRequest::Get(location);
}

}  // namespace

// The url "ui/icon" gives "fightgame%ui%icon.assetbundle".
std::string DownLoadHelper::BundleName(std::string_view url) {
    std::string name = "fightgame/" + std::string(url);
    std::ranges::replace(name, '/', '%');
    return name + ".assetbundle";
}

// Everything is reset before the routine starts: a leftover `_loadOver` would make LoadAsset skip
// the open, and a leftover `_ab` would be attached to the new resource.
void DownLoadHelper::InitNewDownLoad(ResourcePtr res, ResourceCallback callback) {
    m_bStart = true;
    m_res = res;
    _loadOver = false;
    _abRequest.reset();
    _ab = {};
    m_www.reset();
    StartRoutine(DownloadAssetBundle(std::move(res), std::move(callback)));
}

void DownLoadHelper::OnUpdate() {
    if (!m_bStart)
        return;
    // The loading screen reads the fetch's progress from its resource.
    if (m_res && m_www && !m_www->IsDone())
        m_res->SetDownLoadProcess(m_www->DownloadProgress());
    // `_loadOver` is set even when the bundle is null, or the routine would wait forever. Dropping
    // the request makes this run once per open.
    if (_abRequest && _abRequest->IsDone()) {
        _ab = _abRequest->GetBundle();
        _loadOver = true;
        _abRequest.reset();
    }
}

Routine DownLoadHelper::DownloadAssetBundle(ResourcePtr res, ResourceCallback callback) {
    const ResInfoPtr entry = res->GetResInfo();
    const std::string name = BundleName(entry->strUrl);
    const AssetInfoPtr info = AssetUpdateManager::GetAssetInfo(PKG_NAME, name);
    // An unlisted bundle is logged but does not end the fetch here; the open further down decides
    // the outcome.
    if (!info) {
        console::LogError("[DownloadHelper.DownloadAssetBundle] Resource not exist:" + name);
    } else if (!IsShipped(info) && !AssetUpdateManager::IsAssetDownloaded(PKG_NAME, name, true, kDownloadPriority)) {
        // Asks again every 0.5 seconds; dependencies and the open wait until the bundle is on the
        // device.
        while (!AssetUpdateManager::IsAssetDownloaded(PKG_NAME, name, false, kDownloadPriority))
            co_await Seconds(kPollSeconds);
    }
    if (entry->m_bDepend)
        co_await LoadDependencies(entry);
    // This route bypasses Finish: the local routine sets the state, runs the callback and ends the
    // fetch itself.
    if (FightSettings::UseLocalAB) {
        co_await LoadLocalAssetBundle(res, callback);
        co_return;
    }
    // An open that cannot start keeps no request: the fetch ends at once as a failure. An open that ran but gave no
    // bundle still ends loaded, with nothing attached.
    const bool started = LoadAsset(*entry);
    if (started)
        co_await Until([this] { return _loadOver; });
    Finish(res, callback, started);
}

Routine DownLoadHelper::LoadDependencies(ResInfoPtr entry) {
    // The local pointer keeps this manifest alive across the waits below, even if the shared one
    // is replaced meanwhile.
    const std::shared_ptr<AssetBundleManifest> manifest = NewResourceMgr::ABManifest;
    if (!manifest)
        co_return;
    DPResourceMgr* dependencies = DPResourceMgr::CreateInstance(true);
    for (const std::string& name : manifest->GetAllDependencies(entry->strUrl)) {
        // A dependency already open only gains a reference. Two bundles that need it bring the
        // count to 2, so it takes two removals to unload it.
        if (DPResource* known = dependencies->GetResource(name)) {
            known->AddRef();
            continue;
        }
        if (NewResourceMgr::Instance() && NewResourceMgr::Instance()->HasResource(name)) {
            console::LogError("加载依赖资源时有Resource资源");
            continue;
        }
        // The file test needs the plain path, while the location is built from the matching
        // request path. A copy in the persistent folder wins over the one in the streaming folder.
        const std::string location = QZFileUtil::ExistFile(GlobleConfig::GetPersistentPath_File() + name)
                                         ? GlobleConfig::GetPersistentPath() + name
                                         : GlobleConfig::GetStreamingPath() + name;
        const std::shared_ptr<engine::BundleRequest> request =
            engine::Bundle::LoadFromFileAsync(GlobleConfig::LocalFile(location));
        co_await request;
        // A dependency that fails to open is logged and the loop goes on to the next one.
        if (const Ref<engine::Bundle> bundle = request->GetBundle())
            dependencies->Add(name, bundle);
        else
            console::LogError("依赖资源加载出错：" + name + "  " + location);
    }
}

Routine DownLoadHelper::LoadLocalAssetBundle(ResourcePtr res, ResourceCallback callback) {
    const std::string& location = res->GetFullUrl();
    std::optional<Bytes> bytes;
    std::string failure;
    m_www = StartFetch(location);
    if (m_www) {
        co_await m_www;
        if (m_www->HasError())
            failure = m_www->ErrorText();
        else
            bytes = m_www->Body();
        m_www.reset();
    } else {
        bytes = files::TryRead(GlobleConfig::LocalFile(location));
        if (!bytes)
            failure = "the file cannot be read";
    }
    // The resource may have been destroyed during the wait. Its state and callback are then left
    // alone, but the fetch is still marked as ended so that the next can start.
    if (res->GetState() == eRS_Destroy) {
        console::LogError(std::string(kDestroyedMeanwhile) + location);
    } else {
        if (!bytes)
            console::LogError("下载AssetBundle出错！地址：" + location + "  " + failure);
        // Bytes that the resource refuses end as `eRS_NoFile`, just like bytes that never came.
        const bool taken = bytes && res->SetResource(bytes);
        res->SetState(taken ? eRS_Loaded : eRS_NoFile);
        res->SetDownLoadProcess(1);
        if (callback)
            callback(res);
    }
    m_bStart = false;
}

// True tells the caller that `_loadOver` is or will be set, so waiting for it makes sense.
bool DownLoadHelper::LoadAsset(const ResInfo& entry) {
    if (_loadOver)
        return true;
    const Load load(PKG_NAME, BundleName(entry.strUrl), false);
    _abRequest = load.assetbundleRequest();
    return _abRequest != nullptr;
}

void DownLoadHelper::Finish(const ResourcePtr& res, const ResourceCallback& callback, bool started) {
    if (res->GetState() == eRS_Destroy) {
        console::LogError(std::string(kDestroyedMeanwhile) + res->GetResInfo()->strUrl);
    } else {
        // The bundle is attached and the state set before the callback, which therefore sees the
        // resource in its final form.
        if (_ab)
            res->SetResourceWithAssetBundle(_ab);
        res->SetState(started ? eRS_Loaded : eRS_NoFile);
        res->SetDownLoadProcess(1);
        if (callback)
            callback(res);
    }
    // Cleared only after the callback, so IsFetching is still true inside it and the callback must
    // not start another fetch itself.
    _ab = {};
    _abRequest.reset();
    m_res.reset();
    m_bStart = false;
}

}  // namespace kavo::KavoGame
