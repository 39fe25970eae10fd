/*
 * Attaches a floating text prefab to a node, and has a separate component that adds sample texts
 * on a key press. InitHudText leaves its result in the shared `hudText`, which each new root
 * overwrites, so a caller that needs its own text must read it before the next call.
 */
#include "ui/controls/preview/hud_text_control.h"

#include "base/console.h"
#include "core/util/util_nodes.h"
#include "platform/engine/input/input.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/panel.h"
#include "resources/legacy/resource_manager.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo {
namespace {

constexpr const char* m_hudtextroot_path = "prefab/ui/hudtextprefab/HudTextRoot";

}  // namespace

void HudTextControl::InitHudText(Ref<Node> parent, Vector2 textOffset, bool needPanel, int32_t sortingId) {
    if (!parent) {
        console::LogError("Error:partent cant null");
        return;
    }
    // With a root already there nothing changes, so `hudText` may still belong to another parent.
    if (Util::GetTrans(parent, "HudTextRoot"))
        return;
    Ref<Node> root = ResourceManager::LoadInstantiate(m_hudtextroot_path);
    // A failed load is tried once more, and the second failure raises.
    if (!root)
        root = &Require(ResourceManager::LoadInstantiate(m_hudtextroot_path), m_hudtextroot_path);
    UiUtil::SetParent(root, parent);
    Util::SetLayer(root, parent->Layer());

    const Ref<Node> target = Util::GetTrans(root, "target");
    // The offset is added to the prefab's own position and z becomes zero: (10, 20) with an offset
    // of (0, 5) gives (10, 25, 0).
    target->SetLocalPosition({Vector2(target->LocalPosition()) + textOffset, 0});
    const Ref<Node> texts = Util::GetTrans(root, "hudtext");
    if (needPanel)
        texts->GetOrAddComponent<widgets::Panel>()->SetSortingLayerId(sortingId);
    hudText = texts->GetComponent<widgets::HudText>();
}

void HudTestController::OnStart() {
    // The flag is static, so this holds for the whole program and not just for this component.
    widgets::EventCamera::need_send_log = false;
    // Collected once, so texts that are added below the node later get no samples.
    hud_text_list = GetNode()->GetComponentsInChildren<widgets::HudText>();
}

void HudTestController::OnUpdate() {
    if (!engine::Input::GetKeyDown(engine::KeyOf(' ')))
        return;
    const auto hold_still = [](Ref<Node> entry) { entry->SetLocalPosition(Vector3(0)); };
    for (const Ref<widgets::HudText> texts : hud_text_list)
        if (texts)
            texts->Add("-233", kWhite, 0, widgets::HudSide::Left, 0, hold_still);
}

}  // namespace kavo
