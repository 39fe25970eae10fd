/*
 * Carries out the loads of the pool, from opening a bundle to pooling what was read from it or
 * from the built-in resources. A synchronous request finishes inside the call, while an
 * asynchronous one queues a job and files its completion under the same path. `Pump` starts the
 * waiting jobs and passes the finished ones to `FinishOpen`, `FinishAssetRead` or
 * `FinishResourceRead`, which store the result before they run the completions of that path.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "core/log/debuger.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/video/video_clip.h"
#include "platform/script/state.h"
#include "resources/facade/dynamic_load_help.h"
#include "resources/loading/bundle_paths.h"
#include "resources/loading/load.h"
#include "resources/pools/object_pool_pro.h"
#include "resources/pools/pool_keys.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

using engine::Bundle;
using engine::Object;

// How many failed reads of one path still run its completions.
constexpr int32_t kResourceRetries = 3;

}  // namespace

void ObjectPoolPro::UpdateAssetBundle(const std::string& pkg_name, const std::string& path, bool is_syn,
                                      const Action& completion) {
    const std::string file = BundleFileOf(path);
    if (!is_syn) {
        // The job starts later, from `Pump`, so it holds copies of its arguments.
        m_bundle_opens.Add(path, [pkg_name, file] { return Load(pkg_name, file, false).assetbundleRequest(); });
        ab_callback_dic.Add(path, completion);
    } else if (const Ref<Bundle> bundle = Load(pkg_name, file, true).assetBundle()) {
        // Stored first, so that the completion can already read from the bundle.
        AddAssetBundle(path, bundle);
        completion();
    }
}

void ObjectPoolPro::UpdateObjPoolFromBundle(Ref<Bundle> bundle, const std::string& obj_path, bool is_syn,
                                            const Action& completion) {
    // A bundle knows its assets by bare name: "prefab/ui/door" asks for "door".
    const std::string name(AfterLast(obj_path, "/"));
    if (!bundle->Contains(name))
        return;
    if (is_syn)
        return FinishSyncRead(obj_path, ReadAsset(*bundle, name), completion);
    // The bundle may be closed while the job waits, for instance by `ReplaceBrokenBundle` after
    // another read from it failed, so the handle is tested again at the start.
    m_asset_reads.Add(obj_path, [bundle, name] { return bundle ? bundle->LoadAssetAsync(name) : nullptr; });
    obj_callback_dic.Add(obj_path, completion);
}

void ObjectPoolPro::UpdateObjPoolFromResource(const std::string& obj_path, bool is_syn, const Action& completion) {
    using namespace engine;
    if (!is_syn) {
        m_resource_reads.Add(obj_path, [obj_path] { return Resources::LoadAsync(obj_path); });
        obj_callback_dic.Add(obj_path, completion);
    } else if (m_pool_key == pool_key::kVideo) {
        FinishSyncRead(obj_path, Resources::Load<VideoClip>(obj_path), completion);
    } else {
        FinishSyncRead(obj_path, Resources::Load(obj_path), completion);
    }
}

// The pool's key, compared as text, decides which type is asked for, and a key not listed here
// gets the untyped load. This serves the synchronous path; a queued read asks by name alone.
Ref<Object> ObjectPoolPro::ReadAsset(Bundle& bundle, std::string_view name) const {
    if (m_pool_key == pool_key::kCityBubble)
        return bundle.LoadAsset<engine::Sprite>(name);
    if (m_pool_key == pool_key::kSpriteAtlas)
        return bundle.LoadAsset<engine::Atlas>(name);
    if (m_pool_key == pool_key::kVideo)
        return bundle.LoadAsset<engine::VideoClip>(name);
    return bundle.LoadAsset(name);
}

// Ends a synchronous read. A null object is logged, with the place in the running script if there
// is one, and the completion is left out, so a caller must not count on it.
void ObjectPoolPro::FinishSyncRead(const std::string& obj_path, Ref<Object> object, const Action& completion) {
    if (!object) {
        const std::string place = script::RunningScriptPlace();
        const std::string report =
            obj_path + " load failed,please check assets !" + (place.empty() ? "" : fmt::format(" (at {})", place));
        Debuger::LogError(report);
        // The hook is shared by all pools and is empty unless somebody waits for a window, hence
        // both tests.
        if (m_pool_key == pool_key::kView && on_view_load_failed)
            on_view_load_failed(report);
        return;
    }
    // Pooled before the completion runs, so that the completion finds it. The insertion may evict
    // other bundles on the way.
    AddObject(obj_path, object);
    completion();
}

void ObjectPoolPro::ReplaceBrokenBundle(const std::string& pkg_name, const std::string& path,
                                        const std::exception& error) {
    // With the bundle out of `m_assetbundle_dic`, the next queued request opens the file again;
    // otherwise `Pump` would take the path for open and just run the completions.
    CloseBundle(path, /*with_assets=*/false);
    AssetUpdateManager::AssetReDownload(pkg_name, BundleFileOf(path));
    DynamicLoadHelp::MarkFetchedAgain(pkg_name, BundleNameOf(path));
    Debuger::LogError(std::string("load assetbundle has exception :") + error.what());
}

// Jobs leave their queue one at a time, so that a completion cannot evict a bundle whose own is still to come.
void ObjectPoolPro::Pump(int32_t limit) {
    // A bundle that was opened while its job waited, say by a synchronous load, needs no second
    // open.
    while (auto job = m_bundle_opens.TakeWaiting(limit)) {
        if (HasAssetBundle(job->m_path))
            ab_callback_dic.Run(job->m_path);
        else
            m_bundle_opens.Start(std::move(*job));
    }
    for (LoadQueue* reads : {&m_asset_reads, &m_resource_reads})
        while (auto job = reads->TakeWaiting(limit))
            reads->Start(std::move(*job));

    // Opens are finished before reads. A read queued by one of their completions has missed the
    // start above and waits for the next call.
    while (const auto job = m_bundle_opens.TakeFinished())
        FinishOpen(*job);
    while (const auto job = m_asset_reads.TakeFinished())
        FinishAssetRead(*job);
    while (const auto job = m_resource_reads.TakeFinished())
        FinishResourceRead(*job);
}

void ObjectPoolPro::FinishOpen(const LoadQueue::Job& job) {
    // A synchronous load may have opened the bundle meanwhile, and the pooled objects belong to that one.
    if (!HasAssetBundle(job.m_path)) {
        if (const Ref<Bundle> bundle = job.Result().As<Bundle>())
            AddAssetBundle(job.m_path, bundle);
        else
            Debuger::LogError("get assete bundle error path = " + job.m_path);
    }
    // Also runs after a failed open, so a completion has to ask `HasAssetBundle` for the outcome.
    ab_callback_dic.Run(job.m_path);
}

void ObjectPoolPro::FinishAssetRead(const LoadQueue::Job& job) {
    Ref<Object> object;
    try {
        // A broken file raises here. The bundle is then replaced, `object` stays null, and the
        // completions below run all the same.
        object = job.Result();
    } catch (const ContentError& error) {
        ReplaceBrokenBundle(m_pkg_name, GetAbNameByObjName(job.m_path), error);
    }
    if (object)
        console::Guarded([&] { AddObject(job.m_path, object); });
    else
        Debuger::LogError("get obj from assetbundle error path = " + job.m_path);
    obj_callback_dic.Run(job.m_path);
}

void ObjectPoolPro::FinishResourceRead(const LoadQueue::Job& job) {
    Ref<Object> object;
    console::Guarded([&] { object = job.Result(); });
    if (object) {
        console::Guarded([&] { AddObject(job.m_path, object); });
    } else {
        Debuger::Log("get obj from resources error path = " + job.m_path);
        // Failures 1 to 3 keep the completions, which may ask for the object again. The fourth
        // makes the count 4, which is over 3, and they are dropped before `Run`. Successes in
        // between do not lower the count.
        if (AddRetryCount(job.m_path) > kResourceRetries)
            obj_callback_dic.Drop(job.m_path);
    }
    obj_callback_dic.Run(job.m_path);
}

}  // namespace kavo
