#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo::engine {
class Animator;
}

namespace kavo {

/// The level scene's objects and animators that stage events switch, by name. The scene places one; the newest that
/// has been enabled is the one in use.
class SceneEventManager final : public engine::Component {
public:
    /// Null when the current scene has none.
    static Ref<SceneEventManager> Instance() { return s_instance; }

    /// The first enabling takes over `Instance` and files the objects and animators by name.
    void OnEnable() override;
    /// Type 1 plays the animator's state `para` from its start, type 0 switches the object by the bool `para`.
    void TriggerSceneEvent(std::string_view gameName, int32_t type, std::string_view para);

    std::vector<Ref<Node>> eventObjs;
    std::vector<Ref<engine::Animator>> eventAnims;
    OrderedMap<std::string, Ref<Node>> cacheEventObjs;
    OrderedMap<std::string, Ref<engine::Animator>> cacheAnimators;

private:
    void BuildCaches();

    // A handle only: it is false once the scene that held the component is gone.
    static inline Ref<SceneEventManager> s_instance;
    bool m_cached = false;
};

}  // namespace kavo
