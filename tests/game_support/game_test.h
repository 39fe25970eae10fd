#pragma once

#include "app/game.h"
#include "platform/script/module.h"
#include "support/engine_test.h"

namespace kavo::test {

/// An `EngineTest` with the game's components and bindings registered. No manager is started.
class GameTest : public EngineTest {
protected:
    GameTest() { RegisterGame(script::Bindings()); }
};

}  // namespace kavo::test
