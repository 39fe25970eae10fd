#include "fight/view/entities/random_pos.h"

#include "platform/engine/node.h"
#include "platform/engine/random.h"

namespace kavo::KavoGame {

void RandomPos::OnStart() {
    // x is drawn first, so a seeded run scatters the same way every time.
    const float x = engine::Random::Range(-random, random);
    const float z = engine::Random::Range(-random, random);
    const Ref<Node> node = GetNode();
    node->SetLocalPosition(node->LocalPosition() + Vector3(x, 0, z));
}

}  // namespace kavo::KavoGame
