#pragma once

#include "platform/engine/component.h"
#include "platform/engine/input/input.h"

namespace kavo {

/// Keeps one instance of a template at its node and shows it on a timetable, in scaled seconds.
class AttachPrefab final : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { Operate(); }

    Ref<Node> prefab;
    float delaytime = 0;
    /// With 0 the instance stays.
    float lifetime = 0;
    /// Starts the cycle again once it is over.
    engine::Key isStartKey{};

private:
    void Operate();
    void PutUp();

    Ref<Node> go;
    float timer = 0;
};

}  // namespace kavo
