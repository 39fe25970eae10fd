/*
 * Binds helpers for animators, clips, shadows and scene nodes into the script namespace QZUtil.
 * BindQZUtil calls it after its own groups, and both add to that one namespace. It only enters the
 * functions and runs none of them.
 */
#include "app/bindings.h"
#include "core/util/util_nodes.h"
#include "platform/engine/animation/animator.h"
#include "platform/script/module.h"
#include "ui/facade/wrappers/qz_util_nodes.h"

namespace kavo {

void BindQZUtilNodes(script::Module& lua) {
    using namespace QZUtil;
    // A value after a function stands in for its last argument when a script leaves that out.
    // ResetShader accepts a node and does nothing.
    lua.Namespace("QZUtil")
        .Static("PlayAnimatorClip", &PlayAnimatorClip, /*normalized_time=*/nullptr)
        .Static("SetAnimatorStatus", &SetAnimatorStatus)
        .Static("ReStartAnimtor", &Util::ReStartAnimtor)
        .Static("GetAnimtorLength", &Util::GetAnimtorLength)
        .Static("GetAnimationClipLength", &GetAnimationClipLength, /*state_name=*/"")
        .Static("SetLowProfile", &SetLowProfile)
        .Static("SetContainsNameObjLocalScale", &SetContainsNameObjLocalScale)
        .Static("GetTransAllNodeCount", &GetTransAllNodeCount)
        .Static("IsGameObjectNull", &IsGameObjectNull)
        .Static("IsTransNull", &IsTransNull)
        .Static("SetNativeEditRect", &SetNativeEditRect)
        .Static("EnableCharacterRealtimeShadow", &EnableCharacterRealtimeShadow, /*path=*/nullptr)
        .Static("ResetShader", [](Ref<Node>) {});
}

}  // namespace kavo
