/*
 * Checks how long script functions and values stored in a native object live. A Parcel keeps what
 * scripts assign to it, and these values often refer back to the parcel, which makes a cycle
 * across the two languages. Post.Send moves a parcel into a native list with its values held, and
 * Post.Deliver releases them and calls the callbacks. The tests watch what the collector frees
 * before and after.
 */
#include "platform/script/module.h"
#include "support/engine_test.h"

namespace kavo {
namespace {

/// A shared object that stores script functions and is sent off, as a request is.
struct Parcel {
    explicit Parcel(Delegate<void()> on_sent) : m_on_sent(std::move(on_sent)) {}

    Delegate<void()> m_on_sent;
    Delegate<void(int32_t)> m_on_opened;
    Value m_note;
    script::ScriptValues m_script_values;
};

/// The native owner of parcels in flight.
std::vector<std::shared_ptr<Parcel>> s_in_flight;
// Stands for a place outside any parcel, where a function must live on after the parcel whose
// callback made it is gone.
Delegate<void()> s_remembered;

class ScriptValuesTest : public test::EngineTest {
protected:
    ScriptValuesTest() {
        script::Bindings()
            .Class<Parcel>("Parcel")
            .Constructor<Delegate<void()>>()
            .Field("m_on_sent", &Parcel::m_on_sent)
            .Field("m_note", &Parcel::m_note)
            .Event("onOpened", &Parcel::m_on_opened)
            .Method("Open",
                    [](Parcel& parcel, const Delegate<void()>& then) {
                        parcel.m_on_opened(1);
                        then();
                    })
            .KeepsScriptValues<&Parcel::m_script_values>();
        script::Bindings()
            .Namespace("Post")
            .Static("Send",
                    [](std::shared_ptr<Parcel> parcel) {
                        // Hold must come before the move, which leaves the pointer empty. It keeps
                        // the values alive while scripts no longer reach the parcel, until Deliver
                        // calls Release.
                        parcel->m_script_values.Hold();
                        s_in_flight.push_back(std::move(parcel));
                    })
            .Static("Remember", [](Delegate<void()> listener) { s_remembered += listener; })
            .Static("Deliver", [] {
                // The list is emptied before any callback runs, so a parcel sent from a callback
                // waits for the next delivery and cannot disturb this loop.
                for (const std::shared_ptr<Parcel>& parcel : std::exchange(s_in_flight, {})) {
                    parcel->m_script_values.Release();
                    parcel->m_on_sent();
                    parcel->m_on_opened(7);
                }
            });
        RunLua(test::kLuaFreedTable);
    }
    ~ScriptValuesTest() override {
        // Both variables are static and outlive the test, so they are emptied here to keep one
        // test's parcels and functions out of the next.
        s_in_flight.clear();
        s_remembered = nullptr;
    }
};

TEST_F(ScriptValuesTest, ValuesThatNameTheirObjectAreFreedWithIt) {
    // The parcel is reachable from its own callback, its note and its last listener, so counting
    // references alone could not free it. One listener clears the note during delivery, while the
    // parcel's values are in use. Of the four watched things, all are alive in flight and none
    // after delivery.
    RunLua(R"(
        do
            local parcel
            local function naming_it() heard = (heard or "") .. "sent " .. tostring(parcel ~= nil) end
            local function not_naming_it(times) heard = heard .. ", opened " .. times end
            local note = { parcel = nil }
            parcel = Parcel(naming_it)
            note.parcel = parcel
            parcel.m_note = note
            parcel.onOpened:Add(not_naming_it)
            parcel.onOpened:Add(function() parcel.m_note = nil end)
            Watch(parcel, naming_it, not_naming_it, note)
            Post.Send(parcel)
        end
    )");
    // In flight, only its native owner holds it.
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 4);
    RunLua("Post.Deliver()");
    EXPECT_EQ(RunLua("return heard"), Value("sent true, opened 7"));
    EXPECT_EQ(RunLua("return Alive()").AsInteger(), 0);
}

TEST_F(ScriptValuesTest, AnObjectThatScriptsStillReachKeepsItsValues) {
    // The listeners and the sent callback are held by the parcel alone and must survive the full
    // collection. Each delivery adds 10, making 20 after two; a listener that had not been removed
    // would add 1 more each time.
    RunLua(R"(
        opened = 0
        local function listener() opened = opened + 1 end
        parcel = Parcel(nil)
        parcel.m_on_sent = function() sent = parcel end
        parcel.onOpened:Add(listener)
        parcel.onOpened:Add(function() opened = opened + 10 end)
        parcel.onOpened:Remove(listener)
        collectgarbage("collect")
        Post.Send(parcel)
        Post.Deliver()
        assert(sent == parcel and opened == 10 and type(parcel.m_on_sent) == "function")
        Post.Send(parcel)
        parcel = nil
    )");
    // Filed again with no script holding it: it is delivered still.
    EXPECT_EQ(RunLua("collectgarbage('collect') Post.Deliver() return opened").AsInteger(), 20);
}

TEST_F(ScriptValuesTest, WhatACallbackStoresElsewhereIsNotItsObjects) {
    // Both inner functions are created while a callback of the parcel runs, but they are stored in
    // s_remembered. They must neither keep the parcel alive, hence the count of 0, nor be freed
    // with it, hence the calls below, which run in the order of adding.
    RunLua(R"(
        do
            local parcel = Parcel(nil)
            parcel.onOpened:Add(function() Post.Remember(function() remembered = "listener" end) end)
            parcel:Open(function() Post.Remember(function() remembered = remembered .. ", then" end) end)
            Watch(parcel)
        end
        assert(Alive() == 0)
    )");
    s_remembered();
    EXPECT_EQ(RunLua("return remembered"), Value("listener, then"));
}

}  // namespace
}  // namespace kavo
