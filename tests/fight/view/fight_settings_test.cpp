/*
 * Checks that the presentation's settings are the fields of the host component in the scene, not a
 * copy of them. HostSettings looks for the host and sets it up, while FoundHostSettings returns
 * what an earlier look has found. A host has to be built into the scene first, and both give null
 * again once its node is destroyed.
 */
#include "fight/view/fight_settings.h"

#include <gtest/gtest.h>

#include "fight/host/client.h"
#include "game_support/game_test.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"

namespace kavo {
namespace {

using HostSettingsTest = test::GameTest;

TEST_F(HostSettingsTest, AreTheHostsOwnFieldsAsTheSceneTunedThemFoundAndSetUpAtTheFirstReadAndGoneWithTheHost) {
    EXPECT_FALSE(HostSettings());
    const Ref<Node> node = Build(R"({"name": "FightGame", "components": [{"type": "Client", "m_cd": true,
        "m_mobaCameraFov": 40, "CameraOffset": {"x": 0, "y": 2, "z": -3}, "m_FreeMode": false}]})");
    // This has to come before the next HostSettings call, since that call is what finds the host.
    EXPECT_FALSE(FoundHostSettings()) << "nothing has looked for the host yet";

    FightSettings* settings = HostSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(FoundHostSettings(), settings);
    EXPECT_TRUE(settings->m_cd);
    EXPECT_EQ(settings->m_mobaCameraFov, 40);
    EXPECT_EQ(settings->CameraOffset, Vector3(0, 2, -3));
    EXPECT_FALSE(settings->m_FreeMode);
    EXPECT_TRUE(settings->isTestMode) << "what the scene leaves keeps its default";
    EXPECT_FALSE(settings->OpenRealtimeShadow) << "the host was set up when it was found";

    // The presentation's switches change the host's own fields, and the host's changes show in the settings.
    settings->m_cd = false;
    Client::Inst()->m_FreeMode = true;
    EXPECT_FALSE(Client::Inst()->m_cd);
    EXPECT_TRUE(HostSettings()->m_FreeMode);

    // The settings pointer belongs to the host being destroyed, so from here on just the accessors
    // are asked.
    engine::DestroyNow(node);
    EXPECT_FALSE(HostSettings());
    EXPECT_FALSE(FoundHostSettings());
}

TEST_F(HostSettingsTest, TellWhetherAnEditorRunsTheFight) {
    EXPECT_FALSE(HostEditing());
    const Ref<Node> editor = Build(R"({"name": "Editor", "components": [{"type": "EditClient"}]})");
    EXPECT_TRUE(HostEditing());
    engine::DestroyNow(editor);
    EXPECT_FALSE(HostEditing());
}

}  // namespace
}  // namespace kavo
