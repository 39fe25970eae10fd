-- The main page: a head, a foot with two tabs, and in the body a long list or a small form.

local About = require "screens.about"
local Server = require "core.server"
local Window = require "core.window"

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

function Home.open(on_shown)
    Home:load(function(home)
        home:find("foot"):GetComponent("QZButtonGroup"):Click("ranking_group_btn")
        home:show_connection(true)
        on_shown(home)
    end)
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
    RIVO.SetText({ "..." }, self:find("answer_lb"))
    Server.request("herald", { message = message }, function(answer, code)
        RIVO.SetText({ answer and answer.reply or "No answer (" .. code .. ")" }, self:find("answer_lb"))
    end)
end

function Home:action_about_btn()
    About.open()
end

return Home
