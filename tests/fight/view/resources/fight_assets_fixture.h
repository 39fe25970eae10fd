#pragma once

#include <string>
#include <vector>

#include "base/logic/game_stream.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/dp_resource_mgr.h"
#include "fight/view/resources/globle_config.h"
#include "fight/view/resources/new_resource_mgr.h"
#include "fight/view/resources/res_infos_resource.h"
#include "resources/loading_fixture.h"

namespace kavo::test {

/// The fight asset group on a file server, and the fight's resource manager over it, ticked by hand.
class FightAssetsTest : public LoadingTest {
public:
    /// The resource table's file.
    static Bytes TableFile(const std::vector<KavoGame::ResInfo>& entries) {
        const auto memory = std::make_shared<KavoGame::MemoryStream>();
        KavoGame::JGameStream stream(memory);
        stream.WriteInt(static_cast<int32_t>(entries.size()));
        for (const KavoGame::ResInfo& entry : entries)
            entry.Save(stream);
        return memory->Buffer()->substr(0, static_cast<size_t>(memory->Length()));
    }

protected:
    using ResInfo = KavoGame::ResInfo;
    using ResourcePtr = KavoGame::ResourcePtr;

    FightAssetsTest() {
        KavoGame::GlobleConfig::m_gameState = KavoGame::eGameState::Game;
        KavoGame::GlobleConfig::m_downLoadType = KavoGame::eDownLoadType::None;
        m_manager = NewResourceMgr::CreateInstance(true);
        m_manager->Init();
        m_factory = ResourceFactory::CreateInstance(false);
        DPResourceMgr::CreateInstance(true);
    }

    /// A bundle of the fight group that holds `file`; a resource table entry is kept for it.
    void AddFightBundle(const ResInfo& entry, const std::string& file, BytesView bytes = "{}") {
        m_source.Write("fightgame/fightgame/" + entry.strUrl + ".assetbundle/" + file, bytes);
        m_entries.push_back(entry);
    }
    /// Only in the resource table.
    void AddEntry(const ResInfo& entry) { m_entries.push_back(entry); }

    /// Publishes the bundles and reads the resource table.
    void Ready() {
        Install();
        ASSERT_TRUE(KavoGame::ResInfosResource(std::make_shared<ResInfo>()).Read(TableFile(m_entries)));
    }

    /// One frame of the engine, then one of the manager.
    void Tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            m_manager->Update(0, static_cast<float>(kFrameTime));
        }
    }
    /// Ticks until `done`; false after 600 frames.
    bool TickUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame)
            Tick();
        return done();
    }

    KavoGame::ResourceCallback Note(std::string tag) {
        return [this, tag](const ResourcePtr& res) {
            m_calls.push_back(tag + ":" + (res ? std::to_string(res->GetState()) : "null"));
        };
    }

    NewResourceMgr* m_manager = nullptr;
    ResourceFactory* m_factory = nullptr;
    std::vector<ResInfo> m_entries;
    std::vector<std::string> m_calls;
};

}  // namespace kavo::test
