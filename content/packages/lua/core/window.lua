-- Script windows. The template "view/<name>_uiwindow" is the window, and a tap on its button "x" calls action_x.

local Window = {}
Window.__index = Window

local open_windows = {}

function Window.class(name, depth)
    local class = setmetatable({ name = name, depth = depth }, Window)
    class.__index = class
    return class
end

function Window.listen_for_clicks()
    OnClickHandle.SetClickCallback(function(key, button)
        local name, action = key:match("^(.-):(.*)$")
        local window = open_windows[name]
        if window and window[action] then window[action](window, button) end
    end)
end

-- Loads and shows a window of this class, then calls on_shown(window). Each open window needs a camera depth of
-- its own. The template may have to be downloaded first, so the window arrives through the callback, which may run
-- after this returns: never expect the node at once.
function Window:load(on_shown)
    local class = self
    ResMgr.LoadView("view/" .. self.name .. "_uiwindow", function(_, node)
        if not node then return print("the template of " .. class.name .. " is missing") end
        local window = setmetatable({ node = node, view = node:GetComponent("ViewBaseLua") }, class)
        window.view:SetCameraDepth(class.depth)
        window.view:UpdateView()
        open_windows[class.name] = window
        if on_shown then on_shown(window) end
    end, nil, Node.FindInScene("UI_root"))
end

function Window:find(name)
    return RIVO.FindTrans(self.node, name, true)
end

-- A window that fades out may close after a newer one of its class has opened, which stays.
function Window:close()
    if open_windows[self.name] == self then open_windows[self.name] = nil end
    Object.Destroy(self.node)
end

function Window.close_all()
    for _, window in pairs(open_windows) do window:close() end
end

return Window
