/*
 * Checks the lookup of fight texts, which FGDocmData fetches from a Lua function and caches per
 * document. One fixture supplies a small script that counts its calls, so a test can tell a cached
 * answer from a fetched one; the other loads the sample docs script. Both add the script, then the
 * LuaManager, and call Init last.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/host/client.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "game_support/game_test.h"
#include "platform/script/state.h"
#include "resources/script/lua_manager.h"

namespace kavo::test {
namespace {

class FightTexts : public GameTest {
protected:
    FightTexts() {
        // The answer is built from the arguments, with the field ahead of the id:
        // ("doc_fightgame", 7, "name", true) gives "doc_fightgame/name/7/true". A wrong argument
        // or order thus shows in the text.
        AddResource("Lua/Main.lua", R"(function Main() end
            calls = 0
            DataDocm = {GetFieldCustom = function(doc, id, field, flag)
                calls = calls + 1
                return doc .. "/" .. field .. "/" .. id .. "/" .. tostring(flag)
            end})");
        Node::Create("Game")->AddComponent<LuaManager>();
        FGDocmData::Init();
    }
    static int64_t Calls() { return LuaManager::GameLua()->GetGlobal("calls").To<int64_t>(); }
};

TEST_F(FightTexts, AreCachedByFieldAndIdUpToFiftyPerDocument) {
    EXPECT_EQ(FGDocmData::GetLabel("doc_fightgame", "name", 7), "doc_fightgame/name/7/true");
    EXPECT_EQ(FGDocmData::GetLabel("doc_fightgame", "content", 7), "doc_fightgame/content/7/true");
    EXPECT_EQ(FGDocmData::GetLabel("doc_fightgame", "name", 7), "doc_fightgame/name/7/true");
    // Three lookups cost two calls: the field is part of the key as well as the id, and the
    // repeated one comes from the cache.
    EXPECT_EQ(Calls(), 2);

    // Ids 100 to 147 add 48 entries to the two already cached, which makes exactly 50.
    for (int32_t id = 100; id < 148; ++id)
        FGDocmData::GetLabel("doc_fightgame", "name", id);
    EXPECT_EQ(FGDocmData::CachedCount("doc_fightgame"), 50);
    // The 51st entry does not push out a single old one: the document's cache is emptied and then
    // holds just this entry.
    FGDocmData::GetLabel("doc_fightgame", "name", 500);
    EXPECT_EQ(FGDocmData::CachedCount("doc_fightgame"), 1);
    EXPECT_EQ(FGDocmData::CachedCount("doc_guider"), 0);
}

TEST_F(FightTexts, PositionsOutsideTheListsGiveNoneWithoutAskingTheScripts) {
    EXPECT_EQ(FGDocmData::GetLabel(2, 0, 1), std::nullopt);
    EXPECT_EQ(FGDocmData::GetLabel(0, -1, 1), std::nullopt);
    // Positions count from zero: document 1 is "doc_guider" and its field 1 is "content".
    EXPECT_EQ(FGDocmData::GetLabel(1, 1, 3), "doc_guider/content/3/true");
    EXPECT_EQ(FGDocmData::GetLabelForce("doc_guider", "content", 3), "doc_guider/content/3/true");
    // One call is from GetLabel and one from GetLabelForce, which asks the script again for a
    // label that was just fetched. The two positions outside the lists add none.
    EXPECT_EQ(Calls(), 2);
}

TEST_F(FightTexts, AFightRunAsItsOwnSceneHasOnlyEmptyTextsAndCachesNone) {
    // The flag alone decides this: the scripts are loaded and Init has run, yet no lookup below
    // reaches them and the call count stays 0.
    Node::Create("FightGame")->AddComponent<Client>()->isFightScene = true;
    EXPECT_EQ(FGDocmData::GetLabel("doc_fightgame", "name", 7), "");
    EXPECT_EQ(FGDocmData::GetLabel(1, 1, 3), "");
    EXPECT_EQ(FGDocmData::GetLabelForce("doc_guider", "content", 3), "");
    EXPECT_FALSE(FGDocmData::InitLuaFunction());
    EXPECT_EQ(FGDocmData::CachedCount("doc_fightgame"), 0);
    EXPECT_EQ(Calls(), 0);
}

class SampleFightTexts : public GameTest {
protected:
    SampleFightTexts() {
        // The docs script is read from the source tree when the test runs, with an empty Main put
        // in front of it.
        AddResource("Lua/Main.lua",
                    "function Main() end\n" + files::Read(KAVO_SOURCE_DIR "/content/packages/lua/core/docs.lua"));
        Node::Create("Game")->AddComponent<LuaManager>();
        FGDocmData::Init();
    }
};

TEST_F(SampleFightTexts, TheSampleScriptsHoldTheTextsThatTheFightNames) {
    for (const int32_t id : {1000, 1001, 1002, 1006, 1007, 1044, 1045, 1047, 1048})
        EXPECT_NE(FGDocmData::GetLabel(0, 1, id), "") << id;
    // Id 1046 is missing from the loop above because its text is checked here for the STRING0
    // mark.
    EXPECT_NE(FGDocmData::GetLabel(0, 1, 1046)->find("STRING0"), std::string::npos);
    EXPECT_EQ(FGDocmData::GetLabel(0, 1, 999), "");
    EXPECT_EQ(FGDocmData::GetLabel(0, 0, 1000), "");
}

}  // namespace
}  // namespace kavo::test
