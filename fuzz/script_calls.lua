-- Runs the calls of one input of the script target. `Call` takes a member of the registry, the type names of the
-- overload to fill, and the argument words of the input. Errors raised by a call are its result: the sanitizers and
-- libFuzzer's watchdog judge, and so does the oracle below, since a call that raises must leave what scripts can see
-- as it found it.

-- No text here may name a place outside the working folder or another machine: the paths climb no higher than the
-- temporary folders that the target works in.
local TEXT = "127.0.0.1"
local LONG = ("0123456789abcdef"):rep(512)

local loop = {}
loop.loop, loop[1] = loop, loop
local deep = {}
do
    local level = deep
    for _ = 1, 200 do
        level[1] = {}
        level = level[1]
    end
end

local made = {}
local saved_statics = {}

-- Set by a callback of the input that changes something itself: the call that ran it may then leave changes behind.
local script_acted = false

local function raise()
    script_acted = true
    error("raised by the fuzzed script")
end

local WORDS = {
    ["nil"] = function() return nil end,
    ["true"] = function() return true end,
    ["false"] = function() return false end,
    ["nan"] = function() return 0 / 0 end,
    ["inf"] = function() return 1 / 0 end,
    ["-inf"] = function() return -1 / 0 end,
    ['""'] = function() return "" end,
    ["text"] = function() return TEXT end,
    ["long"] = function() return LONG end,
    [".."] = function() return ".." end,
    ["../up"] = function() return "../up" end,
    ["/"] = function() return "/" end,
    ["a/b"] = function() return "a/b" end,
    ["a/../../b"] = function() return "a/../../b" end,
    ["{}"] = function() return {} end,
    ["{{}}"] = function() return { {}, { {} } } end,
    ["list"] = function() return { 1, 2, 3 } end,
    ["map"] = function() return { key = 1, [TEXT] = { 1 } } end,
    ["texts"] = function() return { TEXT, "", LONG } end,
    ["vector"] = function() return { 1, 1, 1, 1 } end,
    ["loop"] = function() return loop end,
    ["deep"] = function() return deep end,
    ["fn"] = function() return function() end end,
    ["raise"] = function() return raise end,
    ["destroy"] = function()
        return function()
            script_acted = true
            Object.DestroyNow(FuzzHost.Stage())
        end
    end,
}
-- In the order in which a word that is none of them chooses one.
local WORD_LIST = {}
for word in pairs(WORDS) do WORD_LIST[#WORD_LIST + 1] = word end
table.sort(WORD_LIST)

local function lines(text)
    local list = {}
    for line in text:gmatch("[^\n]+") do list[#list + 1] = line end
    return list
end

-- The names of the shipped content (packages, assets, templates, tables, samples, files) and JSON lists and objects
-- of them, so that calls get past their first lookup. A word that is one of them is that text; "name:N" and
-- "json:N" choose one by number.
local NAMES = lines(FuzzHost.ContentNames())
local COMPOUNDS = lines(FuzzHost.ContentCompounds())
local CONTENT = {}
for _, list in ipairs({ NAMES, COMPOUNDS }) do
    for _, word in ipairs(list) do CONTENT[word] = true end
end
local CHOOSERS = { ["name:"] = NAMES, ["json:"] = COMPOUNDS }

local function find_class(name)
    local value = _G
    for part in name:gmatch("[^.]+") do
        if type(value) ~= "table" and type(value) ~= "userdata" then return nil end
        value = value[part]
    end
    return value
end

local CALLERS = {
    static = function(class, name, ...) return class[name](...) end,
    static_get = function(class, name) return class[name] end,
    static_set = function(class, name, value) class[name] = value end,
    method = function(class, name, self, ...) return self[name](self, ...) end,
    get = function(_, name, self) return self[name] end,
    set = function(_, name, self, value) self[name] = value end,
}

local function keep(...)
    for i = 1, select("#", ...) do
        local value = select(i, ...)
        local kind = type(value)
        if (kind == "userdata" or kind == "table") and #made < 256 then made[#made + 1] = value end
    end
end

local plain
local making = {}

-- A live object of the class, made by its constructor or as a component of the stage's subject.
local function make(class_name)
    if making[class_name] then return nil end
    making[class_name] = true
    local class = find_class(class_name)
    local ok, object = pcall(function() return class.New() end)
    if not (ok and object) then
        ok, object = pcall(function()
            local subject = FuzzHost.Subject()
            return subject:GetComponent(class_name) or subject:AddComponent(class_name)
        end)
    end
    making[class_name] = nil
    if ok and object then
        keep(object)
        return object
    end
end

local function fitting(entry, overload, position)
    for i = #made, 1, -1 do
        if FuzzHost.Fits(entry, overload, position, made[i]) then return made[i] end
    end
end

plain = function(type_name, entry, overload, position)
    local bare = type_name:gsub("%?$", "")
    local element = bare:match("^(.*)%[%]$")
    if bare == "boolean" then return true
    elseif bare == "number" or bare == "integer" or bare == "int64" or bare == "any" then return 1
    elseif bare == "string" then return TEXT
    elseif bare == "table" or bare == "Hashtable" then return { key = 1 }
    elseif bare:match("^function") then return function() end
    elseif bare:match("^Vector") or bare == "Quaternion" or bare == "Color" or bare == "Rect" then return { 1, 1, 1, 1 }
    elseif element then return { plain(element), plain(element) }
    elseif bare:match("^{") then return {}
    end
    local object = entry and fitting(entry, overload, position)
    if object ~= nil then return object end
    if type_name:match("%?$") then return nil end
    return make(bare)
end

local function value_of(word, type_name, entry, overload, position)
    if word == "_" or word == nil then return plain(type_name or "any", entry, overload, position) end
    local index = word:match("^@(%d+)$")
    if index then return #made > 0 and made[tonumber(index) % #made + 1] or nil end
    local quoted = word:match('^"(.+)"$')
    if quoted then return quoted end
    local number = tonumber(word)
    if number then return number end
    local make_word = WORDS[word]
    if make_word then return make_word() end
    if CONTENT[word] then return word end
    local prefix, chosen = word:match("^(%a+:)(%d+)$")
    local list = CHOOSERS[prefix]
    if list and #list > 0 then return list[tonumber(chosen) % #list + 1] end
    -- Any other word is one of the words above or, as often, a name of the content.
    local sum = 0
    for i = 1, #word do sum = (sum * 31 + word:byte(i)) % 65521 end
    if sum % 2 == 1 and #NAMES > 0 then return NAMES[(sum - 1) / 2 % #NAMES + 1] end
    return WORDS[WORD_LIST[sum % #WORD_LIST + 1]]()
end

-- The oracle. A digest maps a key to what scripts read there: each live node's name, parent, active flag and
-- transform, each component's readable members, and what classes and namespaces hand out by a static member.

-- Calls that must change state before they can know that they fail, by "Class.Member", with the reason.
local CHANGE_BEFORE_THEY_FAIL = {
    -- The start of the client starts each manager in turn: one that cannot start is found at its turn, after those
    -- before it have started.
    ["Manager.Init"] = "starts the managers in turn",
    ["Manager.ManagerInit"] = "starts the managers in turn",
    -- The connections are closed, which cannot be taken back, before the line that records it is written; that line
    -- needs the started client.
    ["NetSocketProtocol.Disconnect"] = "closes the connections before it records that it did",
}

local SHOWN_ELEMENTS = 16
local SHOWN_TEXT = 96

local function shown(value, depth)
    local kind = type(value)
    if kind == "number" then return string.format("%.9g", value) end
    if kind == "string" then
        if #value > SHOWN_TEXT then return string.format("%q..%d", value:sub(1, SHOWN_TEXT), #value) end
        return string.format("%q", value)
    end
    if kind == "function" then return "function" end
    if kind == "table" then
        if depth > 1 then return "table" end
        local keys = {}
        for key in pairs(value) do
            keys[#keys + 1] = key
            if #keys >= SHOWN_ELEMENTS then break end
        end
        table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
        local parts = {}
        for _, key in ipairs(keys) do parts[#parts + 1] = tostring(key) .. "=" .. shown(value[key], depth + 1) end
        return "{" .. table.concat(parts, ",") .. "}"
    end
    if kind == "userdata" then
        local ok, id = pcall(function() return value:GetInstanceID() end)
        if ok and type(id) == "number" then return tostring(value) .. "#" .. id end
        local counted, count = pcall(function() return value.Count end)
        if counted and type(count) == "number" and depth <= 1 then
            local parts = { "n=" .. count }
            for i = 0, math.min(count, SHOWN_ELEMENTS) - 1 do
                local read, element = pcall(function() return value[i] end)
                parts[#parts + 1] = read and shown(element, depth + 1) or "?"
            end
            return "[" .. table.concat(parts, ",") .. "]"
        end
    end
    return tostring(value)
end

local getters_of = {}
local STATIC_GETTERS = {}
for line in FuzzHost.StaticGetters():gmatch("[^\n]+") do
    local class_name, name = line:match("^(%S+) (%S+)$")
    STATIC_GETTERS[#STATIC_GETTERS + 1] = { class_name, name }
end

local function digest()
    local keys, values = {}, {}
    local function add(key, value)
        if values[key] == nil then keys[#keys + 1] = key end
        values[key] = value
    end
    for _, static in ipairs(STATIC_GETTERS) do
        local class = find_class(static[1])
        if class ~= nil then
            local ok, value = pcall(function() return class[static[2]] end)
            add(static[1] .. "." .. static[2], ok and shown(value, 0) or "raises")
        end
    end
    for line in FuzzHost.Nodes():gmatch("[^\n]+") do
        local id, rest = line:match("^(#%d+)\t(.*)$")
        add("node " .. id, rest)
    end
    local components = FuzzHost.Components()
    for i = 0, components.Count - 1 do
        local component = components[i]
        local listed = FuzzHost.GettersOf(component)
        local members = getters_of[listed]
        if members == nil then
            members = lines(listed)
            getters_of[listed] = members
        end
        local owner = "component #" .. component:GetInstanceID() .. " " .. (members[1] or "?")
        add(owner, "live")
        for m = 2, #members do
            local ok, value = pcall(function() return component[members[m]] end)
            add(owner .. "." .. members[m], ok and shown(value, 0) or "raises")
        end
    end
    return { keys = keys, values = values }
end

-- The first key that the call changed, in the order of the digest before it and then of the one after.
local function first_change(before, after, again)
    -- What reads differently twice in a row without any call is not the call's doing.
    local function changed(key)
        return before.values[key] ~= after.values[key] and after.values[key] == again.values[key]
    end
    for _, key in ipairs(before.keys) do
        if changed(key) then return key, before.values[key], after.values[key] end
    end
    for _, key in ipairs(after.keys) do
        if before.values[key] == nil and again.values[key] ~= nil then return key, nil, after.values[key] end
    end
end

-- `types` names the overload's parameters and `words` gives the input's arguments, a line for each.
local function call(kind, class_name, name, entry, overload, types, words)
    types, words = lines(types), lines(words)
    local class = find_class(class_name)
    if class == nil then return end
    if kind == "static_set" and saved_statics[class_name .. "." .. name] == nil then
        local ok, before = pcall(CALLERS.static_get, class, name)
        if ok then saved_statics[class_name .. "." .. name] = { class = class, name = name, value = before } end
    end
    local count = math.max(#types, #words)
    local arguments = {}
    for i = 1, count do arguments[i] = value_of(words[i], types[i], entry, overload, i) end
    local checked = CHANGE_BEFORE_THEY_FAIL[class_name .. "." .. name] == nil
    local before = checked and digest()
    script_acted = false
    local results = { pcall(CALLERS[kind], class, name, unpack(arguments, 1, count)) }
    keep(unpack(results, 1, table.maxn(results)))
    if results[1] or not checked or script_acted then return end
    local after = digest()
    local key, was, now = first_change(before, after, digest())
    if key == nil then return end
    return string.format("%s %s %s raised (%s) and changed %s from %s to %s", kind, class_name, name,
        tostring(results[2]), key, tostring(was), tostring(now))
end

-- Finding the class or making an argument may raise as well. Gives what the oracle found, if anything.
function Call(...)
    local ok, finding = pcall(call, ...)
    if ok then return finding end
end

-- Puts back what the calls set on classes, so that the next input starts as this one did.
function Restore()
    for _, saved in pairs(saved_statics) do pcall(CALLERS.static_set, saved.class, saved.name, saved.value) end
    saved_statics = {}
    made = {}
end
