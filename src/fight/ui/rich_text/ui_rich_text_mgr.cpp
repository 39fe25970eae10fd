/*
 * Supplies the rich text with emoji: first a size for the layout, then a node that shows the
 * picture, which comes back when the text is done with it. Returned nodes are parked under the
 * pool node, in one list per emoji, stamped with the unscaled time after which they may go. A new
 * request for that emoji takes from the same list, and a periodic sweep destroys what has expired.
 * The lists, the pool and the known sizes are shared through s_state.
 */
#include "fight/ui/rich_text/ui_rich_text_mgr.h"

#include <cmath>
#include <vector>

#include "base/arithmetic.h"
#include "base/immortal.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "base/text.h"
#include "fight/core/debuger.h"
#include "fight/ui/components/ui_item.h"
#include "fight/view/override_function.h"
#include "fight/view/resources/res_infos_resource.h"
#include "platform/canvas/image.h"
#include "platform/engine/clock.h"

namespace kavo::KavoGame {
namespace {

struct MgrState {
    bool m_isRuntime = false;
    Ref<Node> m_richtextPoolTrans;
    float m_nextCheckCacheTime = 0;
    /// Idle nodes by emoji, the one handed in last at the end.
    OrderedMap<int32_t, std::vector<Ref<UIRichTextRes>>> m_richTextResCacheMap;
    /// Kept for the process: the resource table does not change while it runs.
    OrderedMap<int32_t, Vector2> m_emojiSizePool;
};

Immortal<MgrState> s_state;

constexpr Vector2 kDefaultSize(UIRichTextMgr::RICH_TEXT_EMOJI_WIDTH, UIRichTextMgr::RICH_TEXT_EMOJI_HEIGHT);

/// A side that does not read is 0.
float ReadSide(std::string_view text) {
    // Infinity and NaN count as unread, so they cannot reach the layout as a size.
    const std::optional<float> value = TryParseFloat(text);
    return value && std::isfinite(*value) ? *value : 0;
}

/// From a name that ends in "_", the width, "x" and the height; 0 by 0 without one.
Vector2 SizeInName(std::string_view name) {
    // The last underscore counts: "icon_12_64x32" gives 64 by 32, while "icon_12" leaves one piece
    // after the split and gives 0 by 0.
    const size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0)
        return Vector2(0);
    const std::vector<std::string> pieces = Split(name.substr(underscore + 1), 'x');
    if (pieces.size() != 2)
        return Vector2(0);
    return {ReadSide(pieces[0]), ReadSide(pieces[1])};
}

// Takes from the end, where the node with the latest expiry waits, and leaves the older ones to
// run out. References that test null are dropped on the way.
Ref<UIRichTextRes> TakeCached(int32_t emojiId) {
    std::vector<Ref<UIRichTextRes>>* cached = s_state->m_richTextResCacheMap.Find(emojiId);
    while (cached && !cached->empty()) {
        const Ref<UIRichTextRes> res = cached->back();
        cached->pop_back();
        if (res)
            return res;
    }
    return {};
}

Ref<UIRichTextRes> MakeImageNode(int32_t emojiId) {
    const Ref<Node> node = Node::Create("rtf_img_" + std::to_string(emojiId));
    node->AddComponent<canvas::RectTransform>();
    // An emoji never takes a click from the text's links.
    node->AddComponent<canvas::RawImage>()->m_raycast_target = false;
    return node->AddComponent<UIRichTextRes>();
}

}  // namespace

void UIRichTextRes::SetReadyToDestroy(float cacheTime) {
    m_destroyTime = engine::Time::UnscaledTime() + cacheTime;
}

// A node in use holds the largest float, which the current time does not pass.
bool UIRichTextRes::NeedDestroy() const {
    return m_destroyTime < engine::Time::UnscaledTime();
}

void UIRichTextMgr::Init() {
    const Ref<Node> pool = Node::Create(std::string(RICH_TEXT_RES_POOL_NODE));
    OverrideFunction::SetActiveNew(pool, false);
    s_state->m_richtextPoolTrans = pool;
    s_state->m_isRuntime = true;
}

void UIRichTextMgr::Update() {
    const float now = engine::Time::UnscaledTime();
    // A sweep at 100 s moves the mark to 110 s. A node handed in at 101 s expires at 111 s, so the
    // sweep just after 110 s can miss it and it then waits for the next, after 120 s.
    if (now <= s_state->m_nextCheckCacheTime)
        return;
    CheckAllCacheImgsToDestroy();
    s_state->m_nextCheckCacheTime = now + RICH_TEXT_RES_ITEM_CACHE_TIME;
}

void UIRichTextMgr::Destroy() {
    s_state->m_richtextPoolTrans = {};
    s_state->m_richTextResCacheMap = {};
    s_state->m_isRuntime = false;
}

void UIRichTextMgr::FetchRichImgResDetail(UIRichText::AssetData& rawData) {
    Vector2 size;
    if (const Vector2* known = s_state->m_emojiSizePool.Find(rawData.emojiId)) {
        size = *known;
    } else {
        const ResInfoPtr info = ResInfosResource::GetResInfo(GetEmojiResId(rawData.emojiId));
        if (!info) {
            // This default is not remembered, so the table is asked again the next time. A size
            // settled below is kept.
            rawData.width = RICH_TEXT_EMOJI_WIDTH;
            rawData.height = RICH_TEXT_EMOJI_HEIGHT;
            return;
        }
        size = SizeInName(info->strName);
        // One side below 1 discards both: "icon_64x0" becomes 48 by 48, not 64 by 48.
        if (size.x < 1 || size.y < 1)
            size = kDefaultSize;
        s_state->m_emojiSizePool.Set(rawData.emojiId, size);
    }
    rawData.width = std::trunc(size.x);
    rawData.height = std::trunc(size.y);
}

Ref<UIRichTextRes> UIRichTextMgr::CreateRichImgTrans(const UIRichText::AssetData& rawData, const Ref<Node>& parent,
                                                     float lineDataZ) {
    Ref<UIRichTextRes> res = TakeCached(rawData.emojiId);
    if (!res)
        res = MakeImageNode(rawData.emojiId);
    // Overwrites the expiry stamped when the node was cached. The id below matters as much, since
    // it picks the list the node returns to.
    res->SetInUse();
    res->m_id = rawData.emojiId;

    const Ref<Node> node = res->GetNode();
    // A reused node was set up for another text, so its pivot, anchors, scale, position and size
    // are all written again. With the pivot in the middle, the position is the emoji's centre.
    node->SetParent(parent, engine::Keep::Local);
    const Ref<canvas::RectTransform> rect = node->GetOrAddComponent<canvas::RectTransform>();
    rect->SetPivot(Vector2(0.5f));
    rect->SetAnchors({0, 1}, {0, 1});
    node->SetLocalScale(Vector3(1));
    node->SetLocalPosition({rawData.x, rawData.y, lineDataZ});
    rect->SetSize({rawData.width, rawData.height});

    // Before Init and after Destroy no picture is requested, and a reused node loses its old
    // texture but keeps its place and size.
    if (s_state->m_isRuntime) {
        UIItem::SetRawImage(node, GetEmojiResId(rawData.emojiId), nullptr);
    } else if (const Ref<canvas::RawImage> raw = node->GetComponent<canvas::RawImage>()) {
        raw->SetTexture({});
    }
    return res;
}

void UIRichTextMgr::DestroyRichImgTrans(const Ref<UIRichTextRes>& richRes) {
    if (!richRes)
        return;
    // A node is to be handed in once per use: the list is not checked for duplicates, and a second
    // entry would offer the same node twice.
    s_state->m_richTextResCacheMap[richRes->m_id].push_back(richRes);
    richRes->SetReadyToDestroy(RICH_TEXT_RES_ITEM_CACHE_TIME);
    // The pool has scale zero, so what waits in it shows nothing.
    richRes->GetNode()->SetParent(s_state->m_richtextPoolTrans, engine::Keep::Local);
}

void UIRichTextMgr::CheckAllCacheImgsToDestroy() {
    const float now = engine::Time::UnscaledTime();
    for (auto& [id, cached] : s_state->m_richTextResCacheMap)
        std::erase_if(cached, [now](const Ref<UIRichTextRes>& res) {
            if (!res)
                return true;
            // A node whose time is exactly now stays until a later sweep.
            if (now <= res->m_destroyTime)
                return false;
            // Gone at once, so that no text can take it again in this frame.
            engine::DestroyNow(res->GetNode());
            return true;
        });
}

void UIRichTextMgr::ClearAllRichTextImgs(const Ref<UIRichText>& richText) {
    if (!richText)
        return;
    const Ref<Node> own = richText->GetNode();
    for (const Ref<UIRichTextRes> res : own->GetComponentsInChildren<UIRichTextRes>(engine::Search::WithInactive))
        if (res && res->GetNode() != own)
            engine::DestroyNow(res->GetNode());
}

int32_t UIRichTextMgr::GetEmojiResId(int32_t emojiId) {
    // Emoji 5 is resource 7005. For an id close to the int32 limit the sum wraps instead of
    // overflowing.
    return WrappingAdd(emojiId, RICH_TEXT_ICON_ID_START);
}

}  // namespace kavo::KavoGame
