#pragma once

#include <functional>

#include "base/singleton.h"
#include "platform/engine/fwd.h"
#include "platform/tween/tween.h"

namespace kavo::canvas {
class Image;
}

namespace kavo {

/// A node below "ui_root", inactive ones included.
Ref<Node> FindUnderUiRoot(std::string_view path);

/// A full-screen black image that fades in and out with the out-sine ease. A new fade kills the running one without
/// its callback; a fade out leaves the image shown and clear.
class ScreenMask {
public:
    /// The image of "VideoMask" under "ui_root", or none.
    void Find();
    void ShowBlackMask();
    /// Clear to black.
    void ShowFadeInEffect(std::function<void()> callback, float duration) { Fade(0, 1, std::move(callback), duration); }
    /// Black to clear.
    void ShowFadeOutEffect(std::function<void()> callback, float duration) {
        Fade(1, 0, std::move(callback), duration);
    }
    /// A running fade keeps running.
    void HideMask();
    void OnAlphaChanged(float value);

    const Ref<canvas::Image>& Image() const { return VideoMask; }
    const tween::Tween& Tweener() const { return curTweener; }

private:
    void Fade(float from, float to, std::function<void()> callback, float duration);

    Ref<canvas::Image> VideoMask;
    tween::Tween curTweener;
};

/// What the fight's two black screens offer alike: a mask of their own and its fades.
class ScreenMaskOwner {
public:
    void ShowBlackMask() { m_mask.ShowBlackMask(); }
    void ShowFadeInEffect(std::function<void()> callback, float duration) {
        m_mask.ShowFadeInEffect(std::move(callback), duration);
    }
    void ShowFadeOutEffect(std::function<void()> callback, float duration) {
        m_mask.ShowFadeOutEffect(std::move(callback), duration);
    }
    void HideMask() { m_mask.HideMask(); }
    void OnAlphaChanged(float value) { m_mask.OnAlphaChanged(value); }

    const ScreenMask& Mask() const { return m_mask; }

protected:
    ScreenMask m_mask;
};

/// The fight's black screen for cut-scenes and screen changes.
class MaskMgr final : public ServerSingleton<MaskMgr>, public ScreenMaskOwner {
public:
    void Init() override { m_mask.Find(); }
};

}  // namespace kavo
