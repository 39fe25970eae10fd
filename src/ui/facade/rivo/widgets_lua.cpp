/*
 * Publishes the widget functions of the facade to scripts: texts, images, inputs, buttons and
 * sliders. BindWidgets opens the RIVO namespace of the script module and passes its builder
 * through one function per family, each a single chain of name and function pairs. Control comes
 * here only to register; later script calls go to the bound functions, which do their own node
 * lookup and error reports. Adding a function to the facade's headers does not make it visible to
 * scripts: it needs an entry in its family as well.
 */
#include "platform/script/module.h"
#include "ui/facade/bindings.h"
#include "ui/facade/rivo/buttons.h"
#include "ui/facade/rivo/images.h"
#include "ui/facade/rivo/inputs.h"
#include "ui/facade/rivo/sliders.h"
#include "ui/facade/rivo/text.h"

namespace kavo::RIVO {
namespace {

// The parameter types come from the function pointers, so changing a signature changes what
// scripts have to pass. Default arguments are not part of a pointer's type: the `Path path = {}`
// of the headers, or the empty `set_func` of TweenNumber, is not carried over by the address.
// Several entries have equal signatures, such as SetText and SetUGUIText, so a mix-up between them
// would still compile and only show when a script runs.
void BindTextFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetText", &SetText)
        .Static("SetUGUIText", &SetUGUIText)
        .Static("SetUGUITextWithEllipsis", &SetUGUITextWithEllipsis)
        .Static("GetText", &GetText)
        .Static("GetTextFont", &GetTextFont)
        .Static("GetTextLength", &GetTextLength)
        .Static("GetClickCharacterIndex", &GetClickCharacterIndex)
        .Static("GetUnderLineString", &GetUnderLineString)
        .Static("GetUILabelProcessedText", &GetUILabelProcessedText)
        .Static("CalculateLabelHeight", &CalculateLabelHeight)
        .Static("GetUGUITextPreferredSize", &GetUGUITextPreferredSize)
        .Static("InsertColorForString", &InsertColorForString)
        .Static("SetStyle", &SetStyle)
        .Static("SetDisplayStyle", &SetDisplayStyle)
        .Static("SetTextBold", &SetTextBold)
        .Static("SetTextSpace", &SetTextSpace)
        .Static("SetTextShadow", &SetTextShadow)
        .Static("SetUILabelOutline8", &SetUILabelOutline8)
        .Static("SetUGUITextOutline8Enable", &SetUGUITextOutline8Enable)
        .Static("SetHudTextOutline8Enable", &SetHudTextOutline8Enable)
        .Static("SetUseEmoji", &SetUseEmoji)
        .Static("ResetTypeWriterEffect", &ResetTypeWriterEffect)
        .Static("FinishTypeWriterEffect", &FinishTypeWriterEffect)
        .Static("TweenLabelColor", &TweenLabelColor)
        .Static("TweenLabelEffectColor", &TweenLabelEffectColor)
        .Static("TweenNumber", &TweenNumber)
        .Static("TweenLongNumber", &TweenLongNumber)
        .Static("TweenLabel", &TweenLabel);
}

// These entries have the same form as the text family, with a script name equal to the C++ name.
// Keeping the two equal lets a maintainer search for one word and find the script calls, the entry
// and the function.
void BindImagesFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetSprite", &SetSprite)
        .Static("SetImg", &SetImg)
        .Static("SetIcon", &SetIcon)
        .Static("SetStaticIcon", &SetStaticIcon)
        .Static("SetReward", &SetReward)
        .Static("SetStrReward", &SetStrReward)
        .Static("SetUGUIImage", &SetUGUIImage)
        .Static("SetImgSize", &SetImgSize)
        .Static("SetSpriteRendererSize", &SetSpriteRendererSize)
        .Static("SetImgUIRootSize", &SetImgUIRootSize)
        .Static("SetImgLimitSize", &SetImgLimitSize)
        .Static("SetImgPixelPerfect", &SetImgPixelPerfect)
        .Static("SetRectTransformSize", &SetRectTransformSize)
        .Static("GetUIRootSize", &GetUIRootSize)
        .Static("SetUIRootSize", &SetUIRootSize)
        .Static("ResetUIRootSize", &ResetUIRootSize)
        .Static("UpdateUIRootScale", &UpdateUIRootScale)
        .Static("SetTextureTypeFilled", &SetTextureTypeFilled)
        .Static("SetTextureFillDirRadial360", &SetTextureFillDirRadial360)
        .Static("SetTextureFillDirVertical", &SetTextureFillDirVertical)
        .Static("SetTextureFillAmount", &SetTextureFillAmount)
        .Static("SetTextureInvertFill", &SetTextureInvertFill)
        .Static("ShowTextureFillAmountAnimation", &ShowTextureFillAmountAnimation)
        .Static("SetColor", &SetColor)
        .Static("SetSpriteColor", &SetSpriteColor)
        .Static("SetSpriteRendererAlpha", &SetSpriteRendererAlpha)
        .Static("SetBtnGray", &SetBtnGray)
        .Static("SetDungeonLockStatus", &SetDungeonLockStatus)
        .Static("LoadWeakLoad", &LoadWeakLoad);
}

// The callback setters among these differ in the event, not in the form of their names, so a new
// one should be checked against its string: pairing the change name with the submit function is no
// error to the compiler if their types agree.
void BindInputsFamily(script::NamespaceBuilder rivo) {
    rivo.Static("GetInputText", &GetInputText)
        .Static("SetInputText", &SetInputText)
        .Static("SetInputDefaultText", &SetInputDefaultText)
        .Static("SetInputValidateInt", &SetInputValidateInt)
        .Static("SetInputSelected", &SetInputSelected)
        .Static("SetInputCharacterLimit", &SetInputCharacterLimit)
        .Static("SetInputChangeCallback", &SetInputChangeCallback)
        .Static("SetInputSubmitCallback", &SetInputSubmitCallback)
        .Static("SetInputCancelCallback", &SetInputCancelCallback)
        .Static("SetInputTouchCallback", &SetInputTouchCallback)
        .Static("SetInputSelectCallback", &SetInputSelectCallback)
        .Static("SetInputAllTextOnFocus", &SetInputAllTextOnFocus)
        .Static("SetInputHide", &SetInputHide)
        .Static("InputActive", &InputActive)
        .Static("HideKeyboard", &HideKeyboard)
        .Static("UpdateChatInputSize", &UpdateChatInputSize);
}

// Taking an address without a cast requires that each of these functions has exactly one overload.
// Variants therefore have names of their own here, such as SetClickable and SetClickableNew, or
// SetTab and SetTabSelf.
void BindButtonsFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetClickable", &SetClickable)
        .Static("SetClickableNew", &SetClickableNew)
        .Static("SetListClickableNew", &SetListClickableNew)
        .Static("SetTransPressed", &SetTransPressed)
        .Static("FixBlockBtn", &FixBlockBtn)
        .Static("SetBoxColliderSize", &SetBoxColliderSize)
        .Static("SetBoxColliderSizeCenter", &SetBoxColliderSizeCenter)
        .Static("GetBoxColliderSize", &GetBoxColliderSize)
        .Static("GetBoxColliderSizeNonAlloc", &GetBoxColliderSizeNonAlloc)
        .Static("SetUIButtonTweenTarget", &SetUIButtonTweenTarget)
        .Static("SetUIButtonHoverPressedColor", &SetUIButtonHoverPressedColor)
        .Static("ResetAllUIButtonColor", &ResetAllUIButtonColor)
        .Static("SetDragCallback", &SetDragCallback)
        .Static("SetCheckBox", &SetCheckBox)
        .Static("SetCheckBoxGroup", &SetCheckBoxGroup)
        .Static("GetCheckBox", &GetCheckBox)
        .Static("SetTab", &SetTab)
        .Static("SetTabSelf", &SetTabSelf)
        .Static("SetBtn", &SetBtn)
        .Static("GetTabActiveName", &GetTabActiveName);
}

// SetProgressBar and SetProgressBarUGUI take the same parameters but look for different
// components, `widgets::Slider` and `canvas::Slider`. Scripts have to choose the name that fits
// the node, since neither function falls back to the other kind. SetOnAllChange is the one entry
// that takes no node: it replaces the listener for all toolkit sliders, so two scripts that both
// set it do not both hear.
void BindSlidersFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetProgressBar", &SetProgressBar)
        .Static("GetProgressBar", &GetProgressBar)
        .Static("SetProgressBarCallback", &SetProgressBarCallback)
        .Static("SetProgressBarSubmitCallback", &SetProgressBarSubmitCallback)
        .Static("SetProgressBarStep", &SetProgressBarStep)
        .Static("SetProgressBarValueRange", &SetProgressBarValueRange)
        .Static("TweenProgressBar", &TweenProgressBar)
        .Static("SetOnAllChange", &SetOnAllChange)
        .Static("SetProgressBarUGUI", &SetProgressBarUGUI)
        .Static("GetProgressBarUGUI", &GetProgressBarUGUI);
}

}  // namespace

// The families do not depend on each other, so their order is free as long as no name occurs in
// two of them. BindViews adds to the same namespace name, so its names count too. A family
// function that is not called here compiles, but its entries stay unknown to scripts.
void BindWidgets(script::Module& lua) {
    const script::NamespaceBuilder rivo = lua.Namespace("RIVO");
    BindTextFamily(rivo);
    BindImagesFamily(rivo);
    BindInputsFamily(rivo);
    BindButtonsFamily(rivo);
    BindSlidersFamily(rivo);
}

}  // namespace kavo::RIVO
