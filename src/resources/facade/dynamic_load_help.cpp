/*
 * Keeps what the resource facade waits for in one restartable state and works it off from
 * `OnUpdate`. A load whose bundle is not there yet registers its completion; on poll frames the
 * bundles that have arrived are taken off the list and their completions run. Icon names gather
 * separately and are released in batches, and at the end of a frame the pools are pumped.
 */
#include "resources/facade/dynamic_load_help.h"

#include <algorithm>

#include "base/restart_state.h"
#include "platform/engine/clock.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_icons.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/object_pool_pro.h"

namespace kavo {
namespace {

constexpr int32_t kIconBatchFrames = 10;

// `Id` joins both parts, so package "ui" and bundle "a/b" give "ui/a/b", the key for the
// completions and for `fetched_again`.
struct Download {
    bool operator==(const Download&) const = default;
    std::string Id() const { return m_pkg_name + '/' + m_bundle_name; }

    std::string m_pkg_name;
    std::string m_bundle_name;
};

/// What one start waits to download: `Init` makes it anew.
struct Waiting {
    /// In the order of arrival.
    std::vector<Download> down_load_prefab_keys;
    Completions down_load_prefab_dic;
    /// The ids of damaged bundles that are fetched again.
    std::vector<std::string> fetched_again;
    std::vector<std::string> unload_icon_list;
};
RestartState<Waiting> s_state;

void ResumeDownloadedLoads(bool logged_in) {
    // Walks a copy, since a completion may load again and register further downloads. The entry is
    // erased before its completions run, so the erasing cannot hit one that they add anew.
    for (const Download& download : std::vector(s_state->down_load_prefab_keys)) {
        const std::string id = download.Id();
        const bool fetched_again = std::ranges::find(s_state->fetched_again, id) != s_state->fetched_again.end();
        if ((logged_in || fetched_again) && IsBundleOnDevice(download.m_pkg_name, download.m_bundle_name)) {
            std::erase(s_state->down_load_prefab_keys, download);
            std::erase(s_state->fetched_again, id);
            s_state->down_load_prefab_dic.Run(id);
        }
    }
}

void UnloadIcons() {
    // The list is emptied before the walk, so names added meanwhile wait for the next batch.
    for (const std::string& icon_name : std::exchange(s_state->unload_icon_list, {}))
        console::Guarded([&] { ResMgr::UnLoadIcon(icon_name); });
}

}  // namespace

void DynamicLoadHelp::Init() {
    s_state.Reset();
}

void DynamicLoadHelp::DownLoadPrefabPath(const std::string& pkg_name, const std::string& bundle_name,
                                         Action completion) {
    const Download download{pkg_name, bundle_name};
    // Must be asked before the `Add` below, after which the id would be found and the key not
    // pushed.
    if (!s_state->down_load_prefab_dic.Contains(download.Id()))
        s_state->down_load_prefab_keys.push_back(download);
    s_state->down_load_prefab_dic.Add(download.Id(), std::move(completion));
}

void DynamicLoadHelp::MarkFetchedAgain(const std::string& pkg_name, const std::string& bundle_name) {
    const std::string id = Download{pkg_name, bundle_name}.Id();
    if (std::ranges::find(s_state->fetched_again, id) == s_state->fetched_again.end())
        s_state->fetched_again.push_back(id);
}

void DynamicLoadHelp::AddUnloadIcon(std::string icon_name) {
    if (std::ranges::find(s_state->unload_icon_list, icon_name) == s_state->unload_icon_list.end())
        s_state->unload_icon_list.push_back(std::move(icon_name));
}

void DynamicLoadHelp::OnUpdate() {
    // The outer question leaves out the login, so that bundles fetched again can resume before it;
    // the inner answer is passed on as `logged_in`.
    if (IsDownloadPollFrame(/*after_login=*/false))
        ResumeDownloadedLoads(IsDownloadPollFrame());
    if (engine::Time::FrameCount() % kIconBatchFrames == 0)
        UnloadIcons();
    // A callback may restart the managers, which ends the facade's state with its pools: walk a copy.
    for (const std::shared_ptr<ObjectPoolPro>& pool : ResMgr::pool_dic().Values())
        pool->Pump(ResMgr::State().m_max_load_num);
}

}  // namespace kavo
