-- The island battle: the player's two commanders, placed on landing slots, fight the island's defenders. Once the
-- fight is joined a cannon strike is called on the defenders, and the result is shown over the field.

local Notices = require "core.notices"

local Battle = {}

local ROOT = "UI/Scene/RTSBattle/rts_battle_root"
local TERRAIN = "UI/Scene/RTSBattle/terrain_1"
local MAP_ID = 20001
local FLOOR_ID = 1
local COMMAND_POINTS = 30
local CANNON = { id = 1, kind = 0 }
local STRIKE_AFTER = 2.5 -- seconds of battle before the strike is called

-- The commanders' records, by id: a0 attack, a1 hit points, a2 run speed, a3 attack interval and a9 walk speed (the
-- three in tenths), a4 range in cells, a7 kind (0 fighter, 1 ranger, 2 rider); a5, a6 and a8 are for the screens.
-- The player has a fighter, a ranger and a rider and places the first two; the island keeps two guards.
local COMMANDERS = {
    { a0 = 80, a1 = 900, a2 = 35, a3 = 10, a4 = 1.5, a5 = 80, a6 = 900, a7 = 0, a8 = 1, a9 = 20 },
    { a0 = 60, a1 = 600, a2 = 30, a3 = 12, a4 = 5, a5 = 60, a6 = 600, a7 = 1, a8 = 1, a9 = 20 },
    { a0 = 70, a1 = 800, a2 = 45, a3 = 10, a4 = 1.5, a5 = 70, a6 = 800, a7 = 2, a8 = 1, a9 = 30 },
    { a0 = 30, a1 = 600, a2 = 30, a3 = 12, a4 = 1.5, a5 = 30, a6 = 600, a7 = 0, a8 = 1, a9 = 20 },
    { a0 = 25, a1 = 550, a2 = 30, a3 = 12, a4 = 1.5, a5 = 25, a6 = 550, a7 = 0, a8 = 1, a9 = 20 },
}
local PLAYER = { 1, 2 } -- commander ids, in slots 1 and 2
-- Slots face north (direction 1) for the player and south (5) for the island.
local SELF_SLOTS = { { 46, 52 }, { 53, 52 }, { 50, 50 } }
local ENEMY_SLOTS = { { 47, 60 }, { 52, 61 } }
local ENEMY_IDS = { 4, 5 }
-- The camera looks down at the fight from the south.
local VIEW = { centre = Vector3.New(50, 0, 56), height = 40, size = 16, largest = 20, smallest = 8 }

local function vector(x, y, z)
    return ('{"x": %g, "y": %g, "z": %g}'):format(x, y, z)
end

local function slots(list, direction)
    local out = {}
    for i, slot in ipairs(list) do
        out[i] = ('{"pos": %s, "direction": %d}'):format(vector(slot[1], 0, slot[2]), direction)
    end
    return "[" .. table.concat(out, ",") .. "]"
end

local function commander_records()
    local out = {}
    for i, c in ipairs(COMMANDERS) do
        out[i] = ('{"a0": %d, "a1": %d, "a2": %g, "a3": %g, "a4": %g, "a5": %d, "a6": %d, "a7": %d, "a8": %d, "a9": %g}')
            :format(c.a0, c.a1, c.a2, c.a3, c.a4, c.a5, c.a6, c.a7, c.a8, c.a9)
    end
    return "[" .. table.concat(out, ",") .. "]"
end

-- The set-up's inner record travels as a text inside the outer one.
local function enter_param()
    local cannon = ('{"skill_id": %d, "skill_type": %d, "skill_value": 180, "counter_list": [10000, 10000, 10000, '
        .. '10000, 20000], "skill_duration": 0, "m_bound_type": 0, "skill_range": 3, "effect_frequency": 0, '
        .. '"associate_skill_frequency": 0, "associate_skill_value": 0, "effect_scale": 10000, '
        .. '"command_point_list": [10, 20]}'):format(CANNON.id, CANNON.kind)
    local inner = ('{"floor_id": %d, "honor_point": %d, "troop": [], "skill": [%s]}'):format(FLOOR_ID, COMMAND_POINTS,
        cannon)
    return ('{"battle_key": "sample", "enter_param": "%s"}'):format(inner:gsub('"', '\\"'))
end

-- The client's lists count from 0.
local function each(list)
    local i = -1
    return function()
        i = i + 1
        if i < list.Count then return list[i] end
    end
end

local function send(action, json)
    QZUtil.BroadcastMsgToNativeWithParam("RTSBattle:" .. action, { str = json or "" })
end

function Battle:frame_camera()
    local camera = self.camera
    local pitch = math.rad(camera.node.localEulerAngles.x)
    camera.node.position = VIEW.centre + Vector3.New(0, VIEW.height, -VIEW.height / math.tan(pitch))
    camera.orthographicSize = VIEW.size
end

function Battle:set_up()
    send("action_init_troop_pos", ('{"enemy_pos": %s, "self_pos": %s, "enemy_id": [%s]}')
        :format(slots(ENEMY_SLOTS, 5), slots(SELF_SLOTS, 1), table.concat(ENEMY_IDS, ",")))
    send("action_enter_attack", enter_param())
    -- The scene's set-up asks for the commanders' records when it has none.
    send("action_on_scene_loaded", ('{"map_id": %d}'):format(MAP_ID))
    for slot, id in ipairs(PLAYER) do
        send("action_create_commander", ('{"commander_id": %d, "pos_index": %d}'):format(id, slot))
    end
    send("action_remove_preview_effect")
    send("action_battle_begin")
    self.began = Time.time
    self:show_status(("%d against %d"):format(#PLAYER, #ENEMY_IDS))
end

-- The strike is aimed as a touch would be: a ray from the battle camera through the defender's point on the screen,
-- down to the ground's collider.
function Battle:call_strike()
    for defender in each(self.mgr:GetDefendTroop()) do
        if defender:GetCurrentHP() > 0 then
            local screen = self.camera:WorldToScreenPoint(defender.node.position)
            for hit in each(RIVO.GetRaycastHitList(self.camera, screen)) do
                if hit.collider.node.name == "valid_collider" then
                    send("action_skill_clicked", ('{"skill_id": %d}'):format(CANNON.id))
                    send("action_click", ('{"position": %s, "name": "valid_collider"}')
                        :format(vector(hit.point.x, 0, hit.point.z)))
                    self:show_status("cannon strike")
                    print(("island battle: cannon strike at %.1f, %.1f"):format(hit.point.x, hit.point.z))
                    return true
                end
            end
        end
    end
    return false
end

function Battle:update()
    if self.result or not self.began then return end
    if not self.struck and Time.time - self.began >= STRIKE_AFTER then self.struck = self:call_strike() end
end

function Battle:show_status(text)
    RIVO.SetText({ text }, self.home:find("battle_status_lb"))
end

-- The tab shows all that it holds when it is chosen; the notice stays hidden until there is a result.
function Battle:show_notice()
    local notice = self.home:find("battle_result")
    notice:SetActive(self.result ~= nil)
    if not self.result then return end
    local won = self.result == "won"
    RIVO.SetText({ won and "胜利 · Victory" or "失败 · Defeat" }, notice, "result_lb")
    RIVO.SetColor(won and "#e9a93f" or "#b0584a", notice, "result_bg")
end

function Battle:show_result(won)
    self.result = won and "won" or "lost"
    self:show_notice()
    self:show_status("")
    print("island battle: " .. self.result)
end

function Battle:listen()
    Notices.listen("RTSBattle:action_get_commander_info", function()
        send("action_parse_commander_info", commander_records())
    end)
    Notices.listen("RTSBattle:action_battle_success", function() self:show_result(true) end)
    Notices.listen("RTSBattle:action_battle_lose", function() self:show_result(false) end)
end

-- Loads the battle scene at the world's origin, where the battle's positions are, and fights the battle.
function Battle.open(home)
    local battle = setmetatable({ home = home }, { __index = Battle })
    Battle.current = battle
    SceneRTSBattle = { m_camera_size_default_max = VIEW.largest, m_camera_size_default_min = VIEW.smallest }
    battle:listen()
    battle:show_notice()
    battle.holder = Node.New("island_battle", nil)
    ResMgr.LoadPrefab(ROOT, function(_, root)
        battle.root = root
        battle.mgr = root:GetComponent("BattleSceneMgr")
        battle.camera = RIVO.FindTrans(root, "UICamera", true):GetComponent("Camera")
        battle:frame_camera()
        URPBaseCamera.AddOverlayCamera(battle.camera)
        ResMgr.LoadPrefab(TERRAIN, function()
            battle:set_up()
            RIVO.AddComponent("BehaviourEventCallback", root).OnUpdate = function() battle:update() end
        end, nil, RIVO.FindTrans(root, "terrain_root", true))
    end, nil, battle.holder)
    return battle
end

function Battle:set_visible(visible)
    if self.camera then self.camera.node:SetActive(visible) end
    if visible then self:show_notice() end
end

function Battle.hide()
    if Battle.current then Battle.current:set_visible(false) end
end

function Battle.close()
    local battle = Battle.current
    if not battle then return end
    Battle.current = nil
    if battle.root then
        send("action_quit_scene")
        URPBaseCamera.RemoveOverlayCamera(battle.camera)
    end
    Object.Destroy(battle.holder)
end

return Battle
