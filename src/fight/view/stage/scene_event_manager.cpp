/*
 * Files the scene's objects and animators by name once, then lets stage events reach them by that
 * name. BuildCaches reads the two public lists and TriggerSceneEvent looks in the caches alone, so
 * an entry added to a list after the first enabling is not found. An unknown name or type is
 * ignored without a log.
 */
#include "fight/view/stage/scene_event_manager.h"

#include "base/parse.h"
#include "fight/core/debuger.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/node.h"

namespace kavo {
namespace {

constexpr int32_t kObjectEvent = 0;
constexpr int32_t kAnimatorEvent = 1;

}  // namespace

void SceneEventManager::OnEnable() {
    if (std::exchange(m_cached, true))
        return;
    s_instance = Ref<SceneEventManager>(this);
    BuildCaches();
}

void SceneEventManager::BuildCaches() {
    for (const Ref<Node>& object : eventObjs) {
        if (!object)
            continue;
        // The first of two equal names keeps its place; the later one is logged and cannot be
        // reached by events.
        if (cacheEventObjs.Find(object->Name())) {
            KavoGame::Debuger::LogError("SceneEventManager", "场景事件绑定物体名字{0}重复", {object->Name()});
            continue;
        }
        cacheEventObjs.Set(object->Name(), object);
    }
    for (const Ref<engine::Animator>& animator : eventAnims) {
        if (!animator)
            continue;
        const std::string name = animator->GetNode()->Name();
        if (cacheAnimators.Find(name)) {
            KavoGame::Debuger::LogError("SceneEventManager", "场景事件绑定动画名字{0}重复", {name});
            continue;
        }
        cacheAnimators.Set(name, animator);
    }
}

void SceneEventManager::TriggerSceneEvent(std::string_view gameName, int32_t type, std::string_view para) {
    const std::string name(gameName);
    if (type == kAnimatorEvent) {
        const Ref<engine::Animator>* found = cacheAnimators.Find(name);
        if (!found || !*found)
            return;
        const Ref<engine::Animator> animator = *found;
        // Switched on before the state is looked up, so the node stays active even when the state
        // is missing.
        animator->GetNode()->SetActive(true);
        if (animator->HasState(para, 0))
            animator->Play(para, 0.0f, 0);
        else
            KavoGame::Debuger::LogError("SceneEventManager", "场景事件 动画物体{0}不存在动画{1}",
                                        {name, std::string(para)});
        return;
    }
    if (type != kObjectEvent)
        return;
    const Ref<Node>* found = cacheEventObjs.Find(name);
    if (!found || !*found)
        return;
    // The optional is tested, not the bool inside it: a parsed false enters this branch and
    // switches the object off.
    if (const std::optional<bool> active = TryParseBool(para))
        (*found)->SetActive(*active);
    else
        KavoGame::Debuger::LogError("SceneEventManager", "场景事件激活物体 参数{0}错误", {std::string(para)});
}

}  // namespace kavo
