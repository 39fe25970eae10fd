#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game_support/boot_test.h"
#include "ui/framework/bus/msg_manager.h"

namespace kavo {
namespace {

using testing::IsEmpty;

/// What scripts read of the client's state, as text, by "Class.name".
using Reading = std::map<std::string, std::string>;

/// Static properties that keep their value across a restart on purpose; docs/architecture.md says why. They are
/// neither changed nor compared.
const std::set<std::string> kLasting = {
    "Const.GAME_INIT_FINISH",           "Const.PROFILE_REPORT", "Const.SDK_DEBUG", "Const.ShowDocId",
    "UrlReplaceModel.BACKSTAGE_SELECT",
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
    /// Every static property and field of every bound class, as a Lua list of {class, name}.
    static std::string Names(bool settable_only) {
        std::string names;
        for (const auto& [class_name, binding] : script::Bindings().All()) {
            const auto& members = settable_only ? binding.m_static_setters : binding.m_static_getters;
            for (const auto& [name, member] : members)
                if (!kLasting.contains(class_name + "." + name))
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

TEST_F(Restart, LeavesWhatAFreshStartLeaves) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    const Reading fresh = Read();
    Change();
    const size_t inits = Sent("init");
    MsgManager::Broadcast("system:reload");
    ASSERT_TRUE(AwaitSent("init", inits + 1));
    ASSERT_TRUE(RunUntil(IsLoggedIn));

    std::vector<std::string> kept;
    for (const auto& [name, value] : Read())
        if (fresh.contains(name) && fresh.at(name) != value && !kClocks.contains(name) && !kNotYetFresh.contains(name))
            kept.push_back(fmt::format("{}: {} -> {}", name, fresh.at(name), value));
    EXPECT_THAT(kept, IsEmpty()) << fmt::format("{}", fmt::join(kept, "\n"));
}

}  // namespace
}  // namespace kavo
