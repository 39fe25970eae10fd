/*
 * Registers the facade's general functions with the script module, under the single namespace
 * RIVO. `BindCore` is the entry point: it registers the error-level enum, opens the namespace once
 * and hands the builder to one helper for each header, where a script name is paired with a
 * function pointer. Scripts know only the string, so renaming a C++ function leaves them alone,
 * while changing the string breaks them. Nothing here calls into the facade; it only takes
 * addresses.
 */
#include "platform/script/module.h"
#include "ui/facade/bindings.h"
#include "ui/facade/rivo/core.h"
#include "ui/facade/rivo/helpers.h"
#include "ui/facade/rivo/layout.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo::RIVO {
namespace {

// The defaults in core.h are not part of a function pointer's type, so the builder sees
// `include_unactive` of `FindTrans` as an ordinary bool parameter. A bare `&Name` also needs the
// name to have a single overload; a second one would make the address ambiguous.
void BindCoreFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetErrorLevel", &SetErrorLevel)
        .Static("GetTrans", &GetTrans)
        .Static("FindTrans", &FindTrans)
        .Static("FindTransByEndName", &FindTransByEndName)
        .Static("GetAllTrans", &GetAllTrans)
        .Static("GetComponent", &GetComponent)
        .Static("GetComponentList", &GetComponentList)
        .Static("AddComponent", &AddComponent)
        .Static("SetComponentEnable", &SetComponentEnable);
}

// `SetLayerCb` goes in through `StaticField`, by the address of the variable itself, so it is
// registered as a field and not as a call.
void BindNodesFamily(script::NamespaceBuilder rivo) {
    rivo.Static("GetActive", &GetActive)
        .Static("GetActiveSelf", &GetActiveSelf)
        .Static("SetActive", &SetActive)
        .Static("SetActiveSelf", &SetActiveSelf)
        .Static("HideOrShowView", &HideOrShowView)
        .Static("AddChild", &AddChild)
        .Static("SetChild", &SetChild)
        .Static("DestroyAllChilds", &DestroyAllChilds)
        .Static("DestroyChildrenWhenFrameEnd", &DestroyChildrenWhenFrameEnd)
        .Static("DestroySelf", &DestroySelf)
        .Static("SetLayer", &SetLayer)
        .Static("SetAllRigidbodyIsKinematic", &SetAllRigidbodyIsKinematic)
        .Static("SetTransPos", &SetTransPos)
        .Static("SetTransWorldPos", &SetTransWorldPos)
        .Static("SetTransAngles", &SetTransAngles)
        .Static("SetLocalScale", &SetLocalScale)
        .Static("SendMessage", &SendMessage)
        .Static("SendMessageWithParam", &SendMessageWithParam)
        .StaticField("SetLayerCb", &SetLayerCb);
}

void BindHelpersFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetParams", &SetParams)
        .Static("GetParams", &GetParams)
        .Static("RemoveParams", &RemoveParams)
        .Static("IsPad", &IsPad)
        .Static("GetTimeString", &GetTimeString)
        .Static("GetMonthDayTimeTelve", &GetMonthDayTimeTelve)
        .Static("StringContains", &StringContains)
        .Static("StringReplace", &StringReplace)
        .Static("Matches", &Matches)
        .Static("GetConvertedString", &GetConvertedString)
        .Static("LoadMainSceneFinish", &LoadMainSceneFinish)
        .Static("Reload", &Reload);
}

void BindLayoutFamily(script::NamespaceBuilder rivo) {
    rivo.Static("UpdateView", &UpdateView)
        .Static("GetBlockSpacingInfo", &GetBlockSpacingInfo)
        .Static("SetDirty", &SetDirty)
        .Static("ForceSetRenderContainer", &ForceSetRenderContainer)
        .Static("ForceSetRenderContainerMargin", &ForceSetRenderContainerMargin)
        .Static("GetRenderContainerMargin", &GetRenderContainerMargin)
        .Static("GetRenderContainerSize", &GetRenderContainerSize);
}

}  // namespace

void BindCore(script::Module& lua) {
    // The name spells out the RIVO prefix because the enum is registered on the module itself, not
    // through the namespace builder below.
    lua.Enum<RIVOErrorLevel>("RIVO.RIVOErrorLevel");
    const script::NamespaceBuilder rivo = lua.Namespace("RIVO");
    BindCoreFamily(rivo);
    BindNodesFamily(rivo);
    BindHelpersFamily(rivo);
    BindLayoutFamily(rivo);
}

}  // namespace kavo::RIVO
