#include <fmt/format.h>

#include "map/chapter/rpg_select_chapter_manager.h"
#include "resources/loading_fixture.h"
#include "ui/framework/bus/messenger.h"
#include "ui/framework/bus/msg_manager.h"

namespace kavo::test {
namespace {

constexpr const char* kKey = "RPGSelectChapter:allAction";

/// A board of 12 stage nodes.
class ChapterBoard : public LoadingTest {
protected:
    ChapterBoard() {
        const Ref<Node> root = Node::Create("board");
        const Ref<Node> models = Node::Create("model_root", root);
        for (const char* name : {"hero_model_root", "monster_model_root", "eff_root", "bubble_root"})
            Node::Create(name, models);
        const Ref<Node> chapter =
            Node::Create("chapter_root", Node::Create("RpgSelectChapter_map_7", Node::Create("scene_root", root)));
        const Ref<Node> roads = Node::Create("road_root", chapter);
        const Ref<Node> opened = Node::Create("opened_node_root", chapter);
        const Ref<Node> unopened = Node::Create("unopened_node_root", chapter);
        const Ref<Node> cards = Node::Create("resule_info_root", chapter);
        for (int32_t i = 1; i <= 12; ++i) {
            Node::Create(fmt::format("road_{}", i), roads);
            Node::Create(fmt::format("opened_node_{}", i), opened);
            Node::Create(fmt::format("unopened_node_{}", i), unopened)->SetLocalPosition({static_cast<float>(i), 0, 0});
            if (i % 3 == 0) {
                const Ref<Node> card = Node::Create(fmt::format("info_item_{}", i), cards);
                const Ref<Node> stars = Node::Create("stars_root", card);
                for (int32_t k = 1; k <= 3; ++k)
                    Node::Create(fmt::format("star_{}", k), stars);
            }
        }
        m_board = root->AddComponent<RPGSelectChapterManager>();
    }

    static void Send(const std::string& json) { MsgManager::Broadcast(kKey, Params{{"str", json}}); }

    Ref<RPGSelectChapterManager> m_board;
};

TEST_F(ChapterBoard, LoadsAChapterAndListensOnceHoweverOftenItIsEnabled) {
    m_board->GetNode()->SetActive(false);
    m_board->GetNode()->SetActive(true);
    Send(R"({"type": 1, "chapter_id": 7})");
    EXPECT_EQ(m_board->NODE_NUM, 12);
    EXPECT_EQ(m_board->ROAD_NUM, 11);
    EXPECT_EQ(m_board->m_boss_info_pos_list.size(), 4u);
    EXPECT_FALSE(
        m_board->GetNode()->Find("scene_root/RpgSelectChapter_map_7/chapter_root/road_root/road_11")->ActiveSelf());
    EXPECT_TRUE(
        m_board->GetNode()->Find("scene_root/RpgSelectChapter_map_7/chapter_root/road_root/road_12")->ActiveSelf());

    Send(R"({"type": 21, "nodeIndex": 6, "star": 2, "boss_id": 40})");
    EXPECT_EQ(m_board->m_boss_id_list, std::vector<int32_t>{40}) << "one handling of one message";
    const Ref<Node> stars = m_board->GetNode()->Find(
        "scene_root/RpgSelectChapter_map_7/chapter_root/resule_info_root/info_item_6/stars_root");
    EXPECT_EQ(stars->LocalPosition().x, -0.5f);
    EXPECT_FALSE(stars->Find("star_3")->ActiveSelf());

    Send(R"({"type": 23, "nodeIndex": 5, "isShow": true})");
    EXPECT_EQ(m_board->GetNode()->Find("model_root/bubble_root")->LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(RPGSelectChapterManager::ParsePos("1, 2,3"), Vector3(1, 2.2f, 3));

    Send(R"({"type": 20})");
    EXPECT_FALSE(Messenger::OnHasListener(kKey)) << "closing the scene stops listening";
    m_board->GetNode()->SetActive(false);
    m_board->GetNode()->SetActive(true);
    engine::DestroyNow(m_board);
    EXPECT_FALSE(Messenger::OnHasListener(kKey)) << "nor does a destroyed board listen";
}

}  // namespace
}  // namespace kavo::test
