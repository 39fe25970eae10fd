#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "fight/ui/rich_text/ui_rich_text.h"
#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// Marks an emoji node of the rich text: which emoji it shows and, while it waits in the cache, when it may go.
class UIRichTextRes final : public engine::Component {
public:
    static constexpr float kInUse = std::numeric_limits<float>::max();

    void SetInUse() { m_destroyTime = kInUse; }
    /// In unscaled seconds from now.
    void SetReadyToDestroy(float cacheTime);
    bool NeedDestroy() const;

    /// Unscaled time.
    float m_destroyTime = kInUse;
    int32_t m_id = 0;
};

/// The emoji of the rich text: their sizes, from the names of their resources, and the nodes that show them. A node
/// that a text no longer needs waits, hidden, for a while, so that the next layout of any text takes it again instead
/// of making a new one. Times are unscaled, so a paused game still lets idle nodes go.
class UIRichTextMgr {
public:
    static constexpr int32_t RICH_TEXT_ICON_ID_START = 7000;
    static constexpr int32_t RICH_TEXT_EMOJI_WIDTH = 48;
    static constexpr int32_t RICH_TEXT_EMOJI_HEIGHT = 48;
    static constexpr std::string_view RICH_TEXT_RES_POOL_NODE = "_richtext_pool_";
    /// How long an idle node is kept, and how often the cache is checked.
    static constexpr float RICH_TEXT_RES_ITEM_CACHE_TIME = 10;
    static constexpr std::string_view RICH_TEXT_LOCAL_EMOJI_PATH_FORMAT =
        "Assets/Resource/ui/dynamic/icon/richtext/icon_{0}.png";

    UIRichTextMgr() = delete;

    /// Makes the hidden root that holds idle nodes; from then on new nodes load their pictures.
    static void Init();
    /// Once a frame: lets go of the nodes that have waited too long, at most every ten seconds.
    static void Update();
    /// Forgets the idle nodes and the root. The sizes stay known.
    static void Destroy();

    /// The emoji's width and height from its resource's name, which may end in "_" width "x" height.
    static void FetchRichImgResDetail(UIRichText::AssetData& rawData);
    /// A node for the emoji, centred on it under `parent`: an idle one of that emoji, the one handed in last, or a
    /// new one.
    static Ref<UIRichTextRes> CreateRichImgTrans(const UIRichText::AssetData& rawData, const Ref<Node>& parent,
                                                 float lineDataZ);
    /// Takes a node back into the cache; null is ignored.
    static void DestroyRichImgTrans(const Ref<UIRichTextRes>& richRes);
    static void CheckAllCacheImgsToDestroy();
    /// Destroys at once every emoji node below the text, without the cache.
    static void ClearAllRichTextImgs(const Ref<UIRichText>& richText);

    static int32_t GetEmojiResId(int32_t emojiId);
    /// The game ships no emoji pictures outside its resources.
    static Ref<engine::Sprite> GetLocalEmojiSprite(int32_t /*emojiId*/) { return {}; }
    static Ref<engine::Texture> GetLocalEmojiTexture(int32_t /*emojiId*/) { return {}; }
    /// A tool for authoring the emoji pictures; the running game has nothing to copy.
    static void CopyFiles() {}
};

}  // namespace kavo::KavoGame
