-- The world map: alliance borders, the fog with the home province cleared, a march road and, in the corner of the
-- page, the minimap's outline of what the camera sees. A drag pans the camera, and a pinch or the wheel zooms it.

local World = {}

local ORIGIN = Vector3.New(1000, 0, 1000) -- far from the interface, which the window's camera sees
local BLOCK = 0.3 -- a territory block and a fog cell, in world units
local REGION = { width = 40, height = 30 }
local FOG_TILE = 2 -- fog cells on a side of one tile of the drawn fog
local HOME_PROVINCE = 1
local MAP_ID = 1
local ZOOM = { least = 2, most = 9 }
local WHEEL_STEP = 50 -- pixels of a pinch for one step of the wheel

-- Each alliance holds a rectangle of blocks; the third has a hole where a rival's camp stands.
local ALLIANCES = {
    { aid = 101, color = "#F2B33DFF", x = { 2, 13 }, y = { 3, 12 } },
    { aid = 202, color = "#E0605AFF", x = { 22, 33 }, y = { 4, 11 } },
    { aid = 303, color = "#5AA0E0FF", x = { 8, 25 }, y = { 17, 26 } },
    { aid = 404, color = "#9A7AE8FF", x = { 16, 19 }, y = { 20, 23 } },
}

local ROAD = { { 8, 8 }, { 20, 14 }, { 27, 8 } }

local function world_point(x, y, height)
    return Vector3.New((x + 0.5) * BLOCK, height or 0, (y + 0.5) * BLOCK)
end

local function send_borders(generator)
    local xs, ys, aids, seqs, statuses = {}, {}, {}, {}, {}
    local taken = {}
    for index = #ALLIANCES, 1, -1 do
        local alliance = ALLIANCES[index]
        for x = alliance.x[1], alliance.x[2] do
            for y = alliance.y[1], alliance.y[2] do
                local key = x .. ":" .. y
                if not taken[key] then
                    taken[key] = true
                    xs[#xs + 1], ys[#ys + 1], aids[#aids + 1], seqs[#seqs + 1], statuses[#statuses + 1] =
                        x, y, alliance.aid, 1, 2
                end
            end
        end
    end
    local color_aids, colors = {}, {}
    for _, alliance in ipairs(ALLIANCES) do
        color_aids[#color_aids + 1], colors[#colors + 1] = alliance.aid, alliance.color
    end
    generator.LineWidth = 0.08
    generator:SetData(0, 0, xs, ys, aids, seqs, statuses, color_aids, colors)
end

-- The fog's mask is for the map's shader; the picture here shows a tile wherever the shared fog state is closed.
local function draw_fog(world)
    world.fog:SetProvinceVisible(MAP_ID, { HOME_PROVINCE }, true)
    local tile = RIVO.FindTrans(world.node, "fog_tile", true)
    local root = RIVO.FindTrans(world.node, "fog_root", true)
    -- Each run of closed tiles along a row is one strip, so that no seam can open between the tiles of a run.
    local tiles = 0
    local function strip(y, first, count)
        local node = Node.Instantiate(tile, root)
        node.localPosition = Vector3.New((first + count * FOG_TILE / 2) * BLOCK, 0.5, (y + FOG_TILE / 2) * BLOCK)
        node.localScale = Vector3.New(count, 1, 1)
        tiles = tiles + count
    end
    for y = 0, REGION.height - 1, FOG_TILE do
        local first, count = nil, 0
        for x = 0, REGION.width - 1, FOG_TILE do
            if QZMapUtil.IsFogClear(x, y) then
                if first then strip(y, first, count) end
                first, count = nil, 0
            else
                first, count = first or x, count + 1
            end
        end
        if first then strip(y, first, count) end
    end
    return tiles
end

local function draw_road(world)
    local template = RIVO.FindTrans(world.node, "road", true)
    for i = 2, #ROAD do
        local from, to = world_point(ROAD[i - 1][1], ROAD[i - 1][2], 0.2), world_point(ROAD[i][1], ROAD[i][2], 0.2)
        local leg = Node.Instantiate(template, world.node)
        leg.name = "road_" .. (i - 1)
        leg.localPosition = (from + to) * 0.5
        leg.localRotation = WorldMarchRoadUtil.LookRotationBetween(from, to)
        leg.localScale = Vector3.New(1, 1, Vector3.Distance(from, to))
    end
    -- The troop marches along the first leg.
    local troop = QZMapUtil.CreateSphere()
    troop.name = "troop"
    troop:SetParent(world.node, false)
    troop.localScale = Vector3.New(0.4, 0.4, 0.4)
    local from, to = world_point(ROAD[1][1], ROAD[1][2], 0.6), world_point(ROAD[2][1], ROAD[2][2], 0.6)
    QZMapUtil.SetActionMove(troop, from, to, true, 30, 30)
end

-- The minimap shows the whole region; the outline follows the camera.
function World:update_zone()
    local camera = self.camera
    local half_height = camera.orthographicSize
    local half_width = half_height * Screen.width / Screen.height
    local centre = camera.node.localPosition
    local scale = self.minimap_size / (REGION.width * BLOCK)
    -- Zoomed out the camera sees past the region: the outline then keeps to the minimap's frame.
    local half_x, half_y = self.minimap_size / 2, self.minimap_size * REGION.height / REGION.width / 2
    local function corner(dx, dz)
        local x, y = (centre.x + dx) * scale - half_x, (centre.z + dz) * scale - half_y
        return Vector3.New(math.max(-half_x, math.min(half_x, x)), math.max(-half_y, math.min(half_y, y)), 0)
    end
    self.zone.TopLeft, self.zone.TopRight = corner(-half_width, half_height), corner(half_width, half_height)
    self.zone.BotLeft, self.zone.BotRight = corner(-half_width, -half_height), corner(half_width, -half_height)
    self.zone.LineWidth = 3
    self.zone:Draw()
end

local function listen(world)
    local touch = world.camera_node:GetComponent("SceneCamera")
    local camera = world.camera
    touch.onDrag = function(_, delta)
        local units = 2 * camera.orthographicSize / Screen.height
        local position = world.camera_node.localPosition
        world.camera_node.localPosition = Vector3.New(position.x - delta.x * units, position.y, position.z - delta.y * units)
        world:update_zone()
    end
    local function zoom(delta)
        local size = camera.orthographicSize * (1 - delta / Screen.height)
        camera.orthographicSize = math.max(ZOOM.least, math.min(ZOOM.most, size))
        world:update_zone()
    end
    touch.onScale = function(_, delta) zoom(delta) end
    -- As the editor the camera reads the wheel itself; a step zooms as far as a pinch of 50 pixels, as in the city.
    touch.onScroll = function(_, delta) zoom(delta * WHEEL_STEP) end
end

-- Builds the map the first time; `page` is the window's node that holds the minimap.
function World.show(page, on_shown)
    if World.current then
        World.current:set_visible(true)
        if on_shown then on_shown(World.current) end
        return
    end
    local root = Node.New("world_map", nil)
    root.localPosition = ORIGIN
    ResMgr.LoadPrefab("UI/Scene/WorldMap/sample_world", function(_, node)
        local world = setmetatable({ root = root, node = node }, { __index = World })
        World.current = world
        world.camera_node = RIVO.FindTrans(node, "view_camera", true)
        world.camera = world.camera_node:GetComponent("Camera")
        URPBaseCamera.AddOverlayCamera(world.camera)
        world.fog = RIVO.FindTrans(node, "fog", true):GetComponent("WorldMapFog")
        world.fog_tiles = draw_fog(world)
        draw_road(world)
        world.zone = RIVO.FindTrans(page, "zone", true):GetComponent("MiniMapViewZoneRenderer")
        world.minimap_size = 200
        world:update_zone()
        listen(world)
        ResMgr.LoadPrefab("UI/Scene/WorldMap/territory_border", function(_, border)
            world.borders = border:GetComponent("AllianceTerritoryBorderGenerator")
            send_borders(world.borders)
            print(("world map: %d alliances, %d fog tiles"):format(#ALLIANCES, world.fog_tiles))
            if on_shown then on_shown(world) end
        end, nil, root)
    end, nil, root)
end

function World:set_visible(visible)
    self.camera_node:SetActive(visible)
end

function World.hide()
    if World.current then World.current:set_visible(false) end
end

function World.close()
    if not World.current then return end
    URPBaseCamera.RemoveOverlayCamera(World.current.camera)
    Object.Destroy(World.current.root)
    World.current = nil
end

return World
