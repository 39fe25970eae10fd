-- The arena's fight, started from the home city as an attack on its building: the client switches to the fight,
-- plays the stage and reports its result, and the result's button hands the fight back, which reopens the city.

local Notices = require "core.notices"
local Window = require "core.window"

local Fight = {}

local ARENA = 1
-- The master and the two companions who follow it, by hero row.
local TEAM = { { id = 31, role = 1 }, { id = 32, role = 2 }, { id = 33, role = 3 } }
local AUTO_FIGHT = { on = 1, off = 2 }
local ATTACK_DELAY_SECONDS = 1.5

-- Windows from this depth on draw over the fight rather than over the city.
local OVER_THE_FIGHT = 5000
local Result = Window.class("Result", OVER_THE_FIGHT + 100)
local Leave = Window.class("Leave", OVER_THE_FIGHT + 200)

local function hero_list()
    local heroes = {}
    for _, hero in ipairs(TEAM) do
        heroes[#heroes + 1] = ('{"m_id": %d, "m_level": 1, "m_star": 1, "m_hero_func_type": %d, "m_skill_lv": [1, 1]}')
            :format(hero.id, hero.role)
    end
    return table.concat(heroes, ", ")
end

-- With auto-fight on, the heroes play the stage by themselves.
function Fight.attack(home, auto)
    Fight.home = home
    local request = ('{"m_id": %d, "autoFightStatus": %d, "hero_list": [%s]}')
        :format(ARENA, auto and AUTO_FIGHT.on or AUTO_FIGHT.off, hero_list())
    print("fight: attacking the arena" .. (auto and " on auto-fight" or ""))
    QZUtil.BroadcastMsgToNativeWithParam("SLGMainCity:action_attck_building", { str = request })
end

-- Opens the city, whose attack button lights up and then attacks on auto-fight, once the loading screen has gone as
-- it would before a player's tap.
function Fight.attack_soon(home)
    home:open_tab("city")
    RIVO.TweenColorGeneric(home:find("attack_btn"), Color.white, Color.New(1, 0.85, 0.5, 1), ATTACK_DELAY_SECONDS)
        :OnComplete(function() Fight.attack(home, true) end)
end

function Result.open(won)
    Result:load(function(result)
        RIVO.SetText({ won and "Victory" or "Defeat" }, result:find("title_lb"))
        RIVO.SetText({ won and "The arena is yours, and the warden has fallen." or "The warden holds the arena." },
            result:find("text_lb"))
        Fight.result = result
    end)
end

function Result:action_back_btn()
    QZUtil.BroadcastMsgToNative("RPGMainCity:action_rpg_finished", "")
end

-- The leave button has paused the fight; staying resumes it, leaving gives it up for the city.
function Leave:action_stay_btn()
    self:close()
    QZUtil.BroadcastMsgToNative("RPGMainCity:action_close_leave_attention", "")
end

function Leave:action_leave_btn()
    self:close()
    QZUtil.BroadcastMsgToNative("RPGMainCity:action_temp_leave", "")
end

local function show_home(shown)
    if Fight.home then Fight.home:set_shown(shown) end
end

local function close_result()
    if Fight.result then
        Fight.result:close()
        Fight.result = nil
    end
end

-- The client's notices of the fight: the city closes as the fight starts, the leave button asks whether to go, the
-- result shows, and the city opens again once the fight is left.
function Fight.listen(home)
    Fight.home = home
    Notices.listen("user:action_close_maincity", function()
        show_home(false)
        print("fight: under way")
    end)
    Notices.listen("user:action_rpg_succeed", function()
        print("fight: won")
        Result.open(true)
    end)
    Notices.listen("user:action_rpg_failed", function()
        print("fight: lost")
        Result.open(false)
    end)
    Notices.listen("user:action_on_leave_btn_clicked", function() Leave:load() end)
    Notices.listen("user:action_open_maincity", function()
        close_result()
        show_home(true)
        print("fight: back in the city")
    end)
end

return Fight
