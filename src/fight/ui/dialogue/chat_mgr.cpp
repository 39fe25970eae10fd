/*
 * Shows one line of dialogue at a time over the fight: a panel with a figure, a name and a text
 * that appears bit by bit. ShowChat fetches the row and loads the panel on first use,
 * ShowChatPanel lays the line out and loads the figure, and StartPlayChat lets Update begin
 * revealing the text once the figure has slid in. A tap first completes the text and then closes
 * the line through CloseLine, which reports the step, frees what the line held and calls the
 * caller back. The status field decides what a frame or a tap may do, and the line number tells a
 * late figure load that its line has gone.
 */
#include "fight/ui/dialogue/chat_mgr.h"

#include <cmath>

#include "base/console.h"
#include "base/utf16.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/debuger.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/override_function.h"
#include "fight/view/resource_factory.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_skeleton.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"
#include "platform/tween/tween.h"

namespace kavo {
namespace {

using KavoGame::StatEvent;

// Argument of the TimelineEvent that CloseLine dispatches for each closed line.
constexpr int32_t kDialogueClosed = 1003;
constexpr size_t kBuilderCapacity = 100;
// Seconds per UTF-16 unit, used when the row's PlaySpeed is below 1.
constexpr float kDefaultInterval = 0.1f;
// Background music volume while a line is up; ReleaseRes puts it back to 1.
constexpr float kDimmedMusic = 0.5f;

// Gives null when the table is not there as well as when it has no such row, so callers need one
// check only.
const KavoGame::ChatCsvData* ChatRow(int32_t chatId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvChatCfg>(KavoGame::eAC_CsvChatCfg);
    return table ? table->GetData(chatId) : nullptr;
}

// Only these three ids report a step on appearing; 116 and 126 report another one on closing,
// through CloseStep.
std::optional<StatEvent> ShowStep(int32_t chatId) {
    switch (chatId) {
        case 101:
            return StatEvent::DESTROY_BAR_DESTROY_SHOW;
        case 116:
            return StatEvent::RPG3_BOSS_APPEAR;
        case 126:
            return StatEvent::RPG2_BOSS_APPEAR;
        default:
            return std::nullopt;
    }
}

std::optional<StatEvent> CloseStep(int32_t chatId) {
    using enum StatEvent;
    // Indexed by chat id minus 101, so the order is part of the data: 101 takes the first entry,
    // 116 takes RPG3_BOSS_TALKING and 124 takes the last. Inserting an entry in the middle shifts
    // the step of every id after it.
    static constexpr StatEvent kSteps[] = {
        DESTROY_BAR_TALKING_1,
        DESTROY_BAR_TALKING_2,
        DESTROY_BAR_TALKING_3,
        FIX_BAR_TALKING_1,
        FIX_BAR_TALKING_2,
        THREAT_CALL_PHONE_TALKING_1,
        THREAT_CALL_PHONE_TALKING_2,
        THREAT_CALL_PHONE_TALKING_3,
        THREAT_CALL_PHONE_TALKING_4,
        THREAT_CALL_PHONE_TALKING_5,
        THREAT_TALKING_1,
        THREAT_TALKING_2,
        DESTROY_SUPERMARKET_TALKING_1,
        DESTROY_SUPERMARKET_TALKING_2,
        DESTROY_SUPERMARKET_TALKING_3,
        RPG3_BOSS_TALKING,
        FIX_SUPERMARKET_TALKING_1,
        MOTOR_TALKING_1,
        MOTOR_TALKING_2,
        MOTOR_TALKING_3,
        WAREHOUSE_MEETING_CALL_PHONE_TALKING_1,
        WAREHOUSE_MEETING_CALL_PHONE_TALKING_2,
        WAREHOUSE_MEETING_CALL_PHONE_TALKING_3,
        WAREHOUSE_MEETING_CALL_PHONE_TALKING_4,
    };
    constexpr int32_t kFirst = 101;
    // 126 lies outside the table, which ends at 124; 125 has no step.
    if (chatId == 126)
        return RPG2_BOSS_TALKING;
    if (chatId < kFirst || chatId >= kFirst + static_cast<int32_t>(std::size(kSteps)))
        return std::nullopt;
    return kSteps[chatId - kFirst];
}

void Track(std::optional<StatEvent> step) {
    if (step)
        KavoGame::Stat::TrackFacebookEvent(*step);
}

SoundMgr& Sounds() {
    return *SoundMgr::CreateInstance(true);
}

}  // namespace

// Starts a line. An id without a row returns before anything is changed, so a line already showing
// goes on and closeCb is not kept.
void ChatMgr::ShowChat(int32_t chatId, std::function<void()> closeCb) {
    const KavoGame::ChatCsvData* row = ChatRow(chatId);
    if (!row)
        return;
    CloseCallBack = std::move(closeCb);
    _curChatId = chatId;
    // The last line's own close must not reach this one.
    CancelAutoClose();
    GameServerManager::Instance()->PauseOrResume(true, false);
    curChatData = *row;
    ChatStr = FGDocmData::GetLabelByCfg(row->ChatStrIndex).value_or(std::string());
    // The reveal counts and cuts in UTF-16 units, while ChatStr is kept for setting the finished
    // text whole.
    m_chatUnits = ToUtf16(ChatStr);
    // PlaySpeed is in milliseconds per unit: 50 gives 0.05 s. The lower bound of 1 also keeps the
    // division in Update away from zero.
    CharInterval = row->PlaySpeed < 1 ? kDefaultInterval : static_cast<float>(row->PlaySpeed) / 1000.0f;
    // A call made while the panel is still loading takes neither branch: the fields set above are
    // already the new line's, and OnPanelLoaded shows whatever they hold by then.
    if (!PanelChat && curStatus == MgrStatus::Init) {
        curStatus = MgrStatus::Loading;
        ResourceFactory::CreateInstance(false)->LoadResource(
            PanelResId, [](const KavoGame::ResourcePtr& res) { ChatMgr::Instance()->OnPanelLoaded(res); });
    } else if (curStatus == MgrStatus::LoadEnd) {
        ShowChatPanel();
    }
    Track(ShowStep(chatId));
}

void ChatMgr::OnPanelLoaded(const KavoGame::ResourcePtr& res) {
    // Set even when the load failed, so later lines go straight to ShowChatPanel, which closes
    // them at once, and the load is not tried again.
    curStatus = MgrStatus::LoadEnd;
    PanelChat = res ? res->InstantiateGameObject(GUIMgr::m_PanelRoot) : Ref<Node>();
    if (!PanelChat) {
        console::LogError("UI资源加载失败:" + std::to_string(PanelResId));
        ShowChatPanel();
        return;
    }
    PanelChat->SetLocalPosition(Vector3(0));
    m_StringBuilder.reserve(kBuilderCapacity);
    CharacterRoot = PanelChat->Find("panel/dynamic");
    const Ref<Node> name_plate = CharacterRoot ? CharacterRoot->Find("NameBG") : Ref<Node>();
    NameRoot = name_plate ? name_plate->GetOrAddComponent<canvas::RectTransform>() : nullptr;
    if (const Ref<Node> name = name_plate ? name_plate->Find("NameText") : Ref<Node>())
        NameText = name->GetComponent<canvas::Text>();
    if (const Ref<Node> chat = CharacterRoot ? CharacterRoot->Find("ChatText") : Ref<Node>())
        ChatText = chat->GetComponent<canvas::Text>();
    EndEffect = PanelChat->Find("panel/dynamic/EndEffect");
    if (const Ref<canvas::Button> button = CharacterRoot ? CharacterRoot->GetComponent<canvas::Button>() : nullptr)
        button->m_on_click = [] { ChatMgr::Instance()->OnClickChatPanel(); };
    LayoutMgr::ReplaceFont(PanelChat);
    ShowChatPanel();
}

void ChatMgr::ShowChatPanel() {
    if (!curChatData) {
        KavoGame::OverrideFunction::SetActiveNew(PanelChat, false);
        return;
    }
    // Without its panel a line could never be tapped away, and the cut-scene behind it would wait for ever.
    if (!PanelChat) {
        curChatStatus = ChatStrStatus::Full;
        CloseLine();
        return;
    }
    // Must come before the music is dimmed and the line number is read below, since it resets the
    // volume to 1 and raises the number.
    ReleaseRes();
    curChatStatus = ChatStrStatus::Init;
    KavoGame::OverrideFunction::SetActiveNew(PanelChat, true);
    KavoGame::OverrideFunction::SetActiveNew(EndEffect, false);
    KavoGame::OverrideFunction::SetActiveNew(NameRoot, true);
    if (NameRoot)
        NameRoot->SetAnchoredPosition(
            Vector2(static_cast<float>(curChatData->NamePosX), static_cast<float>(curChatData->NamePosY)));
    if (NameText)
        NameText->SetText(FGDocmData::GetLabelByCfg(curChatData->NameStrIndex).value_or(std::string()));
    SetChatText({});
    if (const Ref<canvas::RectTransform> rect = ChatText ? ChatText->GetRectTransform() : nullptr)
        rect->SetAnchoredPosition(
            Vector2(static_cast<float>(curChatData->ChatPosX), static_cast<float>(curChatData->ChatPosY)));
    Sounds().SetVolumn(SoundType::eBG, kDimmedMusic);
    // Id 0 names no resource, and its load would never answer.
    if (curChatData->CharacterRes == 0) {
        OnCharacterLoad(nullptr);
        return;
    }
    // Captured by value so that the answer can be matched to its line. If another line has started
    // or this one has closed in the meantime, ReleaseRes has raised m_lineNumber and the figure is
    // dropped.
    const int32_t line = m_lineNumber;
    curCharacterRes = ResourceFactory::CreateInstance(false)->LoadResource(curChatData->CharacterRes,
                                                                           [line](const KavoGame::ResourcePtr& res) {
                                                                               ChatMgr& self = *ChatMgr::Instance();
                                                                               if (line == self.m_lineNumber)
                                                                                   self.OnCharacterLoad(res);
                                                                           });
}

void ChatMgr::OnCharacterLoad(const KavoGame::ResourcePtr& res) {
    curCharacter = res && CharacterRoot ? res->InstantiateGameObject(CharacterRoot) : Ref<Node>();
    // A line whose figure is missing is revealed at once.
    if (!curCharacter) {
        StartPlayChat();
        return;
    }
    // First among CharacterRoot's children, ahead of the name plate and the text.
    curCharacter->SetSiblingIndex(0);
    characterGraphic = curCharacter->GetComponent<canvas::CanvasSkeleton>();
    characterRect = curCharacter->GetOrAddComponent<canvas::RectTransform>();
    // The start of the entrance is applied at once, so the figure is not seen opaque at its
    // resting place before the tween's first step.
    SetCharacterAlpha(0);
    SetCharacterPos(0);
    tween::Start(kEntranceSeconds,
                 [](float value) {
                     ChatMgr& self = *ChatMgr::Instance();
                     self.SetCharacterAlpha(value);
                     self.SetCharacterPos(value);
                 })
        .SetTarget(curCharacter)
        .OnComplete([] { ChatMgr::Instance()->StartPlayChat(); });
}

void ChatMgr::SetCharacterAlpha(float value) {
    if (characterGraphic)
        characterGraphic->SetColor(Color(1, 1, 1, value));
}

// Value runs from 0 to 1 and scales the remaining distance: at 0.25 the figure is still three
// quarters of kEntranceOffset from CharacterPosX, at 1 it stands on it. AriseDir 0 enters from the
// positive side, any other value from the negative.
void ChatMgr::SetCharacterPos(float value) {
    if (!characterRect || !curChatData)
        return;
    const float offset = curChatData->AriseDir == 0 ? kEntranceOffset : -kEntranceOffset;
    characterRect->SetAnchoredPosition(Vector2((1 - value) * offset + static_cast<float>(curChatData->CharacterPosX),
                                               static_cast<float>(curChatData->CharacterPosY)));
}

// Update does nothing until this sets Growing, so the text waits for the entrance to end.
void ChatMgr::StartPlayChat() {
    CharDuration = 0;
    curChatStatus = ChatStrStatus::Growing;
    CurShowCharNum = 0;
    if (curChatData && curChatData->SoundId != -1) {
        const int32_t voice = Sounds().PlaySound(curChatData->SoundId, nullptr);
        // Only a positive voice id is kept; -1 means there is nothing for ReleaseRes to stop.
        curPlayingSoundId = voice > 0 ? voice : -1;
    }
}

void ChatMgr::Update(float /*fTime*/, float fDTime) {
    if (curChatStatus != ChatStrStatus::Growing)
        return;
    CharDuration += fDTime;
    // Worked out from the total time, so a long frame skips ahead instead of falling behind: at
    // 0.05 s per unit, 0.26 s gives 5 units. Frames that add no unit leave the text untouched.
    const int32_t count = static_cast<int32_t>(std::floor(CharDuration / CharInterval));
    if (count == CurShowCharNum)
        return;
    CurShowCharNum = count;
    // An empty text also ends here, at the first count of 1.
    if (count >= static_cast<int32_t>(m_chatUnits.size())) {
        SetChatText(ChatStr);
        OnChatShowFinished();
        return;
    }
    ShowRevealed(count);
}

void ChatMgr::ShowRevealed(int32_t count) {
    // A character outside the basic plane is two units: it shows whole or not at all.
    size_t cut = static_cast<size_t>(count);
    // With units A, high half, low half, a count of 2 ends on the high half and is moved to 3; a
    // count of 3 then gives the same cut.
    if (cut > 0 && cut < m_chatUnits.size() && m_chatUnits[cut - 1] >= 0xD800 && m_chatUnits[cut - 1] <= 0xDBFF)
        ++cut;
    const std::u16string_view units(m_chatUnits);
    m_StringBuilder.clear();
    m_StringBuilder += FromUtf16(units.substr(0, cut));
    // The rest of the line stays in the text between the hidden-colour marks, so the control gets
    // the full wording at each step and not a growing piece.
    m_StringBuilder += hiddenColorOpen;
    m_StringBuilder += FromUtf16(units.substr(cut));
    m_StringBuilder += hiddenColorClose;
    SetChatText(m_StringBuilder);
}

// Reached both when the reveal runs out and when a tap cuts it short. With auto-fight enabled it
// also sets a timer that closes the line without a tap.
void ChatMgr::OnChatShowFinished() {
    CharDuration = 0;
    curChatStatus = ChatStrStatus::Full;
    CurShowCharNum = 0;
    KavoGame::OverrideFunction::SetActiveNew(EndEffect, true);
    if (CGlobalCommonMgr::autoFightStatus != CGlobalCommonMgr::eAutoFightStatus::Enable)
        return;
    autoCloseTimer = CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kAutoCloseMs, [] {
        ChatMgr& self = *ChatMgr::Instance();
        // The event has already fired, so its handle is cleared before the click leads to
        // CancelAutoClose, which would otherwise unregister it.
        self.autoCloseTimer = {};
        self.OnClickChatPanel();
    });
}

// The first tap on a growing line completes it and the next one closes it. During loading and the
// entrance a tap only makes its sound.
void ChatMgr::OnClickChatPanel() {
    switch (curChatStatus) {
        case ChatStrStatus::Full:
            CloseLine();
            break;
        case ChatStrStatus::Growing:
            OnChatShowFinished();
            SetChatText(ChatStr);
            break;
        case ChatStrStatus::Init:
            break;
    }
    Sounds().PlaySound(kTapSoundId, nullptr);
}

void ChatMgr::CloseLine() {
    // Reads _curChatId, so it has to run before the event or the callback can start another line.
    StatClickChat();
    ReleaseRes();
    if (NameText)
        NameText->SetText({});
    SetChatText({});
    KavoGame::OverrideFunction::SetActiveNew(EndEffect, false);
    KavoGame::OverrideFunction::SetActiveNew(NameRoot, false);
    curChatStatus = ChatStrStatus::Init;
    if (closePanelOnFinish)
        KavoGame::OverrideFunction::SetActiveNew(PanelChat, false);
    // Both are taken out first: a line started from the event or the callback keeps its own.
    CancelAutoClose();
    const std::function<void()> callback = std::exchange(CloseCallBack, nullptr);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEvent, kDialogueClosed);
    if (callback)
        callback();
}

void ChatMgr::CancelAutoClose() {
    if (autoCloseTimer.IsValid())
        CFrameTimeMgr::CreateInstance(true)->UnRegisterEvent(std::exchange(autoCloseTimer, {}));
}

// Runs both before a line is laid out and when it closes. Each handle is emptied as it is
// released, so a second call in a row frees nothing twice.
void ChatMgr::ReleaseRes() {
    ++m_lineNumber;
    // The figure is destroyed before the resource it was made from is unloaded. With the two
    // component references cleared, SetCharacterAlpha and SetCharacterPos do nothing.
    if (curCharacter)
        engine::Destroy(std::exchange(curCharacter, {}));
    characterGraphic = {};
    characterRect = {};
    if (curCharacterRes)
        ResourceFactory::CreateInstance(false)->UnLoadResource(std::exchange(curCharacterRes, nullptr));
    if (curPlayingSoundId != -1)
        Sounds().Remove(std::exchange(curPlayingSoundId, -1));
    Sounds().SetVolumn(SoundType::eBG, 1);
}

void ChatMgr::StatClickChat() const {
    Track(CloseStep(_curChatId));
}

void ChatMgr::SetChatText(std::string text) {
    if (ChatText)
        ChatText->SetText(std::move(text));
}

// Looks each material's shader up again by its own name and assigns the one found, on inactive
// children too. A name that is not found keeps its present shader.
void ChatMgr::ReplaceShader(const Ref<Node>& go) {
    if (!go)
        return;
    for (const Ref<canvas::Graphic>& graphic : go->GetComponentsInChildren<canvas::Graphic>(Search::WithInactive)) {
        const Ref<engine::Material> material = graphic->GetMaterial();
        if (const Ref<engine::Shader> local = material ? engine::Shader::Find(material->GetShader()->Name()) : nullptr)
            material->SetShader(local);
    }
}

}  // namespace kavo
