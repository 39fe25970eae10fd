-- The client runs this file, calls Main, and calls MainInit once the assets are current.

require "core.docs"
local Battle = require "screens.battle"
local Fight = require "screens.fight"
local Home = require "screens.home"
local Notices = require "core.notices"
local Server = require "core.server"
local Troops = require "screens.troops"
local Window = require "core.window"
local World = require "screens.world"

function Main()
    Window.listen_for_clicks()
    Notices.start()
end

function MainInit()
    Home.open(function(home)
        Notices.listen("net:action_net_status_update", function(text) home:show_connection(text == Server.CONNECTED) end)
        Fight.listen(home)
        Troops.listen(home)

        -- The loading window stays up until the login is reported, so the first screen appears filled.
        Server.request("ranking", {}, function(ranking)
            home:show_ranking(ranking or {})
            RIVO.LoadMainSceneFinish()
            QZUtil.UpdateIsFinishedLogin()
            -- The setting sample.auto_fight plays the arena's fight by itself, from the home city to its result.
            if SampleSettings.Flag("auto_fight") then Fight.attack_soon(home) end
            -- And sample.auto_siege storms the fort beside the city with the player's troop.
            if SampleSettings.Flag("auto_siege") then Troops.storm_soon(home) end
        end)
    end)
end

function OnApplicationPause(paused) end

-- A restart calls this, then OnApplicationQuit, and then starts again with a fresh state.
function UnInitGame()
    World.close()
    Battle.close()
    Troops.close()
    Window.close_all()
end

function OnApplicationQuit() end
