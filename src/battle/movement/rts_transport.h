#pragma once

#include <functional>

#include "base/enum_names.h"
#include "battle/units/ai_character_base.h"
#include "platform/engine/component.h"

namespace kavo::engine {
class Animator;
}

namespace kavo::battle {

KAVO_ENUM(EnumRTSTransportState, None = 0, SendTroop = 1, Retreat = 2);
KAVO_ENUM(EnumRTSTransportStage, None = 0, Go = 1, Stay = 2, Leave = 3);

/// A landing craft: its boat effect comes in ("In"), waits while troops go ashore ("Idle") and leaves ("Out"); called
/// back on a retreat it returns, or turns back, and waits until its troops are on board again.
class RTSTransport : public engine::Component {
public:
    static constexpr float SendTroopStayTime = 1.0f;
    static inline const std::string AnimationStateGo = "In";
    static inline const std::string AnimationStateStay = "Idle";
    static inline const std::string AnimationStateLeave = "Out";

    /// `stay_callback` lands the troops once the craft is in; without one the call raises `Error` and nothing moves.
    void SendTroop(std::function<void()> stay_callback);
    void Retreat();
    /// Raises `Error` without a callback.
    void DelayTime(float time, std::function<void()> callback);

    Vector3 pos{0};
    AIList ai_list;
    Ref<Node> effect_root;
    bool RetreatOver = false;
    EnumRTSTransportState m_state = EnumRTSTransportState::None;
    EnumRTSTransportStage m_stage = EnumRTSTransportStage::None;
    Ref<Node> m_transport_go;
    Ref<engine::Animator> m_animator;

private:
    Routine Landing(std::function<void()> stay_callback);
    Routine Recall();
    Routine Wait(float time, std::function<void()> callback);
    void LoadCraft();
    void EndTrip();
    float ClipLength(const std::string& state) const;
    void Play(const std::string& state);
};

}  // namespace kavo::battle
