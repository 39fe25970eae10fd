/*
 * Helpers for native code that act on a node or its whole subtree: playing and measuring
 * animations, stripping costly effects, rescaling, counting and changing shaders. The animator
 * functions share AnimatorOf, which logs a null node and returns an empty reference, so callers
 * need just one check. Nothing is kept between calls.
 */
#include "ui/facade/wrappers/qz_util_nodes.h"

#include "base/console.h"
#include "base/text.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "net/log/log_util.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/render/renderer.h"
#include "ui/controls/input/native_edit_box.h"
#include "ui/facade/rivo/animators.h"

namespace kavo::QZUtil {
namespace {

using engine::Animator;

constexpr std::string_view kCharacterShader = "NewP/Character_ShowSpec";
constexpr std::string_view kShadowShader = "NewP/Character_ShowSpec_H";

Ref<Animator> AnimatorOf(Ref<Node> node) {
    if (node)
        return node->GetComponent<Animator>();
    Debuger::LogError("GetTrans trans null");
    return {};
}

// Writes the state and up to five names from the node upwards, so that the place in the tree can
// be recognised: state "open" on Icon under Panel under Root gives
// "[bugtracker]open>Icon:Panel:Root:".
void ReportMissingAnimator(Ref<Node> node, std::string_view state) {
    constexpr int32_t kMostNames = 5;
    std::string line = "[bugtracker]" + std::string(state) + ">";
    for (int32_t count = 0; node && count < kMostNames; ++count, node = node->Parent())
        line += node->Name() + ":";
    LogUtil::OperateLog(line);
}

}  // namespace

void PlayAnimatorClip(Ref<Node> node, std::string_view state, std::optional<float> normalized_time) {
    if (const Ref<Animator> animator = AnimatorOf(node)) {
        // The animator may have been disabled, for instance by SetLowProfile, so it is enabled
        // before it is asked to play.
        animator->SetEnabled(true);
        animator->SetTrigger(state);
        animator->Play(state, normalized_time);
    } else if (node && !normalized_time) {
        // A null node does not get here, since AnimatorOf has already logged it.
        ReportMissingAnimator(node, state);
    }
}

void SetAnimatorStatus(Ref<Node> node, bool enabled) {
    if (const Ref<Animator> animator = AnimatorOf(node))
        animator->SetEnabled(enabled);
}

float GetAnimationClipLength(Ref<Animator> animator, std::string_view clip_name, std::string_view state_name) {
    if (!animator || !animator->Controller())
        return 0;
    float length = 0;
    // Clip names are trimmed before the comparison but clip_name is not, so pass it without outer
    // spaces. If several clips match, the last one counts.
    for (const auto clip : animator->Controller()->Clips())
        if (TrimView(clip->Name()) == clip_name)
            length = clip->m_length;
    const float speed = RIVO::GetAnimatorStateSpeed(animator, state_name.empty() ? clip_name : state_name);
    // A clip of 2 seconds in a state with speed 2 takes 1 second. A speed of zero or less would
    // give no usable duration, so the plain length is returned.
    return speed > 0 ? length / speed : length;
}

void SetLowProfile(Ref<Node> node) {
    if (!node)
        return;
    for (const auto animator : node->GetComponentsInChildren<Animator>(Search::WithInactive))
        animator->SetEnabled(false);
    // The components are destroyed at once and not merely stopped, so unlike the animators above
    // they cannot be enabled again.
    for (const auto particles : node->GetComponentsInChildren<engine::ParticleSystem>(Search::WithInactive))
        DestroyNow(particles);
}

void SetContainsNameObjLocalScale(Ref<Node> node, std::string_view text, Vector3 scale) {
    for (const Ref<Node> match : Util::GetAllTransContains(node, text))
        match->SetLocalScale(scale);
}

int32_t GetTransAllNodeCount(Ref<Node> node) {
    if (node)
        return Util::GetChildCount(node);
    console::LogError("FindTrans par_trans null");
    return 0;
}

// Looks at the reference alone: a node tagged for destruction still counts as present here, but
// not in IsTransNull.
bool IsGameObjectNull(Ref<Node> node) {
    return !node;
}

bool IsTransNull(Ref<Node> node) {
    return !node || node->Tag() == Const::State().TagToDestroyed;
}

void SetNativeEditRect(Ref<Node> node, Ref<Node> target) {
    if (const Ref<NativeEditBox> box = node ? node->GetComponent<NativeEditBox>() : nullptr)
        box->SetRectNative(target);
}

Ref<engine::Shader> GetRealtimeShadowShader() {
    return engine::Shader::Find(kShadowShader);
}

void EnableCharacterRealtimeShadow(Ref<Node> node, std::optional<std::string_view> path) {
    const Ref<Node> root = RIVO::GetTrans(node, path);
    if (!root)
        return;
    // The shared material is enough for the test and leaves other renderers untouched. GetMaterial
    // is called just for a match, because it gives that renderer its own instance, and the shader
    // change then does not spread to others using the shared one.
    for (const auto renderer : root->GetComponentsInChildren<engine::Renderer>())
        if (const auto shared = renderer->SharedMaterial(); shared && shared->GetShader()->Name() == kCharacterShader)
            renderer->GetMaterial()->SetShader(GetRealtimeShadowShader());
}

}  // namespace kavo::QZUtil
