-- A pop-up that fades in and out.

local Window = require "core.window"

local About = Window.class("About", 200)

local FADE_SECONDS = 0.25

function About.open()
    RIVO.TweenViewFadeIn(About:load().view, 0, 1, FADE_SECONDS)
end

function About:action_close_btn()
    self.view:SetCameraEnable(false)
    RIVO.TweenViewFadeIn(self.view, 1, 0, FADE_SECONDS):OnComplete(function() self:close() end)
end

return About
