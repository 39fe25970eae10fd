-- The main page: a head, a foot with five tabs, and in the body a long list, a small form, the world map, the home
-- city, from which the arena's fight and the fort's troop battle start, or an island battle.

local About = require "screens.about"
local Battle = require "screens.battle"
local City = require "screens.city"
local Fight = require "screens.fight"
local Server = require "core.server"
local Troops = require "screens.troops"
local Window = require "core.window"
local World = require "screens.world"

local Home = Window.class("Home", 100)

local MEDALS = { "#c98a1f", "#7d8aa3", "#96582f" }
local NO_MEDAL = "#2a3654"

local function with_thousands(number)
    return (tostring(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end

-- Rows are recycled as the list scrolls, so this sets everything that differs between them.
local function fill_row(row, lord, index)
    RIVO.SetText({ tostring(index + 1) }, row, "rank")
    RIVO.SetText({ lord.name }, row, "name")
    RIVO.SetText({ with_thousands(lord.power) }, row, "power")
    RIVO.SetColor(MEDALS[index + 1] or NO_MEDAL, row, "medal")
end

-- The environment variable KAVO_SAMPLE_SCREEN names the tab to open with: ranking (the default), herald, world, city or
-- battle.
local FIRST_TAB = os.getenv("KAVO_SAMPLE_SCREEN") or "ranking"

function Home.open(on_shown)
    Home:load(function(home)
        home:open_tab(FIRST_TAB)
        home:show_connection(true)
        on_shown(home)
    end)
end

-- Hiding a window gives its camera back; showing it again takes a camera anew, which draws the city's walkers too.
function Home:set_shown(shown)
    self.node:SetActive(shown)
    if not shown then return end
    self.view:SetCameraDepth(self.depth)
    if self.city then self.city:draw_walkers() end
end

function Home:show_connection(connected)
    RIVO.SetText({ connected and "领主大厅 · [6fd08c]online[-]" or "领主大厅 · [f08a7a]reconnecting[-]" }, self:find("status_lb"))
end

function Home:show_ranking(lords)
    local list = self:find("ranking_list_view"):GetComponent("QZListView")
    list:AddItems("row", true, lords, fill_row)
    list:UpdateView(true)
    print(("ranking: %d rows"):format(#lords))
end

function Home:action_send_btn()
    local message = RIVO.GetInputText(self:find("message_input"))
    -- The herald carries no empty word: the form asks for one instead of sending it.
    if not (message or ""):find("%S") then
        RIVO.SetText({ "Write your word first.\n请先写下消息。" }, self:find("answer_lb"))
        return
    end
    RIVO.SetText({ "..." }, self:find("answer_lb"))
    Server.request("herald", { message = message }, function(answer, code)
        RIVO.SetText({ answer and answer.reply or "No answer (" .. code .. ")" }, self:find("answer_lb"))
    end)
end

function Home:open_tab(name)
    self:find("foot"):GetComponent("QZButtonGroup"):Click(name .. "_group_btn")
    local action = self["action_" .. name .. "_group_btn"]
    if action then action(self) end
end

-- The world map and the battle are drawn behind the page, which shows only its head, its foot and what the tab lays
-- over them.
function Home:show_scene(name)
    self:find("background"):SetActive(name == nil)
    if name == "world" then World.show(self:find("world_tab_status")) else World.hide() end
    if name == "battle" then
        if Battle.current then Battle.current:set_visible(true) else Battle.open(self) end
    else
        Battle.hide()
    end
end

function Home:action_ranking_group_btn() self:show_scene(nil) end

function Home:action_herald_group_btn() self:show_scene(nil) end

function Home:action_world_group_btn() self:show_scene("world") end

function Home:action_city_group_btn()
    self:show_scene(nil)
    self.city = self.city or City.open(self)
    Troops.on_city_tab()
end

function Home:action_battle_group_btn() self:show_scene("battle") end

function Home:action_attack_btn()
    Fight.attack(self, false)
end

function Home:action_siege_btn()
    Troops.storm(self)
end

function Home:action_about_btn()
    About.open()
end

return Home
