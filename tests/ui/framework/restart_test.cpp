#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/config/external_lib.h"
#include "game_support/boot_test.h"

namespace kavo {
namespace {

using testing::IsEmpty;

/// What scripts read of the client's state, as text, by "Class.name".
using Reading = std::map<std::string, std::string>;

/// What scripts may set and a restart keeps, each for its reason. The test changes them too and expects the change to
/// stay; every other property reads after the restart as after the first start.
const std::set<std::string> kLasting = {
    // Constants that "Config/game_config" does not hold: a restart reads that file again, and keeps whatever else the
    // scripts set.
    "Const.WITH_ENCRYPT",
    "Const.THROW_CATCHED_EXCEPTION",
    "Const.GET_PARAM_LENGTH",
    "Const.IS_VERSION_NEW",
    "Const.SHOW_LUA_LOG",
    "Const.NEED_DAYNIGHT",
    "Const.RELOAD_INTERVAL",
    "Const.MAIL_NUM_PER_PAGE",
    "Const.LAYER_BASIC",
    "Const.TagToDestroyed",
    "Const.s_server_url",
    "Const.m_rank_url",
    "Const.s_static_url",
    "Const.s_iap_url",
    "Const.s_chat_url",
    "Const.s_translator_url",
    "Const.s_blog_url",
    "Const.SUPPORT_EMAIL_ADDRESS",
    // The developer menu, and what is switched in it, belongs to the first start of the process.
    "Const.GAME_INIT_FINISH",
    "Const.ShowDocId",
    "Const.SDK_DEBUG",
    "Const.PROFILE_REPORT",
    // The session: a restart forgets only the login time, the server, the kingdom, the alliance and the extra info.
    "UtilUserData.ip",
    "UtilUserData.placement",
    "UtilUserData.can_init_audience_network",
    "UtilUserData.can_init_google_ad",
    "UtilUserData.RaidId",
    "UtilUserData.ChatScene",
    "UtilUserData.SoctetIp",
    // Like the clocks, the timers' period is set only when the process starts.
    "TimerManager.Interval",
};

/// Kept too, but not changed by the first test: switched off, the endpoint ranking would not run at the restart, and
/// its own state would read as the test set it. `KeepsTheSwitchOfTheEndpointRanking` keeps it.
const std::set<std::string> kUnchanged = {
    "Const.NET_SELECTION_OPEN",
};

/// Not compared: a switch of the platform's event camera and the map's sample bytes, which the map's stop does not
/// release, still outlive a restart; and only the endpoint ranking's worker sets its flag back, as a restart stops it
/// (the change here stands for a run that never began).
const std::set<std::string> kNotYetFresh = {
    "QZMapUtil.bytes",
    "EventCamera.need_send_log",
    "QZ.NetSelection.NetSelectionMgr.has_finish",
};

/// Readings of a clock, which differ between any two starts.
const std::set<std::string> kClocks = {
    "BinDatabase.m_sync_precise_time",
    "BinDatabase.m_sync_precise_time_cost",
    "BinDatabase.m_sync_precise_timestamp",
    "NetReq.m_last_req_time_cost",
    "Time.frameCount",
    "Time.realTime",
    "Time.sinceSceneLoad",
    "Time.time",
    "Time.unscaledTime",
};

class Restart : public test::BootTest {
protected:
    /// A release build, as a deployment names it, whose configuration holds every switch that it may hold, at its
    /// default: a restart sets them all again.
    Restart() {
        m_content.Write("streaming/config/game_config.txt", ExternalLib::EncryptString("release"));
        AddResource("Config/game_config.json", R"({"release": {"IS_RELEASE": true}, "common": {
            "LOG_CLOSE": false, "WRITE_PROTOCOL": false, "IS_ASSETS_RELEASE": true, "EDITOR_BG_IAP": false,
            "IS_IPAD": false, "IS_EDITOR_ASSETS": true, "IS_EDITOR_LUA": true, "IS_LOCAL_ICON": false,
            "IS_LOCAL_DOC": false, "META_VERSION": "1.0"}})");
    }

    void Restarts() const {
        const size_t inits = Sent("init");
        MsgManager::Broadcast("system:reload");
        ASSERT_TRUE(AwaitSent("init", inits + 1));
        ASSERT_TRUE(RunUntil(IsLoggedIn));
    }

    /// Every static property and field of every bound class, as a Lua list of {class, name}.
    static std::string Names(bool settable_only) {
        std::string names;
        for (const auto& [class_name, binding] : script::Bindings().All()) {
            const auto& members = settable_only ? binding.m_static_setters : binding.m_static_getters;
            for (const auto& [name, member] : members)
                if (!settable_only || !kUnchanged.contains(class_name + "." + name))
                    names += fmt::format("{{{:?}, {:?}}},", class_name, name);
        }
        return "{" + names + "}";
    }

    static Reading Read() {
        RunInGame(R"(
            function Describe(value)
                local kind = type(value)
                if kind == "userdata" then
                    local ok, count = pcall(function() return value.Count end)
                    return ok and count and "userdata #" .. tostring(count) or "userdata"
                elseif kind == "table" then
                    local count = 0
                    for _ in pairs(value) do count = count + 1 end
                    return "table #" .. count
                end
                return kind == "function" and kind or kind .. " " .. tostring(value)
            end
            function Find(class)
                local found = _G
                for step in class:gmatch("[^.]+") do found = found[step] end
                return found
            end
            reading = {}
        )");
        RunInGame(fmt::format(R"(
            for _, each in ipairs({}) do
                local ok, value = pcall(function() return Find(each[1])[each[2]] end)
                reading[each[1] .. "." .. each[2]] = ok and Describe(value) or "error"
            end
        )",
                              Names(false)));
        Reading reading;
        for (const auto& [name, value] : script::Table(RunInGame("return reading")).Pairs())
            reading[name.ToString()] = value.ToString();
        return reading;
    }

    /// Gives every settable static property another value of its kind.
    static void Change() {
        RunInGame(fmt::format(R"(
            local function Other(value)
                local kind = type(value)
                if kind == "number" then return value + 3 end
                if kind == "boolean" then return not value end
                if kind == "string" then return value .. "~" end
                if kind == "nil" then return "~" end
            end
            for _, each in ipairs({}) do
                pcall(function()
                    local class = Find(each[1])
                    local other = Other(class[each[2]])
                    if other ~= nil then class[each[2]] = other end
                end)
            end
        )",
                              Names(true)));
    }
};

TEST_F(Restart, KeepsWhatScriptsSetWhereItIsMeantToLastAndLeavesTheRestAsAFreshStartDoes) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    const Reading fresh = Read();
    Change();
    const Reading changed = Read();
    ASSERT_NO_FATAL_FAILURE(Restarts());

    std::set<std::string> kept;
    std::vector<std::string> wrong;
    for (const auto& [name, value] : Read()) {
        if (!fresh.contains(name) || kClocks.contains(name) || kNotYetFresh.contains(name))
            continue;
        if (value != fresh.at(name))
            kept.insert(name);
        const std::string& expected = kLasting.contains(name) ? changed.at(name) : fresh.at(name);
        if (value != expected)
            wrong.push_back(fmt::format("{}: {} -> {} -> {}", name, fresh.at(name), changed.at(name), value));
    }
    EXPECT_THAT(wrong, IsEmpty()) << fmt::format("{}", fmt::join(wrong, "\n"));
    EXPECT_EQ(kept, kLasting);
}

TEST_F(Restart, KeepsTheSwitchOfTheEndpointRanking) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    RunInGame("Const.NET_SELECTION_OPEN = false");
    ASSERT_NO_FATAL_FAILURE(Restarts());
    EXPECT_FALSE(Const::State().NET_SELECTION_OPEN);
}

TEST_F(Restart, KeepsTheForceFlagsOfTheBusButNoneOfItsRegistrations) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    MsgManager::AddListener("test:go", "test:gone", /*force_get=*/false);
    ASSERT_NO_FATAL_FAILURE(Restarts());
    int32_t heard = 0;
    MsgManager::AddListener("test:gone", [&] { ++heard; });
    MsgManager::Broadcast("test:go");
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(MsgManager::ForceGetController("test:gone"));
}

}  // namespace
}  // namespace kavo
