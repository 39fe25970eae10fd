/*
 * Turns logical effect names into scene nodes and takes those nodes back. InitFromText builds the
 * name map that the lookups rely on, so a configuration must be in place before an effect is asked
 * for. GetEffect takes a pooled instance or starts a load, and both routes end in Place, which
 * writes the logical name into the node's own name. DestoryEffect reads that name back to find the
 * settings and the pool, so a placed node must not be renamed. Pools are keyed by object name, so
 * logical names mapped to one object share instances.
 */
#include "battle/data/rts_effect_mgr.h"

#include "base/error.h"
#include "core/log/debuger.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/record.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_loaders.h"

namespace kavo::battle {

void RTSEffectMgr::OnStart() {
    // A configuration already given through InitFromText stays in force; the built-in file is not
    // read over it.
    if (!m_initialised)
        Init();
    m_instance = Ref<RTSEffectMgr>(this);
}

void RTSEffectMgr::OnDestroy() {
    // Another manager may have registered itself since, and its registration must survive the end
    // of this one.
    if (m_instance == Ref<RTSEffectMgr>(this))
        m_instance = {};
}

void RTSEffectMgr::Init() {
    const std::optional<std::string> text = ResMgr::LoadText(RTSEffectConfig::kAssetPath);
    if (!text)
        throw TypeError("the battle effect file is not a text: " + std::string(RTSEffectConfig::kAssetPath));
    InitFromText(*text);
}

void RTSEffectMgr::InitFromText(std::string_view text) {
    // The file and the names that it maps are kept together or not at all: a file refused halfway leaves the effects
    // as they were.
    RTSEffectConfig config;
    engine::ReadData(engine::ParseJson(text), config);
    OrderedMap<std::string, RTSEffectInfo> prefabs;
    for (const RTSEffectConfigInfo& entry : config.effect) {
        for (const std::string& name : entry.mapping) {
            // A name claimed twice would depend on the order of entries, so the whole text is
            // refused.
            if (prefabs.Find(name))
                throw FormatError("the battle effect " + name + " is mapped twice");
            prefabs[name] = RTSEffectInfo(entry.name, entry.duration, entry.reusability, entry.delay);
        }
    }
    m_effect_config = std::move(config);
    m_effect_prefabs = std::move(prefabs);
    m_initialised = true;
}

const RTSEffectInfo& RTSEffectMgr::InfoOf(const std::string& name) const {
    return Require(m_effect_prefabs.Find(name), "battle effect " + name);
}

void RTSEffectMgr::Place(Ref<Node> instance, const std::string& name, std::optional<int32_t> id, bool need_destory,
                         float duration, const EffectCallback& callback) {
    instance->SetName("effect_" + name + (id ? "[" + std::to_string(*id) + "]" : std::string()));
    if (need_destory)
        StartRoutine(Destory(instance, duration, {}));
    callback(instance);
}

void RTSEffectMgr::GetEffect(const std::string& name, Ref<Node> parent, bool need_destory,
                             const EffectCallback& callback, std::optional<int32_t> id) {
    const RTSEffectInfo* info = m_effect_prefabs.Find(name);
    if (!info) {
        Debuger::LogError("effect not exist!!!your name is " + name);
        return;
    }
    const std::string prefab = info->PrefabName();
    // Copied out of the entry, because a load may finish after InitFromText has replaced the map
    // that info points into.
    const float duration = info->Duration();
    std::vector<Ref<Node>>* pool = m_effectpools.Find(prefab);
    if (!pool || pool->empty()) {
        const Ref<RTSEffectMgr> self(this);
        const auto arrived = [self, name, id, need_destory, duration, callback](Value, Ref<Node> instance) {
            if (self && instance)
                self->Place(instance, name, id, need_destory, duration, callback);
        };
        const bool sync = name.starts_with("skill") || name.starts_with("bullet") ||
                          name.starts_with("lay_troop_effect") || name.starts_with("onshield");
        if (sync)
            ResMgr::LoadEffect("RTSBattle/" + prefab, arrived, Value(), parent);
        else
            ResMgr::LoadEffectAsyn("RTSBattle/" + prefab, arrived, Value(), parent);
        return;
    }
    const Ref<Node> instance = pool->front();
    // Taken out before the callback runs, so a callback that asks for the same object cannot be
    // given this instance again.
    pool->erase(pool->begin());
    instance->SetActive(true);
    instance->SetParent(parent, Keep::Local);
    // A pooled node still has the transform of its last use, so it is moved onto the new parent.
    // Without a parent no position or rotation is set here.
    if (parent) {
        instance->SetPosition(parent->Position());
        instance->SetRotation(parent->Rotation());
    }
    Place(instance, name, id, need_destory, duration, callback);
}

void RTSEffectMgr::DestoryEffect(Ref<Node> effect) {
    if (!effect)
        return;
    std::string name = effect->Name();
    // Undoes the naming done by Place: "effect_bullet_fire[7]" loses everything up to the first
    // underscore, then the bracketed id, which leaves "bullet_fire". Later underscores belong to
    // the logical name.
    const size_t underscore = name.find('_');
    name = underscore == std::string::npos ? name : name.substr(underscore + 1);
    const size_t open = name.find('[');
    const size_t close = name.rfind(']');
    if (open != std::string::npos && close != std::string::npos && open < close)
        name.erase(open, close - open + 1);
    const RTSEffectInfo& info = InfoOf(name);
    if (!info.Reusability()) {
        engine::Destroy(effect);
        return;
    }
    effect->SetActive(false);
    effect->SetParent(GetNode(), Keep::Local);
    std::vector<Ref<Node>>& pool = m_effectpools[info.PrefabName()];
    // Releasing a node twice must not list it twice, or two later requests would share one
    // instance.
    if (std::find(pool.begin(), pool.end(), effect) == pool.end())
        pool.push_back(effect);
}

void RTSEffectMgr::DestoryEffect(Ref<Node> effect, float delay, const Delegate<void()>& before_destroy_cb) {
    StartRoutine(Destory(effect, delay, before_destroy_cb));
}

Routine RTSEffectMgr::Destory(Ref<Node> obj, float duration, Delegate<void()> before_destroy_cb) {
    co_await engine::Seconds(duration);
    // Comes before the release, so the callback is not left with a node that DestoryEffect has
    // already switched off or destroyed.
    before_destroy_cb();
    DestoryEffect(obj);
}

float RTSEffectMgr::GetEffectDuration(const std::string& name) const {
    return InfoOf(name).Duration();
}
float RTSEffectMgr::GetEffectDelay(const std::string& name) const {
    return InfoOf(name).Delay();
}

void RTSEffectMgr::ClearEffects() {
    // Pending timed removals are stopped first, so none of them resumes on a node destroyed below.
    StopAllRoutines();
    for (const Ref<Node>& child : GetNode()->Children()) {
        child->SetActive(false);
        engine::Destroy(child);
    }
    m_effectpools.Clear();
}

int32_t RTSEffectMgr::PoolCount(const std::string& prefab_name) const {
    const std::vector<Ref<Node>>* pool = m_effectpools.Find(prefab_name);
    // A pool comes into being with the first release of its object, so a missing one counts as
    // empty.
    return pool ? static_cast<int32_t>(pool->size()) : 0;
}

}  // namespace kavo::battle
