#include "resources/legacy/prefab_ctrl.h"

#include <set>

#include "base/scope_exit.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/engine/assets/bundle.h"
#include "resources/legacy/dynamic_load_prefab.h"
#include "resources/legacy/resource_manager.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/instances.h"
#include "resources/pools/object_pool.h"

namespace kavo::PrefabCtrl {
namespace {

using engine::Bundle;

constexpr int32_t m_object_pool_size = 60;

ObjectPool<std::string, Ref<Node>> m_gameObject_pool(m_object_pool_size);
OrderedMap<std::string, Instances> m_tran_hash;
OrderedMap<std::string, TemplateCallback> s_call_back_dict;
std::set<std::string> s_not_exist_list;

bool CanRemovePrefab(const std::string& path, Ref<Node>) {
    return std::ranges::none_of(m_tran_hash.Get(path), [](Ref<Node> each) { return each && each->ActiveSelf(); });
}

void RemovePrefab(const std::string& path, Ref<Node>) {
    if (!m_tran_hash.Contains(path))
        return Debuger::LogError("[RemovePrefab error. Not exist list.]: " + path);
    DestroyInstances(m_tran_hash.At(path));
    m_tran_hash.Remove(path);
}

Ref<Bundle> OpenBundle(const std::string& path) {
    const LuaReturn answer =
        MsgManager::BroadcastWithReturn("ResourceManager:LoadAssetBundle", {{"asset_bundle_path", BundleNameOf(path)}});
    if (!answer.m_is_cut)
        return ResourceManager::LoadAssetBundleFormLocal(m_pkg_name, BundleFileOf(path));
    const auto bundle = answer.m_ret.To<Ref<Bundle>>();
    if (!bundle)
        Debuger::LogError("[Dynamic Resources Load Empty]: " + path);
    return bundle;
}

/// The bundle, if there is one, must be on the device.
Ref<Node> ReadTemplate(const std::string& path) {
    if (!IsBundleListed(m_pkg_name, path))
        return engine::Resources::Load<Node>(path);
    const Ref<Bundle> bundle = OpenBundle(path);
    if (!bundle)
        return {};
    const ScopeExit close([&] { bundle->Unload(/*with_loaded_assets=*/false); });
    return ReadMainAsset(bundle).As<Node>();
}

/// Starts the download when it is true.
bool MustDownload(const std::string& path) {
    return IsBundleListed(m_pkg_name, path) && !FetchBundle(m_pkg_name, path);
}

void AnswerWaitingCallers(const std::string& path) {
    const TemplateCallback callers = s_call_back_dict.Get(path);
    s_call_back_dict.Remove(path);
    const Ref<Node> cached = m_gameObject_pool.GetObject(path);
    if (const Ref<Node> prefab = cached ? cached : ReadTemplate(path))
        callers(prefab);
    else if (!IsBundleListed(m_pkg_name, path))
        s_not_exist_list.insert(path);
}

}  // namespace

void Init() {
    m_gameObject_pool.Clear();
    m_gameObject_pool.CanRemove = &CanRemovePrefab;
    m_gameObject_pool.HandleRemove = &RemovePrefab;
}

bool LoadPrefab(Ref<Node> parent, const std::string& path, const TemplateCallback& call_back) {
    if (!parent)
        return false;
    Ref<Node> prefab = m_gameObject_pool.GetObject(path);
    if (!prefab && MustDownload(path)) {
        parent->AddComponent<DynamicLoadPrefab>()->SetPrefab(path, call_back);
        return false;
    }
    if (!prefab)
        prefab = ReadTemplate(path);
    if (!prefab)
        return false;

    const Ref<Node> instance = Util::AddChild(parent, prefab);
    instance->SetName(std::string(AfterLast(path, "/")));
    AddInstance(m_tran_hash[path], instance);
    if (!m_gameObject_pool.ContainsKey(path))
        m_gameObject_pool.AddObject(path, prefab);
    call_back(instance);
    return true;
}

void StopLoadPrefab(Ref<Node> parent) {
    if (!parent)
        return;
    for (const auto waiting : parent->GetComponents<DynamicLoadPrefab>()) {
        waiting->StopSetPrefab();
        DestroyNow(waiting);
    }
}

void DownloadPrefab(const std::string& path, const TemplateCallback& call_back) {
    if (s_not_exist_list.contains(path))
        return;
    const bool is_first = s_call_back_dict.TryAdd(path, nullptr);
    if (TemplateCallback& callers = s_call_back_dict.At(path); !callers.Contains(call_back))
        callers += call_back;
    if (!is_first)
        return;
    if (!m_gameObject_pool.GetObject(path) && MustDownload(path))
        DynamicLoadPrefabHelp::DownLoadPrefabPath(m_pkg_name, path, [path] { AnswerWaitingCallers(path); });
    else
        AnswerWaitingCallers(path);
}

}  // namespace kavo::PrefabCtrl
