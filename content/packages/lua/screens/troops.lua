-- A troop battle beside the home city: the player's troop storms the fort at the edge of the city. The scripts
-- describe the battle; the client stages it on the troop scene, announces it, asks for the camera, and reports its
-- end, when the field lingers a moment before the city comes back.

local Json = require "core.json"
local Notices = require "core.notices"

local Troops = {}

local FIELD = "UI/Scene/MainCity/troop_field"
-- Far from everything else the base camera could see.
local FIELD_ORIGIN = Vector3.New(200, 0, 200)
local FORT = { stage = 7, pos = 12, building = 301 }
-- The troop comes from the lower right of the fort, along its road.
local DIRECTION = 1
-- The player's riders and archers against the fort's fewer guards and crossbowmen under its warlord (hero 13).
local SELF_TROOPS = { { id = 5, num = 300 }, { id = 150, num = 120 } }
local ENEMY = { hero = 13, troops = { { id = 5, num = 90 }, { id = 150, num = 40 } } }
-- The base camera draws the troop scene's layer while the battle lasts, from behind and above its middle; the
-- battle's zoom scales that distance.
local TROOP_LAYER = 13
local CAMERA_BACK = Vector3.New(0, 0.0147, -0.012)
-- A drag pans the view over the field and a pinch or the wheel zooms it, between these scales of that distance.
local ZOOM = { least = 0.4, most = 2.5 }
local WHEEL_STEP = 50 -- pixels of a pinch for one step of the wheel
local LINGER_SECONDS = 2.5
local STORM_DELAY_SECONDS = 1.5

local function troop_list(troops)
    local list = {}
    for _, troop in ipairs(troops) do
        list[#list + 1] = ('{"m_id": %d, "m_num": %d}'):format(troop.id, troop.num)
    end
    return "[" .. table.concat(list, ", ") .. "]"
end

local function battle_json(fort)
    local at = fort.position
    return ('{"m_pos": %d, "m_id": %d, "m_building_id": %d, "m_world_pos": {"x": %.6f, "z": %.6f}, '
        .. '"enemy_direction": %d, "self_info": [{"m_troop_list": %s}], '
        .. '"enemy_info": [{"m_hero_id": %d, "m_troop_list": %s}]}')
        :format(FORT.pos, FORT.stage, FORT.building, at.x, at.z, DIRECTION, troop_list(SELF_TROOPS), ENEMY.hero,
            troop_list(ENEMY.troops))
end

local function say(text)
    RIVO.SetText({ text }, Troops.home:find("siege_lb"))
end

-- The base camera as the other screens leave it, to give it back after the battle.
local function keep_camera()
    local node = Node.FindInScene("BaseCamera")
    local camera = node:GetComponent("Camera")
    return { node = node, camera = camera, position = node.position, rotation = node.rotation, near = camera.near,
        far = camera.far, mask = camera.cullingMask, fov = camera.fieldOfView }
end

local function give_camera_back(kept)
    if kept.touch then kept.touch.enabled = false end
    kept.node.position, kept.node.rotation = kept.position, kept.rotation
    kept.camera.near, kept.camera.far = kept.near, kept.far
    kept.camera.cullingMask, kept.camera.fieldOfView = kept.mask, kept.fov
end

-- The city's page steps aside for the field, which the base camera draws behind it.
local function show_field(shown)
    local home = Troops.home
    home:find("town"):SetActive(not shown)
    home:find("background"):SetActive(not shown)
    Troops.field:SetActive(shown)
    Troops.field_shown = shown
end

-- The city's tab, opened again while the battle lasts, keeps the field in front of the city.
function Troops.on_city_tab()
    if Troops.field_shown then show_field(true) end
end

-- The camera looks at `view.middle` from `view.back` scaled by `view.zoom`.
local function place_camera(kept)
    local view = kept.view
    kept.node.position = view.middle + view.back * view.zoom
    kept.node:LookAt(view.middle)
end

-- Drags move the middle over the ground as far as the finger goes there; pinches and the wheel zoom.
local function listen_to_touches(kept)
    local touch = kept.node:GetComponent("SceneCamera") or kept.node:AddComponent("SceneCamera")
    touch.enabled = true
    kept.touch = touch
    touch.onDrag = function(_, delta)
        local view = kept.view
        local forward = kept.node.forward
        local flat = math.sqrt(forward.x * forward.x + forward.z * forward.z)
        if flat == 0 then return end
        local ahead = Vector3.New(forward.x / flat, 0, forward.z / flat)
        local right = Vector3.New(ahead.z, 0, -ahead.x)
        local distance = Vector3.Distance(Vector3.zero, view.back * view.zoom)
        local units = 2 * distance * math.tan(math.rad(kept.camera.fieldOfView / 2)) / Screen.height
        view.middle = view.middle - right * (delta.x * units) - ahead * (delta.y * units)
        place_camera(kept)
    end
    local function zoom(delta)
        local view = kept.view
        view.zoom = math.max(ZOOM.least, math.min(ZOOM.most, view.zoom * (1 - delta / Screen.height)))
        place_camera(kept)
    end
    touch.onScale = function(_, delta) zoom(delta) end
    -- As the editor the camera reads the wheel itself.
    touch.onScroll = function(_, delta) zoom(delta * WHEEL_STEP) end
end

local function on_camera(text)
    local to = Json.decode(text)
    local kept = Troops.camera
    if not to or not kept then return end
    kept.view = { middle = Vector3.New(to.posX, to.posY, to.posZ), back = CAMERA_BACK * (to.fov or 1), zoom = 1 }
    kept.camera.near, kept.camera.far, kept.camera.fieldOfView = 0.0005, 1, 60
    kept.camera.cullingMask = bit.bor(kept.mask, bit.lshift(1, TROOP_LAYER))
    place_camera(kept)
    listen_to_touches(kept)
    print("troops: the camera is over the battle")
end

local function back_to_the_city()
    give_camera_back(Troops.camera)
    Troops.camera = nil
    show_field(false)
    Troops.fighting = false
    print("troops: back in the city")
end

local function on_result(won)
    return function(text)
        local result = Json.decode(text) or {}
        print(("troops: %s at stage %s"):format(won and "won" or "lost", tostring(result.m_id)))
        say(won and "The fort is taken" or "The fort holds")
    end
end

function Troops.listen(home)
    Troops.home = home
    Notices.listen("BattleScene:action_open", function()
        show_field(true)
        say("Storming the fort...")
        print("troops: the battle begins")
    end)
    Notices.listen("MainCity:action_temp_unlock_area", function() end)
    Notices.listen("MainCity:action_set_build_show_from_slg", function(text)
        local shown = Json.decode(text)
        -- While the battle lasts the besieged fort stands in the city's.
        if shown and Troops.field then Troops.field:Find("fort"):SetActive(shown.active) end
    end)
    Notices.listen("WorldMap:action_camera_move_to_slg_battle", on_camera)
    Notices.listen("BattleSuccessPop:action_open", on_result(true))
    Notices.listen("BattleFailedPop:action_open", on_result(false))
    Notices.listen("MainCity:OnCopySLGFight", function() end)
    Notices.listen("MainCity:action_temp_lock_rect", function() end)
    Notices.listen("BattleScene:action_close", function()
        RIVO.TweenTransAlpha(home:find("siege_lb"), 1, 1, LINGER_SECONDS, 1):OnComplete(back_to_the_city)
    end)
end

local function storm()
    -- A new troop map for each battle, on the field's nodes: the city's axis, the scene and the battle's axis.
    local map = KavoGame.CSLGMap.CreateInstance()
    map:InitByLua(Troops.field:Find("city_axis"), Troops.field, Troops.field:Find("battle_axis"))
    Troops.camera = keep_camera()
    print("troops: storming the fort")
    QZUtil.BroadcastMsgToNativeWithParam("TeamBattle:action_input_slg_team_info",
        { str = battle_json(Troops.field:Find("fort")) })
end

-- One battle at a time; the field is built on the first.
function Troops.storm(home)
    Troops.home = home
    if Troops.fighting then return end
    Troops.fighting = true
    if Troops.field then return storm() end
    local root = Node.New("troop_battle", nil)
    root.position = FIELD_ORIGIN
    ResMgr.LoadPrefab(FIELD, function(_, field)
        field:Find("ground").localEulerAngles = Vector3.New(0, 135, 0)
        field:SetActive(false)
        Troops.root, Troops.field = root, field
        storm()
    end, nil, root)
end

-- Opens the city, whose siege button lights up and then storms the fort, once the loading screen has gone.
-- The button takes its own colour back as the battle begins, so that its label stays easy to read.
function Troops.storm_soon(home)
    home:open_tab("city")
    local button = home:find("siege_btn")
    local own = button:GetComponent("Widget").color
    RIVO.TweenColorGeneric(button, own, Color.New(0.6, 0.8, 1, 1), STORM_DELAY_SECONDS):OnComplete(function()
        button:GetComponent("Widget").color = own
        Troops.storm(home)
    end)
end

function Troops.close()
    if Troops.camera then give_camera_back(Troops.camera) end
    if Troops.root then Object.Destroy(Troops.root) end
    Troops.root, Troops.field, Troops.camera, Troops.fighting, Troops.field_shown = nil, nil, nil, false, false
end

return Troops
