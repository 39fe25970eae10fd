/*
 * Brings loaded templates to their callers as instances. A loader pairs an address with a callback
 * built here; when the template arrives, the callback makes an instance under the parent, records
 * it in the address's pool and tells the caller. The wrappers at the end put a step before the
 * caller's callback, such as stripping particles, and can be nested. Adding children, clearing a
 * parent, adapting particles and making views go through the interface's hooks, which must be set
 * by then.
 */
#include "resources/facade/placement.h"

#include "platform/engine/animation/particle_system.h"
#include "platform/engine/device.h"
#include "resources/facade/interface_hooks.h"
#include "resources/facade/res_mgr_fonts.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/facade/script_check.h"
#include "resources/pools/object_pool_pro.h"

namespace kavo::ResMgr {
namespace {

using engine::Object;

void DisableAll(Ref<Node> root, std::string_view class_name) {
    for (const Ref<Node> node : root->Subtree())
        for (const auto component : node->GetComponents(class_name))
            component->SetEnabled(false);
}

// Ends at the first hit: further components of the class, and those on inactive nodes, stay
// enabled.
void DisableFirstActive(Ref<Node> root, std::string_view class_name) {
    for (const Ref<Node> node : root->Subtree(Search::ActiveOnly))
        if (const auto component = node->GetComponent(class_name))
            return component->SetEnabled(false);
}

// A null instance skips `prepare` but still reaches `call_back`, which therefore has to cope with
// it. Both are captured by value, as the wrapper outlives this call.
PlacedCallback After(void (*prepare)(Ref<Node>), const PlacedCallback& call_back) {
    return [=](const Value& param, Ref<Node> instance) {
        if (instance)
            prepare(instance);
        call_back(param, instance);
    };
}

Ref<Node> AddNamedChild(const Address& address, Ref<Node> parent, Ref<Node> prefab) {
    // The template's name is put back on the instance, whatever name the hook gave it.
    const std::string name = prefab->Name();
    const Ref<Node> instance = AddChild(address.m_type, address.m_path, parent, prefab);
    instance->SetName(name);
    return instance;
}

// Instantiates directly instead of through the interface's hook, and resets position, rotation and
// scale, so the template's own transform is lost. The pool knows the instance before the caller's
// callback runs.
Ref<Node> InstantceCallBack(const Address& address, const Placement& placement, Ref<Node> prefab) {
    const Ref<Node> instance = Instantiate(prefab, placement.m_parent);
    GetPool(address.m_type)->AddTrans(address.m_path, instance);
    instance->SetName(prefab->Name());
    instance->SetLocalPosition(Vector3(0));
    instance->SetLocalRotation(Quaternion());
    instance->SetLocalScale(Vector3(1));
    placement.m_call_back(placement.m_param, instance);
    return instance;
}

// The caller gets its `param` but not the object, and hears of it only once the load has
// delivered.
ObjectCallback PreLoadedCallBack(const Value& param, const PreLoadCallback& call_back) {
    return [=](Ref<Object>) {
        if (CheckCallback(call_back))
            call_back(param);
    };
}

}  // namespace

Ref<Object> LoadAt(const Address& address, const ObjectCallback& call_back, bool is_syn) {
    return LoadFromPool(address.m_type, address.m_path, call_back, is_syn, address.m_asset_name);
}

void UnLoadAt(const Address& address) {
    UnLoad(address.m_type, address.m_path);
}

void LoadObj(const Address& address, const Placement& placement, bool is_syn) {
    LoadAt(address, AddChildCallBack(address, placement), is_syn);
}

SafeLoadPtr SafeLoadObj(const Address& address, const Placement& placement, bool is_syn, const SafeLoadPtr& last) {
    return SafeLoad(address.m_type, PackageOf(address.m_type), address.m_path, AddChildCallBack(address, placement),
                    is_syn, address.m_asset_name, last);
}

// In the editor nothing is loaded and `call_back` does not run, so no flow may depend on hearing
// from it.
void PreLoadObj(const Address& address, const PreLoadCallback& call_back, const Value& param) {
    // The editor loads what it shows as it shows it.
    if (engine::Device::IsEditor())
        return;
    LoadAt(address, PreLoadedCallBack(param, call_back), kAsync);
}

Ref<Node> GetObj(const Address& address, const Placement& placement) {
    // Loads without a callback, so nothing is placed later: while the bundle still downloads this
    // gives null, and the caller has to ask again.
    const Ref<Object> object = LoadAt(address, nullptr, kSync);
    if (!object)
        console::LogError("obj null" + address.m_path);
    const Ref<Node> prefab = object.As<Node>();
    return prefab ? InstantceCallBack(address, placement, prefab) : nullptr;
}

// The instance is recorded under the template's path, which is how the pool's removal checks come
// to see it.
Ref<Node> AddChild(std::string_view type, std::string_view path, Ref<Node> parent, Ref<Node> prefab) {
    const auto pool = GetPool(type);
    const Ref<Node> instance = InterfaceHooks::Need(InterfaceHooks::s_add_child)(parent, prefab);
    pool->AddTrans(path, instance);
    return instance;
}

// Copies address and placement, since a download may deliver many frames later. Without a template
// or a parent it returns early, and the caller's callback does not run.
ObjectCallback AddChildCallBack(const Address& address, const Placement& placement) {
    return [=](Ref<Object> object) {
        const Ref<Node> prefab = object.As<Node>();
        if (!prefab || !placement.m_parent)
            return;
        const Ref<Node> instance = AddNamedChild(address, placement.m_parent, prefab);
        if (CheckCallback(placement.m_call_back))
            placement.m_call_back(placement.m_param, instance);
    };
}

ObjectCallback AddOnlyOneChildCallBack(const Address& address, const Placement& placement) {
    return [parent = placement.m_parent, place = AddChildCallBack(address, placement)](Ref<Object> object) {
        // Asked for before the new child is added, so that the old children are meant and not the
        // new one. When no template arrived, the old children stay.
        if (parent && object.As<Node>())
            InterfaceHooks::Need(InterfaceHooks::s_destroy_children_when_frame_end)(parent);
        place(object);
    };
}

ObjectCallback AddViewCallBack(const Address& address, const Placement& placement) {
    return [=](Ref<Object> object) {
        const Ref<Node> prefab = object.As<Node>();
        // A window that closed during the download would leave its view at the scene's root for good.
        if (!prefab || placement.m_parent.WasDestroyed())
            return;
        const Ref<Node> view = AddNamedChild(address, placement.m_parent, prefab);
        // Atlases, fonts and the view component come before the callback, which may then use the
        // finished view.
        ProcessAssetAltas(view);
        ProcessLabelFont(view);
        InterfaceHooks::Need(InterfaceHooks::s_make_view)(view);
        placement.m_call_back(placement.m_param, view);
    };
}

PlacedCallback LoadAdaptEffect(const PlacedCallback& call_back) {
    // The hook is looked up when the instance arrives, so an effect may be wrapped before the
    // interface has registered.
    return After([](Ref<Node> instance) { InterfaceHooks::Need(InterfaceHooks::s_adapt_particles)(instance); },
                 call_back);
}

PlacedCallback WithLowProfile(const PlacedCallback& call_back) {
    const auto strip = [](Ref<Node> instance) {
        SetLowProfile(instance);
        DisableAll(instance, "Animator");
    };
    // The device is judged when the callback is wrapped, not when the instance arrives.
    return IsLowProfileDevice() ? After(strip, call_back) : call_back;
}

PlacedCallback WithoutShaderTime(const PlacedCallback& call_back) {
    const auto stop = [](Ref<Node> instance) { DisableFirstActive(instance, "ShaderSetGlobalVector"); };
    return IsLowProfileDevice() ? After(stop, call_back) : call_back;
}

PlacedCallback WithScriptCheck(const PlacedCallback& call_back) {
    return [=](const Value& param, Ref<Node> instance) {
        if (CheckCallback(call_back))
            call_back(param, instance);
    };
}

// Inactive children are included, so an effect that is switched on later has no particles either.
void SetLowProfile(Ref<Node> instance) {
    for (const auto particles : instance->GetComponentsInChildren<engine::ParticleSystem>(Search::WithInactive))
        DestroyNow(particles);
    DisableAll(instance, "ParticleIgnoreTimeScale");
    DisableAll(instance, "ParticleSystemUnscaledTime");
}

}  // namespace kavo::ResMgr
