/*
 * Helpers that fill and arrange the nodes of an item by child name: they look up a child, often
 * show it, then set its text, picture, gray look, order or place. A missing node or component
 * mostly ends a call quietly, with null or a default as the result. GetChild is the base of many
 * lookups, and ShownText adds the showing for the text setters. Lists are built with CreateItem,
 * hidden with ClearList or removed with DestoryList, and laid out with SetItemAlign, which finds
 * the children by their names.
 */
#include "fight/ui/components/ui_item.h"

#include <array>
#include <utility>

#include "base/utf16.h"
#include "fight/core/debuger.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_gray.h"
#include "fight/ui/frame/ui_base.h"
#include "fight/ui/rich_text/ui_rich_text.h"
#include "fight/view/override_function.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/res_infos_resource.h"
#include "fight/view/stage/ui_mat_animation.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/render/texture.h"

namespace kavo::KavoGame {
namespace {

constexpr int32_t kMaxStars = 7;

/// Holds the one fight resource whose picture a raw image was last given, and gives it back when the image is given
/// another or its node goes, so that showing a picture again and again takes no more than one reference.
class RawImagePicture final : public engine::Component {
public:
    // The caller has already taken the new reference. When the same resource is given again,
    // releasing the old reference brings the two back to one.
    void Hold(KavoGame::ResourcePtr res) { Release(std::exchange(m_res, std::move(res))); }
    void OnDestroy() override { Release(std::exchange(m_res, nullptr)); }

private:
    static void Release(const KavoGame::ResourcePtr& res) {
        if (ResourceFactory* factory = ResourceFactory::Instance(); factory && res)
            factory->UnLoadResource(res);
    }

    KavoGame::ResourcePtr m_res;
};

/// Shows the child and gives its text component of type T, when both are there.
template <class T>
Ref<T> ShownText(const Ref<Node>& item, std::string_view title) {
    const Ref<Node> child = UIItem::GetChild(item, title);
    if (!child)
        return nullptr;
    // The child is shown before its component is looked for, so it appears even when it has no T.
    OverrideFunction::SetActiveNew(child, true);
    return child->GetComponent<T>();
}

/// The id only decides visibility.
void ShowById(const Ref<Node>& node, int32_t iconId) {
    OverrideFunction::SetActiveNew(node, iconId != 0);
}

}  // namespace

Ref<Node> UIItem::GetChild(const Ref<Node>& parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

Ref<Node> UIItem::GetChildObj(const Ref<Node>& parent, std::string_view childPath) {
    if (!parent) {
        console::LogWarning("GetChildObj parent is null !");
        return nullptr;
    }
    return parent->Find(childPath);
}

std::optional<std::string> UIItem::GetText(const Ref<Node>& item, std::string_view textTitle) {
    const Ref<canvas::Text> text = GetChildComp<canvas::Text>(item, textTitle);
    return text ? std::optional(text->GetText()) : std::nullopt;
}

bool UIItem::GetChoice(const Ref<Node>& item) {
    const Ref<canvas::Toggle> toggle = item ? item->GetComponent<canvas::Toggle>() : nullptr;
    return toggle && toggle->IsOn();
}

int32_t UIItem::GetIndex(const Ref<Node>& uiObject) {
    if (!uiObject)
        return 0;
    // Get adds a listener to a node without one, so this read can change the node. Text that is no
    // number gives 0, the same as a true index 0.
    return TryParseInt(UIEventListener::Get(uiObject)->parameter.ToString()).value_or(0);
}

Ref<UIBase> UIItem::GetParentUI(const Ref<Node>& item) {
    return GetParentComp<UIBase>(item);
}

std::string UIItem::GetHierarchyPath(const Ref<Node>& item, int32_t depth) {
    if (!item)
        return "../";
    std::string path = item->Name();
    // The depth counts parents, not the node itself: for d in a/b/c/d, 2 gives b/c/d, while 0 or
    // less climbs to the root.
    int32_t remaining = depth < 1 ? INT32_MAX : depth;
    for (Ref<Node> node = item->Parent(); node && remaining > 0; node = node->Parent(), --remaining)
        path = node->Name() + "/" + path;
    return path;
}

Ref<Node> UIItem::SetText(const Ref<Node>& item, std::string_view textTitle, std::string val) {
    const Ref<canvas::Text> text = ShownText<canvas::Text>(item, textTitle);
    if (!text)
        return nullptr;
    text->SetText(std::move(val));
    return text->GetNode();
}

Ref<Node> UIItem::SetText(const Ref<Node>& item, std::string val) {
    if (!item)
        return nullptr;
    OverrideFunction::SetActiveNew(item, true);
    const Ref<canvas::Text> text = item->GetComponent<canvas::Text>();
    if (!text)
        return nullptr;
    text->SetText(std::move(val));
    return item;
}

void UIItem::SetText(const Ref<canvas::Text>& text, std::string val) {
    if (text)
        text->SetText(std::move(val));
}

Ref<Node> UIItem::SetRichText(const Ref<Node>& item, std::string_view textTitle, std::string val) {
    const Ref<UIRichText> text = ShownText<UIRichText>(item, textTitle);
    if (!text)
        return nullptr;
    text->SetText(std::move(val));
    return text->GetNode();
}

Ref<canvas::InputField> UIItem::SetInput(const Ref<Node>& item, std::string_view textTitle, std::string val) {
    const Ref<canvas::InputField> input = ShownText<canvas::InputField>(item, textTitle);
    if (input)
        input->SetText(std::move(val));
    return input;
}

void UIItem::SetTxtLength(const Ref<Node>& item, std::string_view title, std::string txt, float width_margin) {
    const Ref<canvas::Text> text = ShownText<canvas::Text>(item, title);
    if (!text)
        return;
    text->SetText(std::move(txt));
    const Ref<Node> bg = GetChild(item, "bg");
    if (!bg)
        return;
    const Ref<canvas::RectTransform> rect = bg->GetOrAddComponent<canvas::RectTransform>();
    // Measured after SetText, since the width follows the new text: a text 120 wide with a margin
    // of 20 makes the background 140 wide and leaves its height alone. The background is looked up
    // under the item, not under the text.
    rect->SetSize({text->PreferredWidth() + width_margin, rect->Size().y});
}

void UIItem::SetTxtColor(const Ref<Node>& item, std::string_view title, std::string txt, Color color) {
    if (const Ref<canvas::Text> text = ShownText<canvas::Text>(item, title)) {
        text->SetText(std::move(txt));
        text->SetColor(color);
    }
}

// Here `txt` names the child, and the text itself stays as it is.
void UIItem::SetTxtColor(const Ref<Node>& item, std::string_view txt, Color color) {
    if (const Ref<canvas::Text> text = ShownText<canvas::Text>(item, txt))
        text->SetColor(color);
}

void UIItem::SetStarLevel(const Ref<Node>& item, std::string_view textTitle, int32_t level) {
    if (const Ref<canvas::Text> text = GetChildComp<canvas::Text>(item, textTitle))
        text->SetText(std::to_string(level));
}

std::string UIItem::InterceptString(std::string_view str, int32_t num) {
    const std::u16string units = ToUtf16(str);
    // The length counts UTF-16 units, so a character outside the basic plane counts as two. For
    // abcdef, 3 gives abc..., while 6 or more, or a negative number, gives the whole text without
    // dots.
    if (num < 0 || static_cast<size_t>(num) >= units.size())
        return std::string(str);
    return FromUtf16(std::u16string_view(units).substr(0, static_cast<size_t>(num))) + "...";
}

Ref<Node> UIItem::SetImage(const Ref<Node>& item, std::string_view iconTitle, int32_t iconId) {
    const Ref<Node> child = GetChild(item, iconTitle);
    ShowById(child, iconId);
    return child;
}

Ref<Node> UIItem::SetImage(const Ref<Node>& item, int32_t iconId) {
    if (item && item->GetComponent<canvas::Image>())
        ShowById(item, iconId);
    return item;
}

void UIItem::SetImage(const Ref<canvas::Image>& image, int32_t iconId) {
    if (image)
        ShowById(image->GetNode(), iconId);
}

Ref<Node> UIItem::SetImage(const Ref<Node>& item, std::string_view iconTitle, std::string_view iconName) {
    const Ref<Node> child = GetChild(item, iconTitle);
    // A name that is no number leaves the child as it is; 0 hides it and any other number shows
    // it.
    if (const std::optional<int32_t> id = TryParseInt(iconName))
        ShowById(child, *id);
    return child;
}

void UIItem::SetImage(const Ref<canvas::Image>& image, std::string_view iconName) {
    if (const std::optional<int32_t> id = TryParseInt(iconName))
        SetImage(image, *id);
}

// A `cur` of 3 and a `max` of 12 set the fill to 0.25; nothing here limits the fraction to 1.
Ref<Node> UIItem::SetCD(const Ref<Node>& item, std::string_view cdTitle, float cur, float max) {
    const Ref<canvas::Image> image = GetChildComp<canvas::Image>(item, cdTitle);
    if (!image)
        return nullptr;
    // A maximum of 0 gives the fraction 0.
    image->SetFillAmount(max == 0 ? 0 : cur / max);
    return image->GetNode();
}

void UIItem::SetUIMatAnimation(const Ref<Node>& item, int32_t resId, bool enable) {
    const Ref<UIMatAnimation> animation = UIMatAnimation::Get(item);
    if (!animation)
        return;
    // Without a resource entry the earlier texture stays, but the animation is still switched on
    // or off below.
    if (const ResInfoPtr entry = ResInfosResource::GetResInfo(resId))
        animation->SetAnimTexture(entry->strName);
    animation->EnableAnim(enable);
}

void UIItem::SetSliderValue(const Ref<Node>& parent, std::string_view name, float slider_value) {
    if (const Ref<canvas::Image> image = GetChildComp<canvas::Image>(parent, name))
        image->SetFillAmount(slider_value);
}

void UIItem::SetRawImage(const Ref<Node>& item, std::string_view imageTitle, int32_t resId, const Ref<UIBase>& refUI) {
    SetRawImage(GetChild(item, imageTitle), resId, refUI);
}

void UIItem::SetRawImage(const Ref<Node>& item, int32_t resId, const Ref<UIBase>& /*refUI*/) {
    const Ref<canvas::RawImage> raw = item ? item->GetComponent<canvas::RawImage>() : nullptr;
    if (!raw) {
        console::LogError("rawImage is null : " + (item ? item->Path() : std::string("null")));
        return;
    }
    // -1 only hides the picture. The held reference stays with the node until another resource
    // replaces it or the node goes.
    if (resId == -1) {
        raw->SetEnabled(false);
        return;
    }
    ResourceFactory* factory = ResourceFactory::Instance();
    if (!factory)
        return;
    // Loading comes before Hold releases the earlier resource, so asking again for the picture
    // already shown does not let go of its last reference in between.
    KavoGame::ResourcePtr held = factory->LoadResource(resId, [raw](const KavoGame::ResourcePtr& res) {
        if (!raw || !res)
            return;
        if (const Ref<engine::Texture> texture = res->GetAsset<engine::Texture>()) {
            raw->SetTexture(texture);
            raw->SetEnabled(true);
        }
    });
    // An id without a resource leaves the picture shown, and the reference held for it.
    if (held)
        item->GetOrAddComponent<RawImagePicture>()->Hold(std::move(held));
}

void UIItem::SetImageEffect(const Ref<Node>& obj, eImageEffect effect) {
    const Ref<canvas::Image> image = obj ? obj->GetComponent<canvas::Image>() : nullptr;
    if (!image)
        return;
    image->SetColor(effect == eImageEffect::halfAlpha ? Color(0.75f, 0.75f, 0.75f, 0.75f) : kWhite);
}

void UIItem::SetGray(const Ref<Node>& obj, bool isGray, bool isActive) {
    if (!obj)
        return;
    const Ref<UIGray> gray = UIGray::Get(obj);
    // `isActive` decides about touches alone: a gray node still takes them when it is true, and a
    // node in its normal look lets them through when it is false.
    if (isActive)
        gray->SetGrayButActive(isGray);
    else
        gray->SetGray(isGray, false);
}

void UIItem::SetItemIsGray(bool bTrue, const Ref<Node>& obj) {
    if (!obj)
        return;
    obj->GetOrAddComponent<UIGray>();
    OverrideFunction::SetActiveNew(obj, bTrue);
}

void UIItem::SetItemIsGray(const Ref<Node>& item, std::string_view name, bool isGray) {
    SetItemIsGray(isGray, GetChild(item, name));
}

void UIItem::SetOrder(const Ref<Node>& item, int32_t order) {
    if (!item)
        return;
    const Ref<canvas::Canvas> canvas = item->GetOrAddComponent<canvas::Canvas>();
    // A nested canvas needs its own raycaster, or its graphics would no longer be hit by the
    // pointer.
    item->GetOrAddComponent<canvas::GraphicRaycaster>();
    canvas->m_override_sorting = true;
    canvas->m_sorting_order = order;
}

void UIItem::SetActiveNew(const Ref<Node>& parent, std::string_view name, bool active) {
    OverrideFunction::SetActiveNew(GetChild(parent, name), active);
}

void UIItem::SetStarNum(const Ref<Node>& parent, int32_t num) {
    const Ref<Node> stars = GetChild(parent, "star");
    if (!stars)
        return;
    // The children are named 0 to 6. With a `num` of 3, those named 0, 1 and 2 show and 3 to 6 are
    // hidden; 7 or more shows the whole row.
    for (int32_t i = 0; i < kMaxStars; ++i)
        OverrideFunction::SetActiveNew(stars->Find(std::to_string(i)), i < num);
}

void UIItem::SetItemMask(const Ref<Node>& parent, const std::optional<std::string>& txt) {
    const Ref<Node> mask = GetChild(parent, "fg_mask");
    // Only nullopt hides the mask; an empty string shows it with a blank text.
    if (!txt) {
        OverrideFunction::SetActiveNew(mask, false);
        return;
    }
    OverrideFunction::SetActiveNew(mask, true);
    SetText(mask, "txt", *txt);
}

void UIItem::SetChoice(const Ref<Node>& item, bool isChoice) {
    if (const Ref<canvas::Toggle> toggle = item ? item->GetComponent<canvas::Toggle>() : nullptr)
        toggle->SetIsOn(isChoice);
}

void UIItem::SetItemChoice(const Ref<Node>& parent) {
    // The earlier mark goes off before the new one is looked up, so the choice moves from item to
    // item; a parent without a child named choice leaves nothing remembered.
    OverrideFunction::SetActiveNew(m_choice, false);
    m_choice = GetChild(parent, "choice");
    OverrideFunction::SetActiveNew(m_choice, true);
}

void UIItem::SetItemChoice(const Ref<Node>& parent, bool bShow) {
    OverrideFunction::SetActiveNew(m_choice, bShow);
    m_choice = GetChild(parent, "choice");
    OverrideFunction::SetActiveNew(m_choice, bShow);
}

void UIItem::SetSiblingIndex(const Ref<Node>& parent, std::string_view name, int32_t index) {
    if (const Ref<Node> child = GetChild(parent, name))
        child->SetSiblingIndex(index);
}

Ref<Node> UIItem::CreateItem(const Ref<Node>& parent, const Ref<Node>& itemCopy, const std::string& name) {
    // An item is reused by name, so filling a list again makes no second copy.
    Ref<Node> item = GetChild(parent, name);
    if (!item) {
        if (!parent || !itemCopy)
            return nullptr;
        item = engine::Instantiate(itemCopy);
        item->SetName(name);
        item->SetParent(parent, Keep::World);
    }
    // Needed in both cases: a reused item may have been hidden, and keeping the world transform in
    // SetParent can alter the local scale of a new one. The position is left to the caller.
    item->SetActive(true);
    item->SetLocalScale(Vector3(1));
    return item;
}

Ref<Node> UIItem::GetOrInstantChild(const Ref<Node>& parent, std::string_view childPath, const Ref<Node>& sampleObj) {
    if (!parent)
        return nullptr;
    // A child that exists is returned as it stands, hidden or not; only a new copy is shown and
    // has its rotation and scale reset.
    if (const Ref<Node> child = parent->Find(childPath))
        return child;
    // A path of several names finds no copy named after it, so an earlier copy is looked for by its whole name.
    for (const Ref<Node>& child : parent->Children())
        if (child->Name() == childPath)
            return child;
    if (!sampleObj)
        return nullptr;
    const Ref<Node> copy = engine::Instantiate(sampleObj);
    copy->SetName(std::string(childPath));
    copy->SetParent(parent, Keep::World);
    copy->SetLocalRotation(Quaternion(1, 0, 0, 0));
    copy->SetLocalScale(Vector3(1));
    OverrideFunction::SetActiveNew(copy, true);
    return copy;
}

void UIItem::ClearList(const Ref<Node>& parent) {
    if (!parent)
        return;
    // Hidden children stay under the parent, where CreateItem can find them by name and show them
    // again.
    for (const Ref<Node>& child : parent->Children())
        OverrideFunction::SetActiveNew(child, false);
}

void UIItem::DestoryList(const Ref<Node>& parent) {
    if (!parent)
        return;
    for (const Ref<Node>& child : parent->Children())
        engine::Destroy(child);
}

void UIItem::SetItemAlign(eItemAlignType type, const Ref<Node>& itemParent) {
    if (!itemParent)
        return;
    const bool row = type == eItemAlignType::Left || type == eItemAlignType::Center;
    float half = 0;
    int32_t placed = 0;
    const int32_t count = itemParent->ChildCount();
    for (int32_t i = 0; i < count; ++i) {
        // Places go by name, not by sibling order. A child that is missing or scaled to 0 is
        // passed over without a gap, since only the placed ones are counted.
        const Ref<Node> child = itemParent->Find(std::to_string(i));
        if (!child || child->LocalScale() == Vector3(0))
            continue;
        const Vector2 size = child->GetOrAddComponent<canvas::RectTransform>()->Size();
        const float extent = row ? size.x : size.y;
        const Vector3 at = child->LocalPosition();
        // Each place is the child's own extent times the number placed before it, which lines up
        // when the children are equally large: three of 100 stand at 0, 100 and 200 in a row, or
        // at 0, -100 and -200 in a column.
        child->SetLocalPosition(row ? Vector3(extent * placed, 0, 0) : Vector3(at.x, -extent * placed, 0));
        ++placed;
        half = extent * 0.5f * static_cast<float>(placed - 1);
    }
    const Vector3 at = itemParent->LocalPosition();
    // Shifts the parent by half the distance from the first child to the last: for three of 100
    // that is 100 * 0.5 * 2 = 100, so a centred row moves to x = -100 and its middle item comes to
    // 0. A type that is not centred leaves the parent where it is.
    if (type == eItemAlignType::Center)
        itemParent->SetLocalPosition({-half, at.y, 0});
    else if (type == eItemAlignType::VCenter)
        itemParent->SetLocalPosition({at.x, half, 0});
}

}  // namespace kavo::KavoGame
