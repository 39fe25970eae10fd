-- Calls each bound member with plain arguments, and then with each hostile value in each place. Errors are fine: the
-- sanitizers and the watchdog judge. Values are written as Lua source, so that a report can show the call.

-- No text here, and no number that becomes one, may name a place outside the working folder or another machine.
local TEXT = '"127.0.0.1"'
local EXTREMES = { "0/0", "1/0", "-1/0", "2^31", "-2^31", "2^53", "3e38", "1e-38", "-1", "0" }
local WRONG = { "nil", "true", "0", TEXT, "{}", "print", "io.stdout", "bare", "dead" }

local function each(pattern, values)
    local list = {}
    for i, value in ipairs(values) do list[i] = pattern:gsub("#", function() return value end) end
    return list
end

local function kind_of_value(plain, ...)
    local hostile = {}
    for _, list in ipairs { WRONG, ... } do
        for _, value in ipairs(list) do hostile[#hostile + 1] = value end
    end
    return { plain = plain, hostile = hostile }
end

local VECTOR = kind_of_value("{1, 1, 1, 1}", each("{#, #, #, #}", EXTREMES))
local TYPES = {
    boolean = kind_of_value("true", { "false" }),
    number = kind_of_value("1", EXTREMES),
    integer = kind_of_value("1", EXTREMES),
    int64 = kind_of_value("1", EXTREMES, { '"9223372036854775807"', '"-9223372036854775808"' }),
    string = kind_of_value(TEXT, { '""', '"\\255%s{0}[(\\0"' }),
    any = kind_of_value("1", { "0/0", "2^53", "loop" }),
    table = kind_of_value("{}", { "loop" }),
    Hashtable = kind_of_value("{key = 1}", { "loop", "{[true] = dead}" }),
    ["function"] = kind_of_value("function() end", { "error", "function() Object.DestroyNow(stage) end" }),
    Node = kind_of_value("subject", { "stage", "window('list'):Find('view')" }),
    Vector2 = VECTOR, Vector3 = VECTOR, Vector4 = VECTOR, Quaternion = VECTOR, Color = VECTOR, Rect = VECTOR,
}

-- Names that get further than any other text, by a pattern of the members that take them. They are not for all members,
-- since one that takes a host would look them up.
local NAMES = {
    Component = { '"Label"', '"QZListView"' },
    ["^ResMgr%."] = { "ResMgr.pool_keys[0]", '"dot"', '"ui/common/button"' },
}

local function values_of(type_name)
    type_name = type_name:gsub("%?$", ""):gsub("^function.*", "function")
    local element = type_name:match("^(.*)%[%]$")
    if TYPES[type_name] then
        return TYPES[type_name]
    elseif element then
        return kind_of_value(each("{#, #}", { values_of(element).plain })[1], each("{#}", values_of(element).hostile))
    elseif type_name:match("^{") then
        return kind_of_value("{}", each("{key = #}", WRONG))
    end
    return kind_of_value(("live %q"):format(type_name), { ("destroyed %q"):format(type_name) })
end

-- What the values' source can name.
local scope = setmetatable({ loop = {} }, { __index = _G })
scope.loop.loop, scope.loop[1] = scope.loop, scope.loop

local compiled = {}
local function evaluate(source)
    compiled[source] = compiled[source] or setfenv(assert(loadstring("return " .. source)), scope)
    return compiled[source]()
end

local members, producers, subclasses, initialisers, instances = {}, {}, {}, {}, {}

local function append(lists, key, value)
    lists[key] = lists[key] or {}
    table.insert(lists[key], value)
end

function DeclareClass(name, base)
    if base then append(subclasses, base, name) end
end

local CALLERS = {
    static = function(class, name, ...) return class[name](...) end,
    static_get = function(class, name) return class[name] end,
    static_set = function(class, name, value) class[name] = value end,
    method = function(class, name, ...) return class[name](...) end,
    get = function(_, name, self) return self[name] end,
    set = function(_, name, self, value) self[name] = value end,
}

function DeclareMember(class, kind, name, is_in_share, result, ...)
    local member = { class = class, kind = kind, name = name, parameters = {} }
    for i, type_name in ipairs { ... } do
        member.parameters[i] = values_of(type_name)
        -- An optional text is mostly a path below a node, and it is the subject itself that has the components.
        if type_name == "string?" then member.parameters[i] = kind_of_value("nil", TYPES.string.hostile) end
        for pattern, names in pairs(NAMES) do
            if type_name == "string" and (class .. "." .. name):match(pattern) then
                member.parameters[i] = kind_of_value(TEXT, TYPES.string.hostile, names)
            end
        end
    end
    if not kind:match("^static") then
        local gone = ("destroyed %q"):format(class)
        member.parameters[1] = kind_of_value(("live %q"):format(class), { gone })
        -- A property of anything else is not this class's.
        if kind ~= "method" then member.parameters[1].hostile = { gone } end
    end
    -- What takes the client down comes last, so that the others find it running.
    if is_in_share then table.insert(members, name:match("UnInit$") and #members + 1 or 1, member) end
    if kind == "method" and name == "Init" then initialisers[class] = member end
    if kind:match("get$") or name == "New" or name:match("^Get") then
        append(producers, result:gsub("%?$", ""), member)
    end
end

local function plain_arguments(member)
    local sources = {}
    for i, parameter in ipairs(member.parameters) do sources[i] = parameter.plain end
    return sources
end

local function call(member, sources)
    local list = table.concat(sources, ", ")
    return pcall(function()
        return CALLERS[member.kind](evaluate(member.class), member.name, evaluate(list))
    end)
end

function scope.window(name)
    instances[name] = instances[name] or Node.Instantiate(Host.Resource(name), scope.stage)
    return instances[name]
end

-- For what neither a component's name nor a constructor or getter gives.
local RECIPES = {
    Node = "subject",
    Object = "subject",
    QZListView = "window('list'):GetComponentInChildren('QZListView')",
    QZListView2 = "window('list2'):GetComponentInChildren('QZListView2')",
    QZScrollView = "live 'QZListView'",
    QZScrollView2 = "live 'QZListView2'",
    ScrollViewBase = "live 'QZListView'",
    AssetInfo = "Host.AssetInfo()",
    Bundle = "Host.Bundle()",
    Atlas = "Host.Resource('atlas/ui.atlas.json')",
    TextAsset = "Host.Resource('Config/build_config')",
    Tween = "RIVO.DOShakePosition(1, {1, 1, 1}, 1, subject)",
    Ray = "live('Camera'):ScreenPointToRay {1, 1}",
    LocalFileItem = "AssetUpdateManager.AssetInfoToLocalItem(live 'AssetInfo')",
    ObjectPoolPro = "ResMgr.pool_dic[ResMgr.pool_keys[0]]",
    List = "subject.children",
    Map = "ResMgr.pool_dic",
    Event = "NetReq.onFinished",
    int64 = "int64('9223372036854775807')",
}

local function task(class)
    local tree = scope.subject:AddComponent("BehaviourTree")
    tree:Load(('{"type": "%s"}'):format(class:match("[^.]*$")))
    return tree:FindTaskWithId(0)
end

local function component(class)
    return scope.subject:GetComponent(class) or scope.subject:AddComponent(class)
end

local function make(class)
    if RECIPES[class] then return evaluate(RECIPES[class]) end
    for _, way in ipairs { component, task } do
        local ok, object = pcall(way, class)
        if ok and object then return object end
    end
    for _, producer in ipairs(producers[class] or {}) do
        local ok, object = call(producer, plain_arguments(producer))
        if ok and object then return object end
    end
    for _, subclass in ipairs(subclasses[class] or {}) do
        if scope.live(subclass) then return scope.live(subclass) end
    end
end

function scope.live(class)
    if instances[class] == nil then
        -- Ends the search where a class is produced by one of its own getters.
        instances[class] = false
        instances[class] = make(class) or false
        local init = initialisers[class]
        if init then call(init, plain_arguments(init)) end
    end
    return instances[class] or nil
end

local remains = {}
function scope.destroyed(class)
    return remains[class] or scope.dead
end

local function clear_stage()
    Object.DestroyNow(scope.stage)
    for class, object in pairs(instances) do
        local is_scene_object, is_alive = pcall(Object.IsAlive, object)
        if is_scene_object and not is_alive then remains[class] = object end
    end
    instances = {}
end

local function set_stage()
    if Object.IsAlive(scope.subject) and Object.IsAlive(scope.bare) then return end
    clear_stage()
    scope.stage = Node("stage")
    scope.subject = Node.Instantiate(Host.Resource("subject"), scope.stage)
    scope.bare = Node("bare", scope.stage)
    scope.dead = Node("dead")
    Object.DestroyNow(scope.dead)
end

-- What a call has stored may do its harm only in the next frame.
local function attempt(member, sources)
    set_stage()
    Host.Announce(("%s %s.%s(%s)"):format(member.kind, member.class, member.name, table.concat(sources, ", ")))
    local ok = call(member, sources)
    if ok then Host.RunFrame() end
    return ok
end

local function exercise(member)
    local plain = plain_arguments(member)
    local got_through = attempt(member, plain)
    -- Leaves the destroyed objects of the classes that the member takes.
    if table.concat(plain):find("live") then clear_stage() end

    for i, parameter in ipairs(member.parameters) do
        for _, value in ipairs(parameter.hostile) do
            local sources = plain_arguments(member)
            sources[i] = value
            local is_self = i == 1 and not member.kind:match("^static")
            got_through = attempt(member, sources) and not is_self or got_through
        end
    end
    for _, extreme in ipairs(EXTREMES) do
        local sources, count = plain_arguments(member), 0
        for i, source in ipairs(sources) do
            if source == "1" then sources[i], count = extreme, count + 1 end
        end
        if count > 1 then attempt(member, sources) end
    end
    if #plain > 0 then clear_stage() end
    return got_through
end

-- Gives how many members gave a result at least once, and how many there are.
function CallAll()
    local reached = 0
    for _, member in ipairs(members) do
        local was_read, before = false, nil
        if member.kind == "static_set" then
            was_read, before = pcall(CALLERS.static_get, evaluate(member.class), member.name)
        end
        if exercise(member) then
            reached = reached + 1
        else
            print(("Only errors from %s %s.%s"):format(member.kind, member.class, member.name))
        end
        if was_read then pcall(CALLERS.static_set, evaluate(member.class), member.name, before) end
    end
    return reached, #members
end
