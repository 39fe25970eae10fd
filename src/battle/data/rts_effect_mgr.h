#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo::battle {

struct RTSEffectConfigInfo {
    void Fields(auto&& field) {
        field("name", name);
        field("duration", duration);
        field("reusability", reusability);
        field("mapping", mapping);
        field("delay", delay);
    }

    std::string name;
    float duration = 0;
    bool reusability = false;
    std::vector<std::string> mapping;
    float delay = 0;
};

/// The effect file "ui/scene/rtsbattle/RTSBattle_effect_config".
struct RTSEffectConfig {
    static constexpr std::string_view kAssetPath = "ui/scene/rtsbattle/RTSBattle_effect_config";

    void Fields(auto&& field) { field("effect", effect); }

    std::vector<RTSEffectConfigInfo> effect;
};

/// What one logical effect name stands for.
class RTSEffectInfo {
public:
    RTSEffectInfo() = default;
    RTSEffectInfo(std::string name, float dur, bool re, float delay)
        : m_effect_prefab_name(std::move(name)), m_reusability(re), m_duration(dur), m_delay(delay) {}

    const std::string& PrefabName() const { return m_effect_prefab_name; }
    bool Reusability() const { return m_reusability; }
    float Duration() const { return m_duration; }
    float Delay() const { return m_delay; }

private:
    std::string m_effect_prefab_name;
    bool m_reusability = false;
    float m_duration = 0;
    float m_delay = 0;
};

/// The battle's effects by logical name: an instance from the pool of its object, or a new one loaded as
/// "RTSBattle/<object>", under a parent, optionally removed again after the configured duration. A reusable effect
/// goes back to its pool under the manager's node when released; any other is destroyed.
class RTSEffectMgr : public engine::Component {
public:
    using EffectCallback = Delegate<void(Ref<Node>)>;

    static Ref<RTSEffectMgr> Instance() { return m_instance; }

    void OnStart() override;
    void OnDestroy() override;

    /// Reads the built-in configuration.
    void Init();
    /// Takes a configuration in place of the built-in one.
    void InitFromText(std::string_view text);
    /// Logs an unknown name and shows nothing.
    void GetEffect(const std::string& name, Ref<Node> parent, bool need_destory, const EffectCallback& callback = {},
                   std::optional<int32_t> id = std::nullopt);
    void DestoryEffect(Ref<Node> effect);
    void DestoryEffect(Ref<Node> effect, float delay, const Delegate<void()>& before_destroy_cb = {});
    float GetEffectDuration(const std::string& name) const;
    float GetEffectDelay(const std::string& name) const;
    void ClearEffects();
    /// The pooled instances of an object.
    int32_t PoolCount(const std::string& prefab_name) const;

    RTSEffectConfig m_effect_config;
    OrderedMap<std::string, RTSEffectInfo> m_effect_prefabs;
    OrderedMap<std::string, std::vector<Ref<Node>>> m_effectpools;

private:
    Routine Destory(Ref<Node> obj, float duration, Delegate<void()> before_destroy_cb);
    void Place(Ref<Node> instance, const std::string& name, std::optional<int32_t> id, bool need_destory,
               float duration, const EffectCallback& callback);
    const RTSEffectInfo& InfoOf(const std::string& name) const;

    static inline Ref<RTSEffectMgr> m_instance;
    bool m_initialised = false;
};

}  // namespace kavo::battle
