#pragma once

#include <string>

#include "resources/facade/kinds.h"
#include "resources/facade/res_mgr_safe_load.h"

/// The few ways in which a loaded object reaches its caller. Each loader by kind is an address and one of these.
namespace kavo::ResMgr {

inline constexpr bool kSync = true;
inline constexpr bool kAsync = false;

/// Where an instance goes, and who hears of it.
struct Placement {
    PlacedCallback m_call_back;
    Value m_param;
    Ref<Node> m_parent = {};
};

Ref<engine::Object> LoadAt(const Address& address, const ObjectCallback& call_back, bool is_syn);
void UnLoadAt(const Address& address);

void LoadObj(const Address& address, const Placement& placement, bool is_syn);
SafeLoadPtr SafeLoadObj(const Address& address, const Placement& placement, bool is_syn, const SafeLoadPtr& last);
void PreLoadObj(const Address& address, const PreLoadCallback& call_back, const Value& param);
/// An instance at once, or a logged error and none.
Ref<Node> GetObj(const Address& address, const Placement& placement);

/// These place an arriving template under the parent, unless that is gone; the second empties the parent first.
ObjectCallback AddChildCallBack(const Address& address, const Placement& placement);
ObjectCallback AddOnlyOneChildCallBack(const Address& address, const Placement& placement);
ObjectCallback AddViewCallBack(const Address& address, const Placement& placement);

// Each of these works on the instance and then calls `call_back`.

PlacedCallback LoadAdaptEffect(const PlacedCallback& call_back);
/// The next two are `call_back` itself, except on a low-end device.
PlacedCallback WithLowProfile(const PlacedCallback& call_back);
PlacedCallback WithoutShaderTime(const PlacedCallback& call_back);
/// Logs when `call_back` was lost in a restart of the scripts.
PlacedCallback WithScriptCheck(const PlacedCallback& call_back);

/// Takes the particles out of an instance.
void SetLowProfile(Ref<Node> instance);

}  // namespace kavo::ResMgr
