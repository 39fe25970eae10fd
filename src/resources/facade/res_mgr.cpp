/*
 * Loads resources by pool key and path and owns the state behind that: the pools and the device's
 * resource level. `Load` answers from the pool or starts the next step towards it, which is to
 * download the bundle, open it or read the asset; when the step is done it calls `Load` again.
 * Steps that wait for a download are parked in `DynamicLoadHelp`. `Init` has to run first, since
 * it fixes the level and builds the pools that the other functions look up.
 */
#include "resources/facade/res_mgr.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/number_format.h"
#include "base/restart_state.h"
#include "base/text.h"
#include "core/config/device.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/atlas_request.h"
#include "platform/engine/render/lighting.h"
#include "resources/facade/dynamic_load_help.h"
#include "resources/facade/kinds.h"
#include "resources/facade/pool_table.h"
#include "resources/facade/res_mgr_downloads.h"
#include "resources/facade/res_mgr_fonts.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/object_pool_pro.h"
#include "resources/pools/pool_keys.h"

namespace kavo::ResMgr {
namespace {

using namespace pool_key;
using engine::Object;

RestartState<Facade> s_state;

// The pool keeps objects by this path and bundles by `path`, so several assets of one bundle stay
// apart: "ui/high/fire" with the asset "fire_2" gives "ui/high/fire_2".
std::string ObjectPathOf(const std::string& path, std::string_view asset_name) {
    return asset_name.empty() ? path : fmt::format("{}/{}", BeforeLast(path, "/"), asset_name);
}

// The completion reaches the caller's callback, whose errors say nothing about the bundle; so it runs unguarded.
void ReadFromBundle(ObjectPoolPro& pool, const std::string& pkg_name, const std::string& path,
                    const std::string& obj_path, const Action& completion, bool is_syn) {
    bool is_read = false;
    // Refers to a local, so it is handed out only for a synchronous read, which ends before this
    // function does. An asynchronous read gets the completion itself.
    const Action note_read = [&] { is_read = true; };
    try {
        pool.UpdateObjPoolFromBundle(pool.GetAssetBundle(path), obj_path, is_syn, is_syn ? note_read : completion);
    } catch (const ContentError& error) {
        // The damaged bundle is replaced, and the load then waits in the download queue like one
        // whose bundle was missing from the start.
        pool.ReplaceBrokenBundle(pkg_name, path, error);
        DynamicLoadHelp::DownLoadPrefabPath(pkg_name, BundleNameOf(path), completion);
    }
    if (is_read)
        completion();
}

// A file that cannot be opened is fetched again, and then the load waits for it as for any download.
void OpenBundle(ObjectPoolPro& pool, const std::string& pkg_name, const std::string& path, const Action& completion,
                bool is_syn) {
    // Set only by a synchronous opening, whose completion then runs below. An asynchronous one
    // hands the completion to the pool, and both branches below are passed over.
    bool is_open = false;
    pool.UpdateAssetBundle(pkg_name, path, is_syn, is_syn ? Action([&] { is_open = true; }) : completion);
    if (is_open)
        completion();
    else if (is_syn && !IsBundleOnDevice(pkg_name, path))
        DynamicLoadHelp::DownLoadPrefabPath(pkg_name, BundleNameOf(path), completion);
}

}  // namespace

void Init() {
    // Its loader lives on the managers' node; without that node nothing is set up.
    Node& managers = Require(ManagerBase::GetManagerObj(), "the managers' node");
    StaticInit();
    // A second `Init` finds the component in place, so its waiting lists are cleared by the
    // separate call.
    managers.GetOrAddComponent<DynamicLoadHelp>();
    DynamicLoadHelp::Init();
}

// The pools stay in the state afterwards; `StaticInit` is what replaces them.
void UnInit() {
    for (const auto& pool : State().m_pool_dic.Values())
        pool->UnInit();
}

Facade& State() {
    return *s_state;
}

void StaticInit() {
    // The pools in use hold their listeners; those that are replaced let them go.
    for (const auto& pool : State().m_pool_dic.Values())
        pool->m_script_values.Release();
    // The order matters from here on: the reset drops the old level and pools, `InitResourceLevel`
    // sets the level anew, and both `SwitchQualitySetting` and `MakePools` read it.
    s_state.Reset();
    InitResourceLevel();
    SwitchQualitySetting();
    console::LogError("机型是否属于低内存机器:" + FormatBool(QZUtil::DeviceLowMemSize()));
    ClearAtlasCache();
    ClearDownLoadPlan();
    State().m_pool_dic = MakePools();
    for (const auto& pool : State().m_pool_dic.Values())
        pool->m_script_values.Hold();
    State().m_has_init = true;
    // Set last, because answering a request needs the sprite atlas pool.
    engine::g_atlas_requested = &RequestSpriteAtlas;
}

// Low is asked before medium, so a device that counts as both is treated as low.
void InitResourceLevel() {
    State().resource_level = QZUtil::IsLowProfileDevice()      ? RESOURCE_LEVEL::low
                             : QZUtil::IsMediumProfileDevice() ? RESOURCE_LEVEL::medium
                                                               : RESOURCE_LEVEL::high;
}

void SwitchQualitySetting() {
    // The engine counts down from the best.
    engine::QualitySettings::Current().m_level = IsLowProfileDevice() ? 2 : IsMediumProfileDevice() ? 1 : 0;
}

int32_t GetResourceLevel() {
    return static_cast<int32_t>(State().resource_level);
}

std::string GetResourceLevelPath() {
    return resource_path;
}

bool IsLowProfileDevice() {
    return State().resource_level == RESOURCE_LEVEL::low;
}

bool IsMediumProfileDevice() {
    return State().resource_level == RESOURCE_LEVEL::medium;
}

bool IsHighProfileDevice() {
    return State().resource_level == RESOURCE_LEVEL::high;
}

const Pools& pool_dic() {
    return State().m_pool_dic;
}

std::vector<std::string> pool_keys() {
    return State().m_pool_dic.Keys();
}

std::shared_ptr<ObjectPoolPro> GetPool(std::string_view type) {
    return State().m_pool_dic.At(type);
}

// An unknown type gives an empty package here, so `LoadFromPool` can pass it on and `Load` reports
// the missing pool.
std::string PackageOf(std::string_view type) {
    const auto pool = State().m_pool_dic.Get(type);
    return pool ? pool->m_pkg_name : "";
}

std::string StringToLower(std::string_view text) {
    return ToLower(text);
}

std::string ReplaceString(std::string_view text, std::string_view old_part, std::string_view new_part) {
    return ReplaceAll(text, old_part, new_part);
}

// For a bundle that is on the device but not open, the first pass opens it, the second reads the
// asset, and the third finds the object and calls `call_back`. In a synchronous load these passes
// are nested in the first call, so the object can be returned at once. Otherwise the result is
// null until a later pass has filled the pool, and callers must rely on the callback.
Ref<Object> Load(const std::string& type, const std::string& pkg_name, const std::string& path,
                 const ObjectCallback& call_back, bool is_syn, const std::string& asset_name) {
    const auto pool = State().m_pool_dic.Get(type);
    if (!pool) {
        Debuger::LogError("load asset has not init !!");
        return {};
    }
    const std::string obj_path = ObjectPathOf(path, asset_name);
    pool->UpdateAbObjHash(path, obj_path);
    if (const Ref<Object> object = pool->GetObject(obj_path)) {
        call_back(object);
    } else {
        // Each step ends by loading again, and so gets one step further.
        const Action load_again = [=] { Load(type, pkg_name, path, call_back, is_syn, asset_name); };
        UpdateObjPool(*pool, pkg_name, path, obj_path, load_again, is_syn);
    }
    // Looked up again, since the nested passes may have added the object in the meantime.
    return pool->GetObject(obj_path);
}

Ref<Object> LoadFromPool(const std::string& type, const std::string& path, const ObjectCallback& call_back, bool is_syn,
                         const std::string& asset_name) {
    return Load(type, PackageOf(type), path, call_back, is_syn, asset_name);
}

// The tests follow the way of a bundle, and each relies on those before it. A path that is not
// listed as a bundle is read from the built-in resources; a bundle that is not at hand is waited
// for; one at hand is opened; an open one is read.
void UpdateObjPool(ObjectPoolPro& pool, const std::string& pkg_name, const std::string& path,
                   const std::string& obj_path, const Action& completion, bool is_syn) {
    if (!IsBundleListed(pkg_name, path))
        pool.UpdateObjPoolFromResource(obj_path, is_syn, completion);
    else if (!FetchBundle(pkg_name, path))
        DynamicLoadHelp::DownLoadPrefabPath(pkg_name, BundleNameOf(path), completion);
    else if (!pool.HasAssetBundle(path))
        OpenBundle(pool, pkg_name, path, completion, is_syn);
    else
        ReadFromBundle(pool, pkg_name, path, obj_path, completion, is_syn);
}

// Lowers the path to match the addresses from `kind`, so callers may pass any case.
void UnLoad(std::string_view type, std::string_view path) {
    GetPool(type)->DeleteObj(ToLower(path));
}

// Goes past the pools. A missing file gives no value, while an empty one gives an empty string.
std::optional<std::string> LoadText(std::string_view path) {
    const Ref<engine::TextAsset> file = engine::Resources::Load<engine::TextAsset>(path);
    return file ? std::optional(file->Text()) : std::nullopt;
}

void RequestSpriteAtlas(std::string_view tag, const AtlasCallback& answer) {
    const std::string low_path = ATLAS_LOW_PATH + std::string(tag);
    // The low atlas needs both: a device without texture compression, and its bundle already on
    // the device. Otherwise the high one is taken, so a missing low bundle does not hold up the
    // request.
    const bool use_low = !QZUtil::TextureSupportCompress() && IsBundleOnDevice(PackageOf(kSpriteAtlas), low_path);
    LoadSpriteAtlas(use_low ? low_path : ATLAS_HIGH_PATH + std::string(tag), answer);
}

void LoadSpriteAtlas(std::string_view path, const AtlasCallback& answer, const std::string& asset_name) {
    // Uses the returned object instead of a load callback, so `answer` is called during this call,
    // with null if the atlas could not be had at once.
    answer(LoadFromPool(kSpriteAtlas, ToLower(path), nullptr, /*is_syn=*/true, asset_name).As<engine::Atlas>());
}

void SetWhiteList(std::string_view type, const std::string& path, bool add) {
    if (add)
        GetPool(type)->AddWhiteList(path);
    else
        GetPool(type)->RemoveWhiteList(path);
}

// `SetWhiteList` takes the path as it is, so it is lowered here to the form in which `kind::Plain`
// writes it.
void SetPrefabWhiteList(std::string_view path, bool add) {
    SetWhiteList(kPrefab, ToLower(path), add);
}

void SetWalkPeopleWhiteList(std::string_view path, bool add) {
    SetWhiteList(kWalkPeople, ToLower(path), add);
}

void SetEffectWhiteList(std::string_view effect_name, bool add) {
    SetWhiteList(kEffect, ModelPath(kEffect, resource_path, DIR_PATH_EFFECTS, effect_name), add);
}

void SetCharacterWhiteList(std::string_view model_name, bool add) {
    SetWhiteList(kCharactor, CharacterPath(model_name), add);
}

// Overrides the start value from the pool table until `StaticInit` builds new pools.
void SetObjCanRemove(std::string_view type, bool can_remove) {
    GetPool(type)->SetCanRemove(can_remove);
}

void SetEffectCanRemove(bool can_remove) {
    SetObjCanRemove(kEffect, can_remove);
}

void SetCharactorCanRemove(bool can_remove) {
    SetObjCanRemove(kCharactor, can_remove);
}

void SetBattleSceneCanRemove(bool can_remove) {
    SetObjCanRemove(kBattleScene, can_remove);
}

void SetSLGBattleCharactorCanRemove(bool can_remove) {
    SetObjCanRemove(kSLGCharactor, can_remove);
}

void ClearObjList(std::string_view type) {
    GetPool(type)->ClearObj();
}

void ClearCharactorObjList() {
    ClearObjList(kCharactor);
}

void ClearEffectObjList() {
    ClearObjList(kEffect);
}

void ClearBattleSceneObjList() {
    ClearObjList(kBattleScene);
}

// The listener belongs to the present pool object. `StaticInit` makes new pools, so it has to be
// added again after that.
void AddDeleteCallback(std::string_view type, const Delegate<void(std::string)>& call_back) {
    GetPool(type)->OnObjectDeleted += call_back;
}

void RemoveDeleteCallback(std::string_view type, const Delegate<void(std::string)>& call_back) {
    GetPool(type)->OnObjectDeleted -= call_back;
}

}  // namespace kavo::ResMgr
