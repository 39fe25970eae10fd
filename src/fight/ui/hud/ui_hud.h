#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo {

/// One waiting floating text and where it starts under its component's node.
struct HUDInfo {
    std::string txt;
    Vector2 pos{0};
};

/// The floating texts of one kind over one head. Texts come out one a frame at most, more than `m_maxTime` apart,
/// rise and fall along a parabola, and leave the head behind once out; finished items are kept for reuse.
class UIHUD final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Add(std::string txt, Vector2 pos);
    /// Places a flying text's inner node for the tween's value.
    void OnItemMove(const Ref<Node>& trans, float value);
    void OnAnimaEnd(const Ref<Node>& trans);
    void OnAnimaEnd(const Value& obj);

    Ref<Node> m_item;
    Ref<Node> m_parent;
    int32_t HudType = 0;
    float baseY = 400;
    float defaultOffestX = -80;
    float baseZ = -100;
    float baseA = 1000;
    std::vector<HUDInfo> m_tempList;
    bool m_Start = false;
    float m_curTime = 0;
    float m_maxTime = 0.1f;
    std::list<Ref<Node>> m_cacheList;
    OrderedMap<int32_t, float> m_OffsetXDic;
    std::vector<Ref<Node>> m_InstGoList;

    static constexpr float kFlightSeconds = 0.8f;
    static constexpr float kMaxDrift = 80;

private:
    void Release(const Ref<Node>& item);
    void FindItem();
};

}  // namespace kavo
