-- As much JSON as the sample needs: no \u escapes, and only flat objects of texts going out.

local C, Cc, Cf, Cg, Cs, Ct, P, R, S, V =
    lpeg.C, lpeg.Cc, lpeg.Cf, lpeg.Cg, lpeg.Cs, lpeg.Ct, lpeg.P, lpeg.R, lpeg.S, lpeg.V

local space = S " \t\r\n" ^ 0
local escapes = { n = "\n", r = "\r", t = "\t" }
local escape = "\\" * C(1) / function(letter) return escapes[letter] or letter end

local function list_of(item)
    return (item * ("," * item) ^ 0) ^ -1 * space
end

local document = P {
    "value",
    value = space * (V "text" + V "number" + V "object" + V "array" + V "word") * space,
    text = '"' * Cs((escape + (1 - P '"')) ^ 0) * '"',
    number = (R "09" + "-") * (R "09" + S ".eE+-") ^ 0 / tonumber,
    object = "{" * Cf(Ct "" * list_of(Cg(space * V "text" * space * ":" * V "value")), rawset) * "}",
    array = "[" * Ct(list_of(V "value")) * "]",
    word = "true" * Cc(true) + "false" * Cc(false) + "null" * Cc(nil),
} * -1

local Json = {}

-- Nil for text that is not JSON.
function Json.decode(text)
    return document:match(text)
end

local function quoted(text)
    return '"' .. text:gsub('[%c"\\]', function(character) return ("\\u%04x"):format(character:byte()) end) .. '"'
end

function Json.encode_texts(members)
    local parts = {}
    for key, text in pairs(members) do parts[#parts + 1] = quoted(key) .. ":" .. quoted(text) end
    return "{" .. table.concat(parts, ",") .. "}"
end

return Json
