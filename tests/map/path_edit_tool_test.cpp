/*
 * Drives the path editing tool through its click handlers and checks the points, edges, saved text
 * and debug lines that result. A click on nothing adds a point joined to the selected one, a click
 * on a point's collider selects it, and a double click deletes it with its edges. Points and edges
 * live in the tool's lists, which WriteConfig saves and ReadConfig rebuilds.
 */
#include <fmt/format.h>

#include "base/files.h"
#include "game_support/game_test.h"
#include "map/city/people_path_edit_tool.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/debug_lines.h"

namespace kavo::test {
namespace {

// Sets up the tool with a point template whose collider is 3 high, the height at which edges are
// drawn, and a config folder in the test's own data directory.
class PathTool : public GameTest {
protected:
    PathTool() {
        m_template = Build(R"({"name": "point_template", "children": [
            {"name": "collider", "components": [{"type": "CapsuleCollider", "height": 3}]}]})");
        m_template->SetActive(false);
        const Ref<Node> node = Node::Create("tool_camera");
        m_tool = node->AddComponent<MainCityPersonPathEditTool>();
        m_tool->point_prefab = m_template;
        m_tool->point_list_root = Node::Create("points");
        m_tool->config_root = m_data.Path().string();
    }

    /// Clicks empty ground at a point; the new point is selected.
    Ref<Node> AddAt(Vector3 at) {
        // The click carries no position, so the point is added first and moved afterwards.
        m_tool->OnClick({});
        const Ref<Node> point = m_tool->vec_pos_list.back();
        point->SetLocalPosition(at);
        return point;
    }

    Ref<Node> m_template;
    Ref<MainCityPersonPathEditTool> m_tool;
};

TEST_F(PathTool, SavesRenumberedPointsAndEdgesAndReadsThemBack) {
    AddAt({1, 0, 0.5f});
    const Ref<Node> second = AddAt({2, 0, 0});
    AddAt({3, 0.1f, 0});
    EXPECT_EQ(m_tool->line_pos1_list.size(), 2u) << "each new point joins the selected one";
    m_tool->OnDoubleClick(second->Find("collider"));
    EXPECT_TRUE(m_tool->line_pos1_list.empty()) << "both edges touched the deleted point";

    m_tool->WriteConfig();
    const std::string text = files::Read(m_tool->ConfigPath());
    EXPECT_EQ(text,
              "{\n\t\"max_people\": 15,\n\t\"max_speed\": 2.5,\n\t\"min_speed\": 1,\n\t\"vertex\": [\n"
              "\t\t[1, 0, 0.5],\n\t\t[3, 0.1, 0]\n\t],\n\t\"edge\": [\n\t]\n}");
    EXPECT_TRUE(m_log.Contains("保存成功"));
    EXPECT_EQ(m_tool->vec_pos_list[1]->Name(), "point") << "names are restored after the save";

    // Selecting the first point makes the next one join it. Numbers in the file start at 1 and the
    // new point comes first, so the edge is saved as [3, 1] and read back as list entries 2 and 0.
    m_tool->OnClick(m_tool->vec_pos_list[0]->Find("collider"));
    m_tool->OnClick({});
    m_tool->vec_pos_list.back()->SetLocalPosition({4, 0, 4});
    const std::string saved = m_tool->ConfigText();
    EXPECT_NE(saved.find("\t\t[3, 1]\n"), std::string::npos) << saved;
    m_tool->WriteConfig();
    m_tool->ReadConfig();
    ASSERT_EQ(m_tool->vec_pos_list.size(), 3u);
    EXPECT_EQ(m_tool->vec_pos_list[2]->LocalPosition(), Vector3(4, 0, 4));
    EXPECT_EQ(m_tool->line_pos1_list, std::vector{m_tool->vec_pos_list[2]});
    EXPECT_EQ(m_tool->line_pos2_list, std::vector{m_tool->vec_pos_list[0]});
}

TEST_F(PathTool, AnEdgeNamingNoPointIsAnErrorOfTheRead) {
    // With two points only 1 and 2 are valid. 1e30 does not fit an integer, so the range has to be
    // checked before any conversion.
    for (const char* end : {"0", "3", "1e30", "-1e30", "\"nan\""}) {
        files::Replace(m_tool->ConfigPath(),
                       fmt::format(R"({{"vertex": [[0, 0, 0], [1, 0, 0]], "edge": [[1, {}]]}})", end));
        EXPECT_THROW(m_tool->ReadConfig(), Error) << end;
    }
}

TEST_F(PathTool, DrawsEachEdgeAsARedLineRaisedByThePointsCollider) {
    AddAt({1, 0, 0});
    AddAt({2, 0, 0});
    AddAt({2, 0, 5});
    Step();
    std::vector<std::pair<Vector3, Vector3>> lines;
    for (const engine::DebugLines::Line& line : engine::DebugLines::Current()) {
        EXPECT_EQ(line.m_color, Color(1, 0, 0, 1));
        lines.emplace_back(line.m_start, line.m_end);
    }
    // Each line runs from the newer point to the one selected before it, lifted from 0 to 3 by the
    // collider's height.
    EXPECT_THAT(lines, testing::ElementsAre(std::pair{Vector3(2, 3, 0), Vector3(1, 3, 0)},
                                            std::pair{Vector3(2, 3, 5), Vector3(2, 3, 0)}));
    m_tool->OnDoubleClick(m_tool->vec_pos_list[1]->Find("collider"));
    Step();
    EXPECT_TRUE(engine::DebugLines::Current().empty()) << "the deleted point took both edges";
}

}  // namespace
}  // namespace kavo::test
