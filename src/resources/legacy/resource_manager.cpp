#include "resources/legacy/resource_manager.h"

#include "base/text.h"
#include "core/manager/manager_base.h"
#include "core/util/util_nodes.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/sprite.h"
#include "resources/facade/interface_hooks.h"
#include "resources/legacy/dynamic_load_prefab.h"
#include "resources/legacy/prefab_ctrl.h"
#include "resources/loading/bundle_paths.h"
#include "resources/loading/load.h"
#include "resources/loading/reference_atlases.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::ResourceManager {
namespace {

using namespace engine;

constexpr int32_t kOverUiRenderQueue = 4000;
constexpr int32_t kKeepSortingOrder = -1;
const std::string m_atlas_path = "Atlas/";

OrderedMap<std::string, Ref<Bundle>> s_asset_hash;
/// An empty handle records a bundle without its asset.
OrderedMap<std::string, Ref<Object>> s_loaded_object;
ReferenceAtlases s_altas_object([](const std::string& name) -> std::optional<Ref<Atlas>> {
    const Ref<Object> loaded = Resources::Load(m_atlas_path + name);
    if (!loaded)
        return std::nullopt;
    return loaded.As<Atlas>();
});

Ref<Object> ReadBuiltIn(const std::string& path) {
    const Ref<Object> object = Resources::Load(path);
    if (object)
        s_loaded_object.Set(path, object);
    return object;
}

Ref<Object> ReadFromBundle(const std::string& path) {
    try {
        if (!s_asset_hash.Get(path))
            s_asset_hash.Set(path, LoadAssetBundleFormLocal(m_pkg_name, BundleFileOf(path)));
        return s_loaded_object.Set(path, ReadMainAsset(s_asset_hash.At(path)));
    } catch (const Error&) {
        UnLoad(path);
        AssetUpdateManager::AssetReDownload(m_pkg_name, BundleFileOf(path));
        return {};
    }
}

}  // namespace

void Init() {
    s_asset_hash.Clear();
    s_loaded_object.Clear();
    s_altas_object.Clear();
    if (InterfaceHooks::s_icons_init)
        InterfaceHooks::s_icons_init();
    PrefabCtrl::Init();
    ManagerBase::GetManagerObj()->GetOrAddComponent<DynamicLoadPrefabHelp>();
}

void UnInit() {
    for (const std::string& path : s_loaded_object.Keys())
        UnLoad(path);
    s_loaded_object.Clear();
    if (InterfaceHooks::s_icons_uninit)
        InterfaceHooks::s_icons_uninit();
}

Ref<Object> Load(const std::string& path, const ObjectCallback& call_back) {
    Ref<Object> object = s_loaded_object.Get(path);
    if (!s_loaded_object.Contains(path) || object.WasDestroyed()) {
        if (!IsBundleListed(m_pkg_name, path)) {
            object = ReadBuiltIn(path);
        } else if (FetchBundle(m_pkg_name, path)) {
            object = ReadFromBundle(path);
        } else {
            DynamicLoadPrefabHelp::DownLoadPrefabPath(m_pkg_name, path, [=] { Load(path, call_back); });
            return {};
        }
    }
    call_back(object);
    return object;
}

Ref<Node> LoadInstantiate(const std::string& path) {
    const Ref<Node> prefab = Load(path).As<Node>();
    if (!prefab)
        return {};
    const Ref<Node> instance = Instantiate(prefab);
    instance->SetName(prefab->Name());
    return instance;
}

Ref<Bundle> LoadAssetBundleFormLocal(std::string_view pkg_name, std::string_view asset_name) {
    return kavo::Load(pkg_name, asset_name, /*is_syn=*/true).assetBundle();
}

void UnLoad(std::string_view path) {
    const Ref<Object> object = s_loaded_object.Get(path);
    if (const Ref<Bundle> bundle = s_asset_hash.Get(path))
        bundle->Unload(/*with_loaded_assets=*/true);
    else if (CheckCanUnload(object))
        Resources::Unload(object);
    s_asset_hash.Remove(path);
    if (!object)
        s_loaded_object.Remove(path);
}

bool CheckCanUnload(Ref<Object> object) {
    return object.As<Texture>() || object.As<AudioClip>() || object.As<TextAsset>() || object.As<Sprite>() ||
           object.As<AnimationClip>();
}

void ProcessAssetAltas(Ref<Node> obj) {
    s_altas_object.Relink(obj);
}

bool LoadIcon(Ref<Node> obj, const std::string& icon_name, const std::string& default_icon, bool is_default) {
    const auto load_icon = InterfaceHooks::Need(InterfaceHooks::s_load_icon);
    if (load_icon(obj, icon_name, is_default) || default_icon.empty())
        return false;
    return load_icon(obj, default_icon, /*is_default=*/true);
}

bool LoadAnimation(Ref<Node> parent, const std::string& path, const Action& call_back) {
    const std::string name(AfterLast(path, "/"));
    if (const Ref<Node> earlier = Util::GetTrans(parent, name); earlier != parent)
        DestroyNow(earlier);
    Load(path, [=](Ref<Object> object) {
        const Ref<Node> prefab = object.As<Node>();
        if (!prefab || !parent)
            return;
        const Ref<Node> instance = Instantiate(prefab, parent);
        instance->SetName(name);
        instance->SetLocalPosition(Vector3(0));
        instance->SetLocalScale(Vector3(1));
        Util::SetLayer(instance, parent->Layer());
        Util::AdaptParticles(instance);
        Util::AdjustRenderQueue(instance, kOverUiRenderQueue, kKeepSortingOrder);
        call_back();
    });
    return true;
}

}  // namespace kavo::ResourceManager
