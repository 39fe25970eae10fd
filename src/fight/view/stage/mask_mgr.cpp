/*
 * Darkens the screen by changing the alpha of one black image, which Find looks up and keeps.
 * Showing, hiding and setting the alpha do nothing until it is found, while Fade runs its tween
 * either way, so a caller that waits for the callback is still answered.
 */
#include "fight/view/stage/mask_mgr.h"

#include "platform/canvas/image.h"
#include "platform/engine/node.h"

namespace kavo {
namespace {

constexpr std::string_view kUiRoot = "ui_root";

}  // namespace

Ref<Node> FindUnderUiRoot(std::string_view path) {
    const Ref<Node> root = Node::FindInScene(kUiRoot);
    return root ? root->Find(path) : nullptr;
}

void ScreenMask::Find() {
    const Ref<Node> mask = FindUnderUiRoot("VideoMask");
    VideoMask = mask ? mask->GetComponent<canvas::Image>() : nullptr;
}

void ScreenMask::ShowBlackMask() {
    if (!VideoMask)
        return;
    VideoMask->GetNode()->SetActive(true);
    VideoMask->SetColor(Color(0, 0, 0, 1));
}

void ScreenMask::HideMask() {
    if (VideoMask)
        VideoMask->GetNode()->SetActive(false);
}

void ScreenMask::OnAlphaChanged(float value) {
    if (VideoMask)
        VideoMask->SetColor(Color(0, 0, 0, value));
}

void ScreenMask::Fade(float from, float to, std::function<void()> callback, float duration) {
    if (curTweener.IsPlaying())
        curTweener.Kill(false);
    if (VideoMask)
        VideoMask->GetNode()->SetActive(true);
    // The tween holds its own handle to the image and no pointer to this object, so it does not
    // need the ScreenMask to outlive it.
    const Ref<canvas::Image> image = VideoMask;
    curTweener = tween::FromTo(from, to, duration, [image](float alpha) {
                     if (image)
                         image->SetColor(Color(0, 0, 0, alpha));
                 }).SetEase(tween::Ease::OutSine);
    if (callback)
        curTweener.OnComplete([callback = std::move(callback)] { callback(); });
}

}  // namespace kavo
