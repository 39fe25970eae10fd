#include "resources/legacy/dynamic_load_prefab.h"

#include "base/console.h"
#include "resources/legacy/prefab_ctrl.h"
#include "resources/legacy/resource_manager.h"
#include "resources/loading/bundle_paths.h"

namespace kavo {
namespace {

constexpr float kPollSeconds = 0.1f;

struct Retry {
    std::string m_pkg_name;
    std::string m_path;
    Action m_step;
};

OrderedMap<std::string, Retry> down_load_prefab_dic;

}  // namespace

void DynamicLoadPrefab::SetPrefab(std::string path, TemplateCallback call_back) {
    m_prefab_path = std::move(path);
    Poll("CheckLoadPrefab", [this, call_back] { PrefabCtrl::LoadPrefab(GetNode(), m_prefab_path, call_back); });
}

void DynamicLoadPrefab::LoadResource(std::string path, ObjectCallback call_back) {
    m_prefab_path = std::move(path);
    Poll("CheckLoadResource", [this, call_back] { ResourceManager::Load(m_prefab_path, call_back); });
}

void DynamicLoadPrefab::Poll(const char* name, Action load) {
    CancelInvoke(name);
    InvokeRepeating(name, kPollSeconds, kPollSeconds, [this, load] {
        if (!IsBundleOnDevice(PrefabCtrl::m_pkg_name, m_prefab_path))
            return;
        // An error must not leave the component to make another instance at every tick.
        console::Guarded(load);
        DestroyNow(this);
    });
}

void DynamicLoadPrefabHelp::DownLoadPrefabPath(const std::string& pkg_name, const std::string& path, Action retry) {
    down_load_prefab_dic.Set(pkg_name + '/' + path, {pkg_name, path, std::move(retry)});
}

void DynamicLoadPrefabHelp::OnUpdate() {
    if (!IsDownloadPollFrame())
        return;
    for (const std::string& key : down_load_prefab_dic.Keys()) {
        const Retry retry = down_load_prefab_dic.Get(key);
        if (IsBundleOnDevice(retry.m_pkg_name, retry.m_path)) {
            down_load_prefab_dic.Remove(key);
            console::Guarded(retry.m_step);
        }
    }
}

}  // namespace kavo
