#pragma once

#include <string>

#include "ui/facade/rivo/core.h"

/// The facade's functions for what an image shows, and how large and in which colour. Colours are HTML texts.
namespace kavo::RIVO {

void SetSprite(std::string sprite_name, Ref<Node> trans, Path path = {});
/// A sprite's name, or else an icon's.
void SetImg(const std::string& img, Ref<Node> trans, Path path = {});
/// An empty name clears the icon.
void SetIcon(const std::string& icon_name, Ref<Node> trans, Path path = {});
void SetStaticIcon(const std::string& icon_name, bool is_static, Ref<Node> trans, Path path = {});
void SetReward(const std::string& reward_type, Delegate<void(Ref<Node>)> trans_callback,
               Delegate<void(Ref<Node>)> clk_callback, Ref<Node> trans, Path path = {});
void SetStrReward(const std::string& reward, Ref<Node> trans, Path path = {});
/// The image keeps its sprite until the new one has loaded.
void SetUGUIImage(const std::string& atlas_bundle_path, const std::string& image_name, Ref<Node> trans, Path path = {});

/// In these three, a side of -1 stays as it is.
void SetImgSize(int32_t width, int32_t height, Ref<Node> trans, Path path = {});
void SetSpriteRendererSize(float width, float height, Ref<Node> trans, Path path = {});
/// Relative to the size of the UI root.
void SetImgUIRootSize(int32_t width, int32_t height, Ref<Node> trans, Path path = {});
/// The largest size within the box that keeps the texture's proportions. An icon is sized when it arrives.
void SetImgLimitSize(float width, float height, Ref<Node> trans, Path path = {});
void SetImgPixelPerfect(Ref<Node> trans, Path path = {});
void SetRectTransformSize(float width, float height, Ref<Node> trans, Path path = {});

/// The reference width and the active height.
Vector2 GetUIRootSize(Ref<Node> trans, Path path = {});
void SetUIRootSize(int32_t width, int32_t height);
void ResetUIRootSize();
void UpdateUIRootScale(Ref<Node> trans, Path path = {});

void SetTextureTypeFilled(Ref<Node> trans, Path path = {});
void SetTextureFillDirRadial360(Ref<Node> trans, Path path = {});
void SetTextureFillDirVertical(Ref<Node> trans, Path path = {});
void SetTextureFillAmount(float amount, Ref<Node> trans, Path path = {});
void SetTextureInvertFill(bool invert, Ref<Node> trans, Path path = {});
void ShowTextureFillAmountAnimation(Ref<Node> trans, Path path, float start_value, float end_value, float time);

void SetColor(std::string_view color, Ref<Node> trans, Path path = {});
void SetSpriteColor(std::string_view color, Ref<Node> trans, Path path = {});
/// These three reach the active nodes of the subtree.
void SetSpriteRendererAlpha(Ref<Node> trans, float value);
void SetBtnGray(Ref<Node> root_trans, bool set);
void SetDungeonLockStatus(Ref<Node> obj, bool is_lock);

/// Puts the loading overlay beside the node, in place of an earlier one, and gives it.
Ref<Node> LoadWeakLoad(Ref<Node> trans, Vector3 local_position, Path path = {});

}  // namespace kavo::RIVO
