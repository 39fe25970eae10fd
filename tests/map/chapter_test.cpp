/*
 * Drives the chapter board as the game does, by broadcasting JSON messages whose "type" picks the
 * action, and reads the outcome from the scene nodes. The fixture builds by name the tree that the
 * board looks up, then adds the board to its root. One test covers loading, listening and closing,
 * the other the timed moves, where type 1 comes before the messages that address single nodes.
 */
#include <fmt/format.h>

#include "core/bus/messenger.h"
#include "core/bus/msg_manager.h"
#include "map/chapter/rpg_select_chapter_manager.h"
#include "resources/loading_fixture.h"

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
        // The inner calls run first, since each one supplies the parent of the next.
        const Ref<Node> chapter =
            Node::Create("chapter_root", Node::Create("RpgSelectChapter_map_7", Node::Create("scene_root", root)));
        const Ref<Node> roads = Node::Create("road_root", chapter);
        const Ref<Node> opened = Node::Create("opened_node_root", chapter);
        const Ref<Node> unopened = Node::Create("unopened_node_root", chapter);
        const Ref<Node> cards = Node::Create("resule_info_root", chapter);
        for (int32_t i = 1; i <= 12; ++i) {
            Node::Create(fmt::format("road_{}", i), roads);
            Node::Create(fmt::format("opened_node_{}", i), opened);
            // The index serves as x, so a position read back tells which node it came from.
            Node::Create(fmt::format("unopened_node_{}", i), unopened)->SetLocalPosition({static_cast<float>(i), 0, 0});
            // Nodes 3, 6, 9 and 12 get a card, hence the four boss positions expected after
            // loading.
            if (i % 3 == 0) {
                const Ref<Node> card = Node::Create(fmt::format("info_item_{}", i), cards);
                const Ref<Node> stars = Node::Create("stars_root", card);
                for (int32_t k = 1; k <= 3; ++k)
                    Node::Create(fmt::format("star_{}", k), stars);
            }
        }
        // Added last, when the tree it works on is complete.
        m_board = root->AddComponent<RPGSelectChapterManager>();
    }

    static void Send(const std::string& json) { MsgManager::Broadcast(kKey, Params{{"str", json}}); }

    Ref<RPGSelectChapterManager> m_board;
};

TEST_F(ChapterBoard, LoadsAChapterAndListensOnceHoweverOftenItIsEnabled) {
    // Switching off and on again must not leave a second listener, or the boss id sent below would
    // be listed twice.
    m_board->GetNode()->SetActive(false);
    m_board->GetNode()->SetActive(true);
    Send(R"({"type": 1, "chapter_id": 7})");
    EXPECT_EQ(m_board->NODE_NUM, 12);
    EXPECT_EQ(m_board->ROAD_NUM, 11);
    EXPECT_EQ(m_board->m_boss_info_pos_list.size(), 4u);
    // Twelve nodes need eleven roads. Loading hides road_11 but leaves the surplus road_12 as it
    // was.
    EXPECT_FALSE(
        m_board->GetNode()->Find("scene_root/RpgSelectChapter_map_7/chapter_root/road_root/road_11")->ActiveSelf());
    EXPECT_TRUE(
        m_board->GetNode()->Find("scene_root/RpgSelectChapter_map_7/chapter_root/road_root/road_12")->ActiveSelf());

    Send(R"({"type": 21, "nodeIndex": 6, "star": 2, "boss_id": 40})");
    EXPECT_EQ(m_board->m_boss_id_list, std::vector<int32_t>{40}) << "one handling of one message";
    const Ref<Node> stars = m_board->GetNode()->Find(
        "scene_root/RpgSelectChapter_map_7/chapter_root/resule_info_root/info_item_6/stars_root");
    // With two stars of three, the row shifts by half a unit and the third star is hidden.
    EXPECT_EQ(stars->LocalPosition().x, -0.5f);
    EXPECT_FALSE(stars->Find("star_3")->ActiveSelf());

    Send(R"({"type": 23, "nodeIndex": 5, "isShow": true})");
    EXPECT_EQ(m_board->GetNode()->Find("model_root/bubble_root")->LocalPosition(), Vector3(5, 0, 0));
    // Spaces are accepted, and y comes out 0.2 higher than written.
    EXPECT_EQ(RPGSelectChapterManager::ParsePos("1, 2,3"), Vector3(1, 2.2f, 3));

    Send(R"({"type": 20})");
    EXPECT_FALSE(Messenger::OnHasListener(kKey)) << "closing the scene stops listening";
    // Enabled once more after closing, so that the destruction is tested on a board that has been
    // switched on again.
    m_board->GetNode()->SetActive(false);
    m_board->GetNode()->SetActive(true);
    engine::DestroyNow(m_board);
    EXPECT_FALSE(Messenger::OnHasListener(kKey)) << "nor does a destroyed board listen";
}

TEST_F(ChapterBoard, NodesDropIntoPlaceCardsRiseAndRoadsGrowInTheirTimes) {
    const Ref<Node> chapter = m_board->GetNode()->Find("scene_root/RpgSelectChapter_map_7/chapter_root");
    const Ref<Node> node = chapter->Find("unopened_node_root/unopened_node_4");
    const Ref<Node> card = chapter->Find("resule_info_root/info_item_3");
    const Ref<Node> road = chapter->Find("road_root/road_2");
    // A place away from the origin shows that the card rises to its own position, which the last
    // check compares.
    card->SetPosition({3, 0, 1});
    Send(R"({"type": 1, "chapter_id": 7})");
    Send(R"({"type": 21, "nodeIndex": 3, "star": 3, "boss_id": 40})");

    Send(R"({"type": 13, "nodeIndex": 4, "isShow": true, "needAnim": true})");
    Send(R"({"type": 15, "nodeIndex": 3, "isShow": true, "needAnim": true})");
    Send(R"({"type": 14, "nodeIndex": 2, "isShow": true, "needAnim": true})");
    EXPECT_EQ(node->Position(), Vector3(4, 25, 0)) << "from a height of 25";
    EXPECT_NEAR(card->Position().y, -1.8f, 1e-5f) << "from 1.8 below its place";
    EXPECT_EQ(road->LocalScale(), Vector3(0, 1, 1));
    // The stars start at zero size while their card is still rising.
    EXPECT_EQ(card->Find("stars_root/star_1")->LocalScale(), Vector3(0));

    // Linear moves: the road is done at 0.15 s, the node at 0.25 s, the card at 0.4 s.
    Step(1, 0.075);
    EXPECT_NEAR(road->LocalScale().x, 0.5f, 1e-4f);
    // The steps add up: at 0.125 s the node has done half of its 0.25 s and half of its fall of
    // 25.
    Step(1, 0.05);
    EXPECT_NEAR(node->Position().y, 12.5f, 1e-4f);
    // Now at 0.2 s, the card is halfway through its 0.4 s, and the road, finished at 0.15 s, stays
    // at full size.
    Step(1, 0.075);
    EXPECT_NEAR(card->Position().y, -0.9f, 1e-4f);
    EXPECT_EQ(road->LocalScale(), Vector3(1));
    // This reaches 0.4 s, the end of the longest move.
    Step(1, 0.2);
    EXPECT_EQ(node->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(card->Position(), Vector3(3, 0, 1));
}

}  // namespace
}  // namespace kavo::test
