/*
 * Publishes the sample's packages into a temporary folder and sets up the test server to serve
 * them, the tables and a ranking of 200 lords before a test boots the client.
 */
#pragma once

#include <map>

#include <fmt/format.h>

#include "game_support/boot_test.h"
#include "tools/packer/packer.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {

/// The sample that ./run shows, downloaded and played with injected touches.
class Sample : public BootTest {
protected:
    Sample() {
        // Publishing comes first: the answer to "init" carries the meta that it returns.
        const std::string meta = packer::Publish({.m_source = KAVO_SOURCE_DIR "/content/packages",
                                                  .m_output = m_served.Path(),
                                                  .m_url = m_server->m_web.Url()});
        m_server->m_web.ServeFolder(m_served.Path());
        m_server->ServeTables(KAVO_SOURCE_DIR "/content/server/tables");
        m_server->m_game.On("init", devserver::Answer{.m_tables = {{"op_new_meta", meta}}});

        std::string rows;
        // The quotes in a name are escaped for JSON, so the second lord reads Lord "2".
        for (int i = 1; i <= 200; ++i)
            rows += fmt::format(R"({}{{"name": "Lord \"{}\"", "power": 1234567}})", i > 1 ? "," : "", i);
        m_server->m_game.On("ranking", devserver::Answer{.m_tables = {{"ranking", "[" + rows + "]"}}});
    }

    /// The rows' nodes, by the rank that they show.
    static std::map<int, Ref<Node>> Rows() {
        // Sorted by rank, so the first entry is the lowest rank shown; inactive rows are left out.
        std::map<int, Ref<Node>> rows;
        for (const Ref<Node> row : Part("Home", "objects_panel")->Children())
            if (row->ActiveSelf())
                rows[std::stoi(UiUtil::GetLabel(row->Find("rank")))] = row;
        return rows;
    }

    TempFolder m_served;
};

}  // namespace kavo::test
