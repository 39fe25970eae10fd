/*
 * Finds an image component through a node and an optional path, then changes its picture, size,
 * fill or colour. The lookups in guard.h do the reporting, so a setter mostly acts on what it was
 * given or does nothing. Pictures may arrive later than the call, which is why some of the work is
 * handed on as a callback. Sizes can also be taken from the UI root, whose reference size is
 * changed here too. The loading overlay at the end is built from a prefab and fitted to its
 * target.
 */
#include "ui/facade/rivo/images.h"

#include "core/util/util_nodes.h"
#include "platform/canvas/image.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/root.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/legacy/resource_manager.h"
#include "ui/controls/composite/qz_reward.h"
#include "ui/controls/icons/qz_icon.h"
#include "ui/facade/components/restore_gray_color.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/wrappers/ui_transform.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::RIVO {
namespace {

using engine::SpriteRenderer;
using widgets::BasicSprite;
using widgets::Root;
using widgets::TextureWidget;

// Compared with the caller's raw argument, before anything is added to it.
constexpr int32_t kKeep = -1;
constexpr int32_t kDesignWidth = 750;
constexpr int32_t kDesignHeight = 1334;

// The extra applies only to a side that is being set. A width of -20 with an extra of 750 gives
// 730, while -1 keeps the present width and does not mean 749. The sum wraps on overflow.
void Resize(BasicSprite& image, int32_t width, int32_t height, glm::ivec2 extra = glm::ivec2(0)) {
    if (width != kKeep)
        image.SetWidth(WrappingAdd(width, extra.x));
    if (height != kKeep)
        image.SetHeight(WrappingAdd(height, extra.y));
}

void ShowIcon(Ref<QZIcon> icon, const std::string& name, bool is_static) {
    if (icon)
        name.empty() ? icon->CleanIcon() : icon->SetIconName(name, is_static, false);
}

/// An icon has no texture to size by until it has loaded.
void SizeByTexture(Ref<BasicSprite> image, std::function<void(widgets::Widget&)> resize) {
    if (!image)
        return;
    // Captures the resize by value, because an icon may run this after the caller has returned.
    // The widget and its texture are tested at that moment, so a resize can rely on a texture
    // being there.
    const auto step = [resize](Ref<widgets::Widget> loaded) {
        if (loaded && loaded->MainTexture())
            resize(*loaded);
    };
    if (const auto icon = image->GetComponent<QZIcon>())
        icon->SetLoadedCallback(step);
    else
        step(image);
}

// Mixes two measures: the width is the root's reference width, the height is the one in effect
// now. Raises when the node has no root.
glm::ivec2 RootSizeAt(Ref<Node> node) {
    const Root& root = Require(Root::Of(node), "the UI root");
    return {root.m_manual_width, root.ActiveHeight()};
}

}  // namespace

void SetSprite(std::string sprite_name, Ref<Node> trans, Path path) {
    if (const auto sprite = Locate<widgets::SpriteWidget>(trans, path, "Text trans null"))
        sprite->SetSpriteName(std::move(sprite_name));
}

// The sprite wins when a node has both components. An empty name goes to the icon as it is and
// does not clear it, unlike in SetIcon. A node with neither component is reported.
void SetImg(const std::string& img, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "Img trans null");
    if (!node)
        return;
    if (const auto sprite = node->GetComponent<widgets::SpriteWidget>())
        sprite->SetSpriteName(img);
    else if (const auto icon = Reported(node->GetComponent<QZIcon>(), "component is null"))
        icon->SetIconName(img, false, false);
}

void SetIcon(const std::string& icon_name, Ref<Node> trans, Path path) {
    ShowIcon(Locate<QZIcon>(trans, path, "SetIcon trans null"), icon_name, false);
}

void SetStaticIcon(const std::string& icon_name, bool is_static, Ref<Node> trans, Path path) {
    ShowIcon(Locate<QZIcon>(trans, path, "SetStaticIcon trans null"), icon_name, is_static);
}

void SetReward(const std::string& reward_type, Delegate<void(Ref<Node>)> trans_callback,
               Delegate<void(Ref<Node>)> clk_callback, Ref<Node> trans, Path path) {
    if (const auto slot = Locate<QZReward>(trans, path, "SetReward trans null"))
        slot->UpdateView(reward_type, std::move(trans_callback), std::move(clk_callback));
}

void SetStrReward(const std::string& reward, Ref<Node> trans, Path path) {
    if (const auto slot = Locate<QZReward>(trans, path, "SetStrReward trans null"))
        slot->UpdateView(reward);
}

// Silent throughout: a missing node or image is not reported and starts no load.
void SetUGUIImage(const std::string& atlas_bundle_path, const std::string& image_name, Ref<Node> trans, Path path) {
    const auto image = Locate<canvas::Image>(trans, path, kSilent);
    if (!image)
        return;
    // Runs when the load ends, by which time the image may have been destroyed, so it is tested
    // again. An asset that is no sprite leaves the image unchanged.
    const auto show = [image](Ref<engine::Object> asset) {
        if (const auto sprite = asset.As<engine::Sprite>(); sprite && image)
            image->SetSprite(sprite);
    };
    ResMgr::LoadObject(atlas_bundle_path, show, image_name);
}

void SetImgSize(int32_t width, int32_t height, Ref<Node> trans, Path path) {
    if (const auto image = Locate<BasicSprite>(trans, path, "SetImgSize trans null"))
        Resize(*image, width, height);
}

void SetSpriteRendererSize(float width, float height, Ref<Node> trans, Path path) {
    // The size is written as a pair, so a kept side is read back from the renderer.
    if (const auto sprite = Locate<SpriteRenderer>(trans, path, "SetSpriteRendererSize trans null"))
        sprite->m_size = {width == kKeep ? sprite->m_size.x : width, height == kKeep ? sprite->m_size.y : height};
}

// A side of 0 gives the full size of the root, and -20 leaves 20 units free. The root is looked up
// from the image's own node, even when both sides are kept.
void SetImgUIRootSize(int32_t width, int32_t height, Ref<Node> trans, Path path) {
    if (const auto image = Locate<BasicSprite>(trans, path, "SetImgUIRootSize trans null"))
        Resize(*image, width, height, RootSizeAt(image->GetNode()));
}

void SetImgLimitSize(float width, float height, Ref<Node> trans, Path path) {
    SizeByTexture(Locate<BasicSprite>(trans, path, "SetImgLimitSize trans null"),
                  [width, height](widgets::Widget& image) {
                      const Vector2 natural = image.MainTexture()->Size();
                      // The smaller ratio decides, so neither side leaves the box. A 200 by 100
                      // texture in a 100 by 100 box is scaled by 0.5 to 100 by 50. A ratio above 1
                      // enlarges: a 50 by 25 texture also ends at 100 by 50. Fractions are cut
                      // off, not rounded up.
                      const Vector2 size = natural * std::min(width / natural.x, height / natural.y);
                      image.SetSize(Truncate(size.x), Truncate(size.y));
                  });
}

void SetImgPixelPerfect(Ref<Node> trans, Path path) {
    SizeByTexture(Locate<BasicSprite>(trans, path, "SetImgPixelPerfect trans null"),
                  &widgets::Widget::MakePixelPerfect);
}

// The node must have a RectTransform, as only the node itself is tested.
void SetRectTransformSize(float width, float height, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = GetTrans(trans, path))
        node->GetComponent<canvas::RectTransform>()->SetSizeDelta({width, height});
}

// Gives zero for a missing node, but raises for a node without a root.
Vector2 GetUIRootSize(Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "GetUIRootSize trans null");
    return node ? Vector2(RootSizeAt(node)) : Vector2(0);
}

// Finds the root by its name in the scene and does nothing when it is absent. Only the reference
// size is written; the scale is refreshed through UpdateUIRootScale.
void SetUIRootSize(int32_t width, int32_t height) {
    if (const auto root = Own<Root>(Node::FindInScene("UI_root"), kSilent)) {
        root->m_manual_width = width;
        root->m_manual_height = height;
    }
}

void ResetUIRootSize() {
    SetUIRootSize(kDesignWidth, kDesignHeight);
}

void UpdateUIRootScale(Ref<Node> trans, Path path) {
    if (const auto root = Locate<Root>(trans, path, "UpdataUIRootScale trans null", "UIRoot component is null"))
        root->UpdateScale();
}

void SetTextureTypeFilled(Ref<Node> trans, Path path) {
    if (const auto texture = Locate<TextureWidget>(trans, path, "SetTextureTypeFilled trans null"))
        texture->SetDrawType(widgets::DrawType::Filled);
}

void SetTextureFillDirRadial360(Ref<Node> trans, Path path) {
    if (const auto texture = Locate<TextureWidget>(trans, path, "SetTextureFillDirRadial360 trans null"))
        texture->SetFillDirection(widgets::FillDirection::Radial360);
}

void SetTextureFillDirVertical(Ref<Node> trans, Path path) {
    if (const auto texture = Locate<TextureWidget>(trans, path, "SetTextureVertical trans null"))
        texture->SetFillDirection(widgets::FillDirection::Vertical);
}

void SetTextureFillAmount(float amount, Ref<Node> trans, Path path) {
    if (const auto texture = Locate<TextureWidget>(trans, path, "SetTextureFillAmount trans null"))
        texture->SetFillAmount(amount);
}

void SetTextureInvertFill(bool invert, Ref<Node> trans, Path path) {
    if (const auto texture = Locate<TextureWidget>(trans, path, "SetTextureInvertFill trans null"))
        texture->SetFillInverted(invert);
}

// The node must have a TextureWidget. The fill stays inverted after the animation.
void ShowTextureFillAmountAnimation(Ref<Node> trans, Path path, float start_value, float end_value, float time) {
    const Ref<Node> node = Locate(trans, path, "ShowTextureFillAmountAnimation trans null");
    if (!node)
        return;
    const auto texture = node->GetComponent<TextureWidget>();
    // Must come before the tween is made, which takes its starting point from FillAmount.
    texture->SetFillAmount(start_value);
    texture->SetFillInverted(true);
    // Sets the draw type along with each amount, so the texture shows as filled during the
    // animation whatever type it had before.
    const auto fill = [](TextureWidget& widget, float amount) {
        widget.SetDrawType(widgets::DrawType::Filled);
        widget.SetFillAmount(amount);
    };
    tween::To(texture, &TextureWidget::FillAmount, fill, end_value, time);
}

void SetColor(std::string_view color, Ref<Node> trans, Path path) {
    if (const auto widget = Locate<widgets::Widget>(trans, path, "SetColor trans null", "UIWidget component is null"))
        widget->SetColor(UiUtil::IntToColor(color));
}

void SetSpriteColor(std::string_view color, Ref<Node> trans, Path path) {
    if (const auto sprite =
            Locate<SpriteRenderer>(trans, path, "SetSpriteColor trans null", "SetSpriteColor SpriteRenderer null"))
        sprite->m_color = UiUtil::IntToColor(color);
}

// Replaces the alpha and keeps the other channels, so differences in alpha between the sprites are
// lost.
void SetSpriteRendererAlpha(Ref<Node> trans, float value) {
    for (const auto sprite : trans->GetComponentsInChildren<SpriteRenderer>())
        sprite->m_color.a = value;
}

// Only buttons that carry a RestoreGrayColor take part; others below the root keep their look.
void SetBtnGray(Ref<Node> root_trans, bool set) {
    for (const auto button : root_trans->GetComponentsInChildren<RestoreGrayColor>())
        set ? button->SetGray() : button->Reset();
}

// Looks the shader up once and gives it to each mesh that has a material. The gray flag is written
// after the swap and only when locking; unlocking changes just the shader.
void SetDungeonLockStatus(Ref<Node> obj, bool is_lock) {
    const auto shader = engine::Shader::Find(is_lock ? "Eff/MainTex-Gray" : "Legacy Shaders/Diffuse");
    for (const auto mesh : obj->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (const auto material = mesh->GetMaterial()) {
            material->SetShader(shader);
            if (is_lock)
                material->SetInt("_IsGray", 1);
        }
    }
}

Ref<Node> LoadWeakLoad(Ref<Node> trans, Vector3 local_position, Path path) {
    constexpr float kOverlayHeight = 100;
    const Ref<Node> target = path ? GetTrans(trans, path) : trans;
    // The overlay becomes a sibling of the target, so the target must have a parent. Targets under
    // one parent share a single overlay, since a call for one removes that of another.
    const Ref<Node> parent = &Require(target->Parent(), "the node's parent");
    engine::DestroyNow(Util::GetTrans(parent, "ui_weak_load"));
    const Ref<Node> node = ResourceManager::LoadInstantiate("animation/ui_weak_load");
    // The earlier overlay is already gone here, so a failed load leaves none.
    if (!node)
        return {};

    const UITransform overlay(node);
    overlay.SetParent(parent);
    // Scales evenly by height alone: a target 50 high gives 0.5. Scale and position are set after
    // the overlay has its parent because both are relative to it.
    node->SetLocalScale(Vector3(widgets::RelativeBounds(target).size.y / kOverlayHeight));
    node->SetLocalPosition(local_position);
    overlay.SetLayer(parent->Layer());
    overlay.SetActive(true);
    // One above the parent's own depth, not the target's.
    overlay.SetDepth(WrappingAdd(UITransform(parent).depth(), 1));
    overlay.PlayTween(true);
    return node;
}

}  // namespace kavo::RIVO
