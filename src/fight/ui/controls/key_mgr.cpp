#include "fight/ui/controls/key_mgr.h"

#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/fight_settings.h"
#include "fight/view/views/c_view_object.h"
#include "platform/canvas/input_field.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"

namespace kavo {
namespace {

using engine::Input::GetKeyDown;
using engine::Input::GetKeyUp;

/// A phone has no keys. The desktop window reports itself as a phone to the game, but its keyboard is real.
bool HasNoKeys() {
    return engine::Device::IsMobilePlatform() && !engine::Input::HasKeyboard();
}

/// The player is typing into the level editor's field.
bool IsTyping() {
    if (!HostEditing())
        return false;
    const Ref<Node> selected = canvas::SelectedObject();
    return selected && selected->GetComponent<canvas::InputField>();
}

engine::Key DigitKey(int32_t index) {
    return engine::KeyOf(static_cast<char>('1' + index));
}

/// A key of a slot that the hero's occupation has no skill in is no press. Asked without the player's own look-up,
/// which takes a missing row for a fault of the tables and logs it.
bool HasSkillIn(const CMasterPlayer& master, int32_t index) {
    const auto* skills = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerInitSkillCfg>(KavoGame::eAC_CsvPlayerInitSkillCfg);
    const KavoGame::PlayerInitSkillCsvInfo* row =
        skills ? skills->GetPlayerInitSkillByIndex(master.GetHeroID(), index) : nullptr;
    return row && row->nSkillId != 0;
}

/// A dialogue line holds the fight for as long as it shows, even over a pause that Space made before it: resumed
/// behind the line, the fight would run on under it.
bool ALineHoldsTheFight() {
    const ChatMgr* chat = ChatMgr::Instance();
    return chat && chat->GetChatStatus() != ChatStrStatus::Init;
}

/// The mask stands under a window that asks the player something, such as whether to leave the fight: the fight
/// waits for the answer, whatever Space did before the window came up.
bool AWindowHoldsTheFight() {
    const LayoutMgr* layout = LayoutMgr::Instance();
    const LayoutMgr::WidgetPtr mask = layout ? layout->GetLogicModule(LogicModuleIndex::eLM_PanelMask) : nullptr;
    return mask && mask->IsShow();
}

}  // namespace

void KeyMgr::Update(float /*fTime*/, float /*fDTime*/) {
    if (HasNoKeys() || IsTyping())
        return;
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    if (!controls || !controls->IsShow()) {
        // The controls let go of the stick as they hide, so a key held since then steers no more.
        isMove = false;
        return;
    }
    if (GetKeyDown(engine::Key::Space))
        SpacePressed();
    if (!ReadSkillKeys())
        return;
    if (engine::Input::GetMouseButtonDown(1)) {
        GetDir();
        m_newDir = glm::length(m_newDir) > 0 ? glm::normalize(m_newDir) : m_newDir;
    }
    if (!isKeyEnabled)
        return;
    const Vector2 axes(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    if (axes != Vector2(0)) {
        controls->OnMove(false, axes);
        isMove = true;
    } else if (isMove) {
        controls->OnMove(true, axes);
        isMove = false;
    }
}

void KeyMgr::SpacePressed() {
    GameServerManager* logic = GameServerManager::Instance();
    if (ALineHoldsTheFight() || AWindowHoldsTheFight())
        return;
    // Space resumes only the pause that it made (`m_pause` false); one made elsewhere is for its maker to end.
    if (!logic->IsPause()) {
        logic->PauseOrResume(true, false);
        m_pause = false;
    } else if (!m_pause) {
        logic->PauseOrResume(false, false);
        m_pause = true;
    }
}

bool KeyMgr::ReadSkillKeys() {
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    for (int32_t index = 0; index < kSkillKeys; ++index) {
        if (GetKeyDown(DigitKey(index))) {
            m_curIndex = index;
            if (!master || !HasSkillIn(*master, index))
                return false;
            GetDir();
            if (!master->IsSkillCDByIndex(index))
                return false;
            m_bDown = true;
            controls->OnSkillEvent(index, eJoyStickEvent::Down, Vector2(m_newDir.x, m_newDir.y), false);
        }
        if (GetKeyUp(DigitKey(index))) {
            if (!master || !HasSkillIn(*master, m_curIndex))
                return false;
            GetDir();
            m_bDown = false;
            controls->OnSkillEvent(index, eJoyStickEvent::Up, Vector2(m_newDir.x, m_newDir.y), false);
        }
    }
    return true;
}

void KeyMgr::GetDir() {
    Vector3 target(1, 1, 1);
    if (const Ref<engine::Camera> camera = engine::Camera::Main())
        if (const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()),
                                                      engine::Physics::kUnlimited, ~0))
            target = hit->m_point;
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return;
    const std::shared_ptr<CViewObject> view = ClientView(master->GetMtBase());
    // Without a view the logic position stands in, at two logic units to the world unit.
    const Vector3 p = view && !view->m_listMoveInfo.empty() ? view->GetPos(0) : master->GetPos().ToVector3(0) * 0.5f;
    Vector3 d = target - p;
    const int32_t skill = master->GetSkillIdByIndex(m_curIndex);
    const auto* skills = KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
    const KavoGame::SkillCsvInfo* row = skills ? skills->GetSkillInfo(skill) : nullptr;
    const float reach = row ? static_cast<float>(row->MaxRange) * 0.5f : 0.0f;
    if (glm::length(d) > reach && glm::length(d) > 0) {
        target = p + glm::normalize(d) * (reach - kReachMargin);
        d = target - p;
    }
    const Vector2 v = Vector2(d.x, d.z) / (reach != 0 ? reach : 1.0f);
    m_skillId = skill;
    m_newDir = Vector3(v.x, v.y, 0);
}

void KeyMgr::EnableKey(bool enable) {
    if (enable == isKeyEnabled)
        return;
    if (!enable && isMove) {
        if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get())
            controls->OnMove(true, Vector2(0));
        isMove = false;
    }
    isKeyEnabled = enable;
}

}  // namespace kavo
