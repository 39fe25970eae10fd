#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/singleton.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/view/resources/resource.h"
#include "platform/engine/node.h"

namespace kavo {

namespace canvas {
class CanvasSkeleton;
class RectTransform;
class Text;
}  // namespace canvas

KAVO_ENUM(MgrStatus, Init = 0, Loading = 1, LoadEnd = 2);
/// No line running, revealing, complete and waiting for the closing tap.
KAVO_ENUM(ChatStrStatus, Init = 0, Growing = 1, Full = 2);

/// The dialogue lines of the fight: a speaker's name, a line revealed character by character and a figure that fades
/// and slides in beside it. A line pauses the fight's logic; the first tap completes it, the second closes it, tells
/// the cut-scene that waits for it and calls the caller back. Resuming the logic is left to that caller.
class ChatMgr final : public ServerSingleton<ChatMgr> {
public:
    static constexpr std::string_view hiddenColorOpen = "<color=#FFFFFF00>";
    static constexpr std::string_view hiddenColorClose = "</color>";
    static constexpr int32_t kTapSoundId = 400058;
    static constexpr int32_t kAutoCloseMs = 1000;
    static constexpr float kEntranceSeconds = 0.2f;
    static constexpr float kEntranceOffset = 200;

    void Init() override {}
    /// Reveals the running line by the frame's scaled time step.
    void Update(float fTime, float fDTime) override;

    /// Shows the dialogue row `chatId`; `closeCb` runs when it closes. An id without a row changes nothing, so the line
    /// on screen keeps its own callback.
    void ShowChat(int32_t chatId, std::function<void()> closeCb);
    void SetCloseOnFinish(bool isClose) { closePanelOnFinish = isClose; }
    /// The tap, and the auto-close of a complete line when auto-fight is on.
    void OnClickChatPanel();
    /// Every graphic below `go`, inactive ones included, takes this application's shader of its shader's name.
    static void ReplaceShader(const Ref<Node>& go);

    MgrStatus GetStatus() const { return curStatus; }
    ChatStrStatus GetChatStatus() const { return curChatStatus; }
    int32_t GetCurChatId() const { return _curChatId; }
    const Ref<Node>& GetPanel() const { return PanelChat; }
    const Ref<Node>& GetCharacter() const { return curCharacter; }
    const Ref<canvas::Text>& GetChatText() const { return ChatText; }
    const Ref<canvas::Text>& GetNameText() const { return NameText; }
    const Ref<Node>& GetEndEffect() const { return EndEffect; }
    float GetCharInterval() const { return CharInterval; }
    bool HasAutoCloseTimer() const { return autoCloseTimer.IsValid(); }

    const int32_t PanelResId = 999;

private:
    void OnPanelLoaded(const KavoGame::ResourcePtr& res);
    void ShowChatPanel();
    void OnCharacterLoad(const KavoGame::ResourcePtr& res);
    void SetCharacterAlpha(float value);
    void SetCharacterPos(float value);
    void StartPlayChat();
    void OnChatShowFinished();
    /// The steps of a closing tap on a complete line.
    void CloseLine();
    void CancelAutoClose();
    /// Destroys the figure, hands its resource back and stops the voice; what it released it forgets.
    void ReleaseRes();
    void StatClickChat() const;
    void ShowRevealed(int32_t count);
    void SetChatText(std::string text);

    std::string m_StringBuilder;
    MgrStatus curStatus = MgrStatus::Init;
    std::function<void()> CloseCallBack;
    Ref<Node> PanelChat;
    Ref<canvas::RectTransform> NameRoot;
    Ref<canvas::Text> NameText;
    Ref<canvas::Text> ChatText;
    Ref<Node> CharacterRoot;
    Ref<Node> curCharacter;
    Ref<canvas::RectTransform> characterRect;
    Ref<canvas::CanvasSkeleton> characterGraphic;
    Ref<Node> EndEffect;
    std::optional<KavoGame::ChatCsvData> curChatData;
    KavoGame::ResourcePtr curCharacterRes;
    int32_t curPlayingSoundId = -1;
    float CharInterval = 0.1f;
    std::string ChatStr;
    /// `ChatStr` in UTF-16 units, which the reveal counts.
    std::u16string m_chatUnits;
    float CharDuration = 0;
    ChatStrStatus curChatStatus = ChatStrStatus::Init;
    int32_t CurShowCharNum = 0;
    int32_t _curChatId = 0;
    bool closePanelOnFinish = true;
    FrameTimerHandle autoCloseTimer;
    /// Counts the releases, so that a figure asked for before the last one arrives to nothing.
    int32_t m_lineNumber = 0;
};

}  // namespace kavo
