-- A pop-up that fades in and out.

local Window = require "core.window"

local About = Window.class("About", 200)

local FADE_SECONDS = 0.25

function About.open()
    About:load(function(about) about.fade = RIVO.TweenViewFadeIn(about.view, 0, 1, FADE_SECONDS) end)
end

-- A tween does not stop the one before it: closing while the fade-in runs would have both set the alpha.
-- The fade-out starts from the alpha that the fade-in reached.
function About:action_close_btn()
    self.fade:Kill()
    self.view:SetCameraEnable(false)
    self.fade = RIVO.TweenViewFadeIn(self.view, 1, 0, FADE_SECONDS):OnComplete(function() self:close() end)
end

return About
