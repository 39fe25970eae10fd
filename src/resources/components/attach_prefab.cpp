/*
 * Creates the instance once, then each update advances a timer that shows it, hides it and at last
 * waits for the key, while it follows the node.
 */
#include "resources/components/attach_prefab.h"

#include <algorithm>

#include "base/console.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

/// After the instance's life, until the key counts.
constexpr float kRestSeconds = 1;

}  // namespace

void AttachPrefab::OnCreate() {
    delaytime = std::max(delaytime, 0.0f);
    lifetime = std::max(lifetime, 0.0f);
    Operate();
}

// The instance must be hidden here, as `Operate` leaves its state alone until the delay has
// passed.
void AttachPrefab::OnEnable() {
    if (go && delaytime > 0)
        go->SetActive(false);
    timer = 0;
}

void AttachPrefab::Operate() {
    if (!prefab)
        return console::LogError("prefab is null");
    if (!go)
        PutUp();
    // With a delay of 2 and a lifetime of 3 it shows from 2 until 5, and the key counts once the
    // timer is past 6.
    if (timer > delaytime + lifetime + kRestSeconds) {
        if (engine::Input::GetKeyDown(isStartKey)) {
            timer = 0;
            go->SetActive(false);
        }
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer >= delaytime)
        go->SetActive(lifetime == 0 || timer < delaytime + lifetime);
    go->SetPosition(GetNode()->Position());
    go->SetRotation(GetNode()->Rotation());
}

void AttachPrefab::PutUp() {
    go = Instantiate(prefab);
    go->SetPosition(GetNode()->Position());
    go->SetRotation(Quaternion());
    go->SetParent(GetNode());
    go->SetActive(false);
}

}  // namespace kavo
