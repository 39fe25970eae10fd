/*
 * Checks a reduced start and stop of the managers. The fixture puts the base camera and the
 * configuration in place before ManagerInit runs. The stop test calls ManagerUnInit and tells from
 * its references which resources were freed, as a reference to a freed object turns false.
 */
#include "app/manager.h"

#include "app/audio/music_manager.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"

namespace kavo {
namespace {

using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture;
using engine::Resources::Load;

class ReducedStart : public test::GameTest {
protected:
    ReducedStart() {
        Instantiate(Load<Node>("BaseCameraRoot"));
        ConfigUtil::Init();
        Manager::ManagerInit();
    }
};

// The music player takes the UI root's listener position, so the windows must exist first; objects made later have
// larger ids.
TEST_F(ReducedStart, OpensTheWindowsBeforeTheMusic) {
    const Ref<Node> ui_root = Node::FindInScene("UI_root");
    ASSERT_TRUE(ui_root);
    ASSERT_TRUE(MusicManager::GetMusicManager());
    EXPECT_LT(ui_root->InstanceId(), MusicManager::GetMusicManager()->InstanceId());
}

TEST_F(ReducedStart, StopFreesWhatNothingUsesAndKeepsWhatTheSceneOrATemplateNeeds) {
    // This sprite is referred to by the template alone, not by a node in the scene, so it survives
    // only if templates count as users.
    AddResource("prefab/test/held_sprite.node.json",
                R"({"components": [{"type": "SpriteRenderer", "sprite": "texture/loading_logo_0"}]})");
    const Ref<Texture> unused = Load<Texture>("texture/dot");
    const Ref<Node> templ = Load<Node>("prefab/test/held_sprite");
    const Ref<Sprite> in_scene = Load<Sprite>("texture/loading_bg");
    const Ref<Node> holder = Node::Create("holder");
    // The holder is inactive, so its sprite is kept only if inactive nodes count as part of the
    // scene.
    holder->SetActive(false);
    holder->AddComponent<SpriteRenderer>()->m_sprite = in_scene;
    // All three must be loaded here, or an empty reference below could be mistaken for a freed
    // resource.
    ASSERT_TRUE(unused && templ && in_scene);

    Manager::ManagerUnInit();

    EXPECT_FALSE(unused);
    EXPECT_TRUE(in_scene);
    EXPECT_TRUE(in_scene->m_texture) << "a sprite keeps the texture that it shows";
    EXPECT_TRUE(templ);
    EXPECT_TRUE(templ->GetComponent<SpriteRenderer>()->m_sprite);
    EXPECT_TRUE(templ->GetComponent<SpriteRenderer>()->m_sprite->m_texture);
    EXPECT_FALSE(Manager::GetManagerObj());
    // A freed resource loads again from its file.
    EXPECT_TRUE(Load<Texture>("texture/dot"));
}

}  // namespace
}  // namespace kavo
