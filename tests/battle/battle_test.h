#pragma once

#include "app/manager.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "platform/engine/node.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"

namespace kavo::battle::test {

/// A game with its resource pools and sound manager up, as a battle scene needs them.
class BattleTest : public kavo::test::GameTest {
protected:
    BattleTest() {
        ConfigUtil::Init();
        Manager::SetManagerObj(Node::Create("ManagerHelper"));
        ResourceManager::Init();
        ResMgr::Init();
        SoundManager::Init();
    }
};

}  // namespace kavo::battle::test
