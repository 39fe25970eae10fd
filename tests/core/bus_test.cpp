/*
 * Pins down how a message travels over the bus: through script handlers, the default route,
 * forwards to other keys and native listeners, and who can stop it on the way. Listeners append to
 * one string, so a single comparison checks both who heard a message and in which order.
 * Broadcasts come with or without a table, and several tests turn on which of the two forms a
 * listener hears.
 */
#include "core/bus/messenger.h"
#include "core/bus/msg_manager.h"
#include "game_support/game_test.h"
#include "ui/framework/plugins/plugin_manager.h"

namespace kavo {
namespace {

using Kind = Plugin::EnumPluginType;

class Bus : public test::GameTest {
protected:
    Bus() {
        script::Bindings().Namespace("Test").Static("Note", [this](std::string text) { m_heard += text + " "; });
    }

    // Builds the handler from script text: the results "true, true" give "return true, true end",
    // and empty results return nothing. The note sits between single quotes, so it cannot contain
    // one.
    void AddHandler(std::string_view key, const std::string& note, const std::string& results = "") {
        MsgManager::AddListener(key, RunLua("return function() Test.Note('" + note + "') return " + results + " end"));
    }
    // Registers the form that takes a table. The note is copied into the listener, which outlives
    // this call.
    void AddNative(std::string_view key, const std::string& note) {
        MsgManager::AddListener(key, [this, note](Params) { m_heard += note + " "; });
    }

    std::string m_heard;
};

// A first result of true skips the later handlers and the default route. A second true beside it
// also keeps the native listener out and makes Broadcast return true. The forward hears in all
// four cases, and a second true without the first, as in "nil, true", changes nothing.
TEST_F(Bus, HandlersDecideWhoElseHears) {
    const struct {
        std::string m_results;
        std::string m_heard;
        bool m_cut;
    } cases[] = {
        {"", "first second default forward native ", false},
        {"nil, true", "first second default forward native ", false},
        {"true", "first forward native ", false},
        {"true, true", "first forward ", true},
    };
    for (const auto& each : cases) {
        // Empties the bus, or the handlers of the previous case would hear this one too.
        MsgManager::UnInit();
        m_heard.clear();
        AddHandler("a:go", "first", each.m_results);
        AddHandler("a:go", "second");
        AddHandler("a:go:DEFAULT", "default");
        MsgManager::AddListener("a:go", "b:go", true);
        AddNative("a:go", "native");
        AddNative("b:go", "forward");
        EXPECT_EQ(MsgManager::Broadcast("a:go", Params::New()), each.m_cut) << each.m_results;
        EXPECT_EQ(m_heard, each.m_heard) << each.m_results;
    }
}

// The handler sits behind a forward, and its third result still reaches the caller as m_ret.
TEST_F(Bus, AReturningBroadcastCarriesTheValueOfAHandlerThatCuts) {
    MsgManager::AddListener("a:ask", "b:ask", true);
    AddHandler("b:ask", "b", "true, true, 'answer'");
    EXPECT_EQ(MsgManager::BroadcastWithReturn("a:ask").m_ret, Value("answer"));
}

TEST_F(Bus, ANativeListenerHearsOnlyItsOwnForm) {
    const Action plain = [this] { m_heard += "plain"; };
    MsgManager::AddListener("a:go", plain);
    // The key already has a listener without a table, so one with a table is refused. It leaves
    // nothing behind, as the last check shows.
    EXPECT_THROW(AddNative("a:go", "table"), Messenger::ListenerException);
    MsgManager::Broadcast("a:go", Params::New());
    MsgManager::Broadcast("a:go");
    MsgManager::RemoveListener("a:go", plain);
    EXPECT_EQ(m_heard, "plain");
    EXPECT_FALSE(Messenger::OnHasListener("a:go"));
}

TEST_F(Bus, AListenerOfEitherFormHearsBothUntilItIsRemoved) {
    // A broadcast without a table arrives here as a Params that tests false.
    const Callback<Params> either = [this](Params param) { m_heard += param ? "table " : "none "; };
    MsgManager::AddListenerOfEitherForm("a:go", either);
    AddNative("a:go", "plain");
    MsgManager::Broadcast("a:go", Params::New());
    MsgManager::Broadcast("a:go");
    EXPECT_EQ(m_heard, "table plain none plain ");
    MsgManager::RemoveListener("a:go", either);
    EXPECT_TRUE(Messenger::OnHasListener("a:go"));
    m_heard.clear();
    // The key stays open to both forms after the removal, because the native listener still holds
    // it.
    MsgManager::Broadcast("a:go");
    EXPECT_EQ(m_heard, "plain ") << "every listener of the key hears both forms while one of them does";

    // Once the key has no listener left it is of one form again.
    MsgManager::AddListenerOfEitherForm("b:go", either);
    MsgManager::RemoveListener("b:go", either);
    AddNative("b:go", "table");
    m_heard.clear();
    MsgManager::Broadcast("b:go");
    EXPECT_EQ(m_heard, "");
}

TEST_F(Bus, ACycleOfForwardsStopsAtTheRepeatedKey) {
    MsgManager::AddListener("a:go", "b:go", true);
    MsgManager::AddListener("b:go", "a:go", true);
    AddNative("a:go", "a");
    AddNative("b:go", "b");
    MsgManager::Broadcast("a:go", Params::New());
    // The forward from b:go back to a:go is dropped with one error. A forward runs before the
    // key's own native listener, hence b before a.
    EXPECT_EQ(m_heard, "b a ");
    EXPECT_EQ(m_log.Errors().size(), 1u);
}

TEST_F(Bus, AListenerMayEmptyTheBus) {
    MsgManager::AddListener("a:go", "b:go", true);
    MsgManager::AddListener("a:go", "c:go", true);
    // Empties the bus while a:go is still being broadcast and its second forward, to c:go, has yet
    // to run.
    MsgManager::AddListener("b:go", [] { MsgManager::UnInit(); });
    EXPECT_FALSE(MsgManager::Broadcast("a:go"));
}

TEST_F(Bus, TheDefaultRouteReachesTheHighestKindOfPlugin) {
    PluginManager::DefineClass("ShopCtl", {[this] { m_heard += "init "; }, {{"buy", [this](Params param) {
                                                                                 m_heard += param.Get("item").AsText();
                                                                                 return Value();
                                                                             }}}});
    PluginManager::RegistPlugin("Shop", Kind::SYSTEM);
    // A repeat of the same kind is refused with a line in the log, and "init" is heard only once.
    PluginManager::RegistPlugin("Shop", Kind::SYSTEM);
    EXPECT_TRUE(m_log.Contains("plugin of this type has exist. Shop , SYSTEM"));
    MsgManager::Broadcast("Shop:buy", {{"item", "gem"}});
    // The third part of the key keeps it from the action "buy".
    MsgManager::Broadcast("Shop:buy:begin", {{"item", "never"}});
    // The LUA plugin outranks the SYSTEM one, so the native action no longer hears the key.
    PluginManager::RegistPlugin("Shop", Kind::LUA);
    MsgManager::Broadcast("Shop:buy", {{"item", "never"}});
    EXPECT_EQ(m_heard, "init gem");

    // No class "NobodyCtl" is defined here, yet the name still yields a plugin, one without a
    // type.
    PluginManager::RegistPlugin("Nobody", Kind::SYSTEM);
    EXPECT_EQ(PluginManager::GetPlugin("Nobody")->GetPluginType(), Plugin::kNoType);
}

TEST_F(Bus, TheStopDropsTheForwardsButKeepsTheForceFlagsOfTheirTargets) {
    MsgManager::AddListener("a:go", "b:go", /*force_get=*/false);
    EXPECT_FALSE(MsgManager::ForceGetController("b:go")) << "before";
    MsgManager::UnInit();
    AddNative("b:go", "forwarded");
    MsgManager::Broadcast("a:go");
    EXPECT_EQ(m_heard, "");
    EXPECT_FALSE(MsgManager::ForceGetController("b:go"));
    // A key that was never the target of a forward counts as forced.
    EXPECT_TRUE(MsgManager::ForceGetController("c:go"));
    MsgManager::AddListener("a:go", "b:go", /*force_get=*/true);
    EXPECT_TRUE(MsgManager::ForceGetController("b:go"));
}

}  // namespace
}  // namespace kavo
