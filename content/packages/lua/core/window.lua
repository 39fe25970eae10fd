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

-- Loads and shows a window of this class. Each open window needs a camera depth of its own.
function Window:load()
    local window = setmetatable({}, self)
    ResMgr.LoadView("view/" .. self.name .. "_uiwindow", function(_, node) window.node = node end, nil,
        Node.FindInScene("UI_root"))
    window.view = assert(window.node, "the window's template is missing"):GetComponent("ViewBaseLua")
    window.view:SetCameraDepth(self.depth)
    window.view:UpdateView()
    open_windows[self.name] = window
    return window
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
