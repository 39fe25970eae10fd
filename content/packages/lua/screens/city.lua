-- The home city: townsfolk walk the plaza's paths between the two halls, and soldiers cross the yard round its wall.

local City = {}

local SCENE = 1
local PEOPLE = 4
-- The layer that the townsfolk walk on, which the page's camera draws along with its own.
local WALKERS_LAYER = 8
local HALLS = { 201, 202 }
-- The yard is a grid of 60-pixel cells; its middle column is a wall but for the top cell.
local GRID = { size = 7, cell = 60, wall_x = 3, gap_y = 4, rows = 5 }

local function grid_info()
    local cells = {}
    for x = 0, GRID.size - 1 do
        for y = 0, GRID.size - 1 do
            local walkable = y < GRID.rows and (x ~= GRID.wall_x or y == GRID.gap_y)
            cells[#cells + 1] = ('{"grid_id": %d, "x": %d, "y": %d, "can_walk": %d, "position": {"x": %d, "y": %d, "z": 0}}')
                :format(x * 10 + y, x, y, walkable and 1 or 0, x * GRID.cell, y * GRID.cell)
        end
    end
    return ('{"size": %d, "grid_id_2_coord_list": [%s]}'):format(GRID.size, table.concat(cells, ","))
end

-- The template is flattened rather than switched off, since the window and its tabs switch on all that they hold.
local function new_soldier(soldiers)
    local node = Node.Instantiate(RIVO.FindTrans(soldiers, "soldier_template", true), soldiers)
    node.name = "soldier"
    node.localScale = Vector3.New(1, 1, 1)
    node:SetActive(true)
    return node
end

local function send_npc(action, json, node)
    QZUtil.BroadcastMsgToNativeWithParam("MainCityNpc:" .. action, { str = json, trans = node })
end

-- Two soldiers wander the yard for good; one more is trained at the barracks on the left and marches to the
-- drill ground on the right, where it is dismissed.
function City:send_soldiers()
    local soldiers = self:find("soldiers")
    send_npc("action_soldier_train_end", '{"ori_id": 0, "target_id": 60, "speed": 60}', new_soldier(soldiers))
    for _, origin in ipairs({ 11, 52 }) do
        local wander = ('{"ori_id": %d, "speed": 40, "ignore_diagonal": 1, "standby_interval": 1}'):format(origin)
        send_npc("action_add_random_npc", wander, new_soldier(soldiers))
    end
end

function City:draw_walkers()
    local camera = self:find("UICamera"):GetComponent("Camera")
    camera.cullingMask = bit.bor(camera.cullingMask, bit.lshift(1, WALKERS_LAYER))
end

function City.open(home)
    local city = setmetatable({ home = home }, { __index = City })
    function city:find(name) return self.home:find(name) end
    city:draw_walkers()
    local soldiers = city:find("soldiers"):GetComponent("NpcMgr")
    soldiers:AddListener()
    send_npc("action_init_grid_basic_info", grid_info())
    QZUtil.BroadcastMsgToNativeWithParam("MainCityPeople:action_scene_info",
        { str = ('{"scene_id": %d, "people_num": %d, "build_pos_list": [%s]}'):format(SCENE, PEOPLE, table.concat(HALLS, ",")) })
    city:send_soldiers()
    print(("home city: %d walkers"):format(PEOPLE))
    return city
end

return City
