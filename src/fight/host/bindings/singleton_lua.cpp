/*
 * Gives the scripts the life-cycle calls of BaseSingleton. The names m_autoUpdate and AutoUpdate
 * reach the same C++ flag, so a write through one is seen through the other.
 */
#include "base/singleton.h"
#include "fight/host/bindings/core_bindings.h"
#include "platform/script/module.h"

namespace kavo {

void BindBaseSingleton(script::Module& lua) {
    lua.Class<BaseSingleton>("KavoGame.BaseSingleton")
        .Method("Init", &BaseSingleton::Init)
        .Method("Update", &BaseSingleton::Update)
        .Method("LateUpdate", &BaseSingleton::LateUpdate)
        .Method("FixedUpdate", &BaseSingleton::FixedUpdate)
        .Method("Destroy", &BaseSingleton::Destroy)
        .Field("m_autoUpdate", &BaseSingleton::m_autoUpdate)
        .Field("AutoUpdate", &BaseSingleton::m_autoUpdate);
}

}  // namespace kavo
