#include "resources/facade/dynamic_load_help.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_icons.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/object_pool_pro.h"

namespace kavo {
namespace {

constexpr int32_t kIconBatchFrames = 10;

struct Download {
    bool operator==(const Download&) const = default;
    std::string Id() const { return m_pkg_name + '/' + m_bundle_name; }

    std::string m_pkg_name;
    std::string m_bundle_name;
};

/// In the order of arrival.
std::vector<Download> down_load_prefab_keys;
Completions down_load_prefab_dic;
std::vector<std::string> unload_icon_list;

void ResumeDownloadedLoads() {
    for (const Download& download : std::vector(down_load_prefab_keys)) {
        if (IsBundleOnDevice(download.m_pkg_name, download.m_bundle_name)) {
            std::erase(down_load_prefab_keys, download);
            down_load_prefab_dic.Run(download.Id());
        }
    }
}

void UnloadIcons() {
    for (const std::string& icon_name : std::exchange(unload_icon_list, {}))
        console::Guarded([&] { ResMgr::UnLoadIcon(icon_name); });
}

}  // namespace

void DynamicLoadHelp::Init() {
    down_load_prefab_keys.clear();
    down_load_prefab_dic = {};
    unload_icon_list.clear();
}

void DynamicLoadHelp::DownLoadPrefabPath(const std::string& pkg_name, const std::string& bundle_name,
                                         Action completion) {
    const Download download{pkg_name, bundle_name};
    if (!down_load_prefab_dic.Contains(download.Id()))
        down_load_prefab_keys.push_back(download);
    down_load_prefab_dic.Add(download.Id(), std::move(completion));
}

void DynamicLoadHelp::AddUnloadIcon(std::string icon_name) {
    if (std::ranges::find(unload_icon_list, icon_name) == unload_icon_list.end())
        unload_icon_list.push_back(std::move(icon_name));
}

void DynamicLoadHelp::OnUpdate() {
    if (IsDownloadPollFrame())
        ResumeDownloadedLoads();
    if (engine::Time::FrameCount() % kIconBatchFrames == 0)
        UnloadIcons();
    for (const auto& entry : ResMgr::pool_dic()) {
        // A callback may restart the managers, which replaces the pools.
        const std::shared_ptr<ObjectPoolPro> pool = entry.second;
        pool->Pump(ResMgr::State().m_max_load_num);
    }
}

}  // namespace kavo
