#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/console.h"
#include "base/parse.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/engine/node.h"

namespace kavo {
class UIBase;
}

namespace kavo::KavoGame {

enum class eImageEffect : int32_t { normal = 0, halfAlpha = 1 };

/// Small operations on the nodes of the fight's panels. A missing node or child is never an error: lookups give
/// null and setters do nothing. To show or hide is by scale, so the node keeps its state; the active flag is left.
class UIItem {
public:
    enum class eItemAlignType : int32_t { Left = 0, Center = 1, Top = 2, VCenter = 3 };

    UIItem() = delete;

    static Ref<Node> GetChild(const Ref<Node>& parent, std::string_view name);
    static Ref<Node> GetBtn(const Ref<Node>& item, std::string_view btnTitle) { return GetChild(item, btnTitle); }
    static Ref<Node> GetBtn(const Ref<Node>& item, int32_t index) { return GetChild(item, std::to_string(index)); }
    static Ref<Node> GetList(const Ref<Node>& item, std::string_view listTitle) { return GetChild(item, listTitle); }
    static Ref<Node> GetChildObj(const Ref<Node>& parent, std::string_view childPath);
    static Ref<Node> GetItem(const Ref<Node>& parent, int32_t index) { return GetChild(parent, std::to_string(index)); }
    static std::optional<std::string> GetText(const Ref<Node>& item, std::string_view textTitle);
    static bool GetChoice(const Ref<Node>& item);
    /// The listener's `parameter` as a decimal number; 0 when it is none. The listener is added when missing.
    static int32_t GetIndex(const Ref<Node>& uiObject);
    static bool IsInt(std::string_view inString) { return TryParseInt(inString).has_value(); }
    static Ref<UIBase> GetParentUI(const Ref<Node>& item);
    /// Up to `depth` ancestors' names in front of the node's; all of them for a depth below 1.
    static std::string GetHierarchyPath(const Ref<Node>& item, int32_t depth);

    template <class T>
    static Ref<T> GetComponent(const Ref<Node>& trans) {
        if (!trans) {
            console::LogWarning("GetComponent trans is null !");
            return nullptr;
        }
        return trans->GetComponent<T>();
    }
    template <class T>
    static Ref<T> GetComponent(const Ref<Node>& trans, std::string_view childPath) {
        return GetComponent<T>(trans ? trans->Find(childPath) : nullptr);
    }
    template <class T>
    static Ref<T> GetChildComp(const Ref<Node>& parent, std::string_view childPath) {
        if (!parent) {
            console::LogWarning("GetChildComp parent is null !");
            return nullptr;
        }
        const Ref<Node> child = parent->Find(childPath);
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static Ref<T> GetOrCreateComp(const Ref<Node>& trans) {
        if (!trans) {
            console::LogWarning("GetOrCreate trans is null !");
            return nullptr;
        }
        return trans->GetOrAddComponent<T>();
    }
    template <class T>
    static Ref<T> GetOrCreateComp(const Ref<Node>& trans, std::string_view childPath) {
        return GetOrCreateComp<T>(trans ? trans->Find(childPath) : nullptr);
    }
    template <class T>
    static Ref<T> GetParentComp(const Ref<Node>& trans) {
        for (Ref<Node> node = trans ? trans->Parent() : nullptr; node; node = node->Parent())
            if (const Ref<T> found = node->GetComponent<T>())
                return found;
        return nullptr;
    }

    /// Shows the child and sets its text; the text's node, or null when the child or its text is missing.
    static Ref<Node> SetText(const Ref<Node>& item, std::string_view textTitle, std::string val);
    static Ref<Node> SetText(const Ref<Node>& item, std::string val);
    static void SetText(const Ref<canvas::Text>& text, std::string val);
    static Ref<Node> SetRichText(const Ref<Node>& item, std::string_view textTitle, std::string val);
    static Ref<canvas::InputField> SetInput(const Ref<Node>& item, std::string_view textTitle, std::string val);
    /// Sets the text, then sizes the node's child "bg" to the text's width and the margin.
    static void SetTxtLength(const Ref<Node>& item, std::string_view title, std::string txt, float width_margin);
    static void SetTxtColor(const Ref<Node>& item, std::string_view title, std::string txt, Color color);
    static void SetTxtColor(const Ref<Node>& item, std::string_view txt, Color color);
    static void SetStarLevel(const Ref<Node>& item, std::string_view textTitle, int32_t level);
    /// The first `num` UTF-16 units and "..." when the text is longer.
    static std::string InterceptString(std::string_view str, int32_t num);

    /// The id only decides whether the child shows: 0 hides it.
    static Ref<Node> SetImage(const Ref<Node>& item, std::string_view iconTitle, int32_t iconId);
    static Ref<Node> SetImage(const Ref<Node>& item, int32_t iconId);
    static void SetImage(const Ref<canvas::Image>& image, int32_t iconId);
    /// A name that is no number leaves the child as it is.
    static Ref<Node> SetImage(const Ref<Node>& item, std::string_view iconTitle, std::string_view iconName);
    static void SetImage(const Ref<canvas::Image>& image, std::string_view iconName);
    static Ref<Node> SetCD(const Ref<Node>& item, std::string_view cdTitle, float cur, float max);
    static void SetSliderValue(const Ref<Node>& parent, std::string_view name, float slider_value);
    static void SetRawImage(const Ref<Node>& item, std::string_view imageTitle, int32_t resId,
                            const Ref<UIBase>& refUI);
    /// Id -1 switches the raw image off; another id shows the texture of that fight resource once it has arrived. The
    /// node holds one reference on the resource it was given last, until it is given another or goes.
    static void SetRawImage(const Ref<Node>& item, int32_t resId, const Ref<UIBase>& refUI);
    /// Puts the sprite sheet of fight resource `resId` on the item's raw image, when the resource table has it, and
    /// switches it on or off.
    static void SetUIMatAnimation(const Ref<Node>& item, int32_t resId, bool enable);
    static void SetImageEffect(const Ref<Node>& obj, eImageEffect effect);
    /// Not active, the node takes no touches, grayed or not.
    static void SetGray(const Ref<Node>& obj, bool isGray, bool isActive);
    /// Only shows or hides; the gray look is not applied.
    static void SetItemIsGray(bool bTrue, const Ref<Node>& obj);
    static void SetItemIsGray(const Ref<Node>& item, std::string_view name, bool isGray);
    /// Gives the node a canvas of its own, sorted by itself at that order.
    static void SetOrder(const Ref<Node>& item, int32_t order);

    static void SetActiveNew(const Ref<Node>& parent, std::string_view name, bool active);
    static void SetMark(const Ref<Node>& item, std::string_view markTitle, bool isShow) {
        SetActiveNew(item, markTitle, isShow);
    }
    static void SetItemUnlocking(const Ref<Node>& parent, bool isShow) { SetActiveNew(parent, "unlocking", isShow); }
    static void SetItemUnlocked(const Ref<Node>& parent, bool isShow) { SetActiveNew(parent, "unlocked", isShow); }
    static void SetItemLock(const Ref<Node>& parent, bool isShow) { SetActiveNew(parent, "lock", isShow); }
    static void SetRedPoint(const Ref<Node>& parent, bool isRed) { SetActiveNew(parent, "red", isRed); }
    /// Seven stars at most, under "star".
    static void SetStarNum(const Ref<Node>& parent, int32_t num);
    /// "fg_mask" shows with its text, and hides without one.
    static void SetItemMask(const Ref<Node>& parent, const std::optional<std::string>& txt);
    static void SetChoice(const Ref<Node>& item, bool isChoice);
    /// Moves the choice mark from the node that had it to this parent's child "choice".
    static void SetItemChoice(const Ref<Node>& parent);
    static void SetItemChoice(const Ref<Node>& parent, bool bShow);
    static void SetSiblingIndex(const Ref<Node>& parent, std::string_view name, int32_t index);
    static void ShowArrow(const Ref<Node>& /*parent*/, bool /*show*/) {}

    /// The child of that name, else a copy of the template under the parent by that name; shown either way.
    static Ref<Node> CreateItem(const Ref<Node>& parent, const Ref<Node>& itemCopy, int32_t index) {
        return CreateItem(parent, itemCopy, std::to_string(index));
    }
    static Ref<Node> CreateItem(const Ref<Node>& parent, const Ref<Node>& itemCopy, const std::string& name);
    /// The child at that path, else a copy of the sample named by the path, so that the next call finds it.
    static Ref<Node> GetOrInstantChild(const Ref<Node>& parent, std::string_view childPath, const Ref<Node>& sampleObj);
    static void InitList(const Ref<Node>& parent) { ClearList(parent); }
    static void ClearList(const Ref<Node>& parent);
    static void DestoryList(const Ref<Node>& parent);
    /// Lays out the shown children "0", "1", ... in a row or a column, each by its own size.
    static void SetItemAlign(eItemAlignType type, const Ref<Node>& itemParent);

    /// The last node marked by `SetItemChoice`.
    static inline Ref<Node> m_choice;
};

}  // namespace kavo::KavoGame
