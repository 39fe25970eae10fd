/*
 * Turns a node, makes one follow another, and passes collider contacts on as nodes.
 */
#include "app/animation/node_components.h"

#include "platform/engine/clock.h"
#include "platform/engine/physics/collider.h"

namespace kavo {

void RotationController::OnUpdate() {
    const Vector3 turn = Vector3(speedX, speedY, speedZ) * engine::Time::DeltaTime();
    // A frame of 0.5 seconds at the default speeds turns the node by 10, 15 and 20 degrees.
    GetNode()->SetLocalRotation(GetNode()->LocalRotation() * FromEuler(turn));
}

void Follow::OnUpdate() {
    if (Target)
        GetNode()->SetPosition(Target->Position());
}

void ColliderTriggerListener::OnStart() {
    const auto tell = [self = Ref(this)](auto ColliderTriggerListener::* callback) {
        return [=](Ref<engine::Collider> other) {
            // Read at each contact, so a callback assigned after `OnStart` still counts.
            if (self)
                ((*self).*callback)(other->GetNode());
        };
    };
    for (const auto collider : GetNode()->GetComponents<engine::Collider>())
        collider->WatchContacts(tell(&ColliderTriggerListener::onEnter), tell(&ColliderTriggerListener::onExit));
}

}  // namespace kavo
