#pragma once

#include <cstdint>
#include <memory>

#include "fight/sync/fg_event_arg.h"
#include "fight/ui/bridge/fight_view_session.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/widget.h"

namespace kavo {

class BattleEntity;
class EntityData;
class CCreature;
class CMasterPlayer;
namespace KavoGame {
struct SkillCsvInfo;
}

/// The battle-control panel's module: it turns the sticks, the shoot and skill buttons, the camera drag and the keys
/// into commands and skill requests of the master hero, runs the master's automatic fire, and passes the logic's
/// health, energy, bullet and cooldown changes to the panel.
class BattleControlModule final : public KavoGame::Widget {
public:
    /// Within this turn a held stick sends nothing new.
    static constexpr float kResendAngle = 5;
    static constexpr float kRangeMargin = 0.5f;
    static constexpr int32_t kMonsterLayerMask = 1 << 13;
    static constexpr float kShootRayLength = 1000;
    /// The shoot stick turns the camera a third as fast as the drag area.
    static constexpr float kShootStickTurnDivisor = 3;

    BattleControlModule() : Widget(LogicModuleIndex::eLM_PanelJoyStick) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<BattleControlModule>(); }

    void SetVisible(bool toShow) override;
    void Init() override;
    void InitData() override;
    void UnInit() override;
    void UpdateUI(float fTime, float fDTime) override;
    void OnLoadSelect();

    void OnMoveEvent(eJoyStickEvent jsEvent, MoveJoyStick& move);
    void OnMove(bool bUp, Vector2 delta);
    void MasterMove();
    void PushMoveCommand();
    void OnShootEvent(eJoyStickEvent jsEvent, MoveJoyStick& move);
    void OnClickShoot(eDragEvent eventName, Vector2 offset);
    void OnClickShootCollectBtn(eDragEvent type, Vector2 delta);
    void OnDragCamera(eDragEvent eventName, Vector2 offset);
    void OnSkillEvent(int32_t index, eJoyStickEvent jsEvent, Vector2 m_delta, bool bCancel);
    void UseSkill(int32_t index);
    /// The monster under the crosshair, or null.
    CCreature* ShootRay() const;
    static Ref<EntityData> FindEntityDataFromParent(Ref<Node> trans);
    void OnEventStopOperation(const FGEventArg& obj);

    /// `ai` tells that the master's brain calls.
    void UpdateMasterBattle(bool ai);
    void RefreshPlayerHP(const CCreature* player);
    void RefreshPlayerEnergy(const CCreature* player);
    void RefreshBulletNum(const CCreature* player);
    void UpdateSkillCd(int32_t occ, int32_t skillId, float cd);
    void UpdateSkillIcon(int32_t occ, int32_t skillId, int32_t resid);
    void SetSlience(int32_t index, bool bTrue);
    void ChangeMaster(const std::shared_ptr<CMasterPlayer>& master);
    void SetMaster(std::shared_ptr<BattleEntity> ent) { m_battleEnt = std::move(ent); }
    void UpdateSkill() {}

    /// The module of the running panel manager, or null.
    static std::shared_ptr<BattleControlModule> Get();

    Vector2 m_frontDiv{0, 1};
    std::weak_ptr<CCreature> m_curSelectCreature;
    Ref<UIPanelBattleControl> m_ui;
    int32_t m_curSkillIndex = 0;
    const KavoGame::SkillCsvInfo* info = nullptr;
    float m_skillRangeVal = 0;
    std::weak_ptr<CMasterPlayer> m_master;
    std::weak_ptr<BattleEntity> m_battleEnt;
    Vector3 m_curVelocity{0};
    Vector3 m_moveDir{0};
    float m_moveAngle = 0;
    bool m_isFirstJoyStick = true;
    /// The shooting control is held, by the button, the stick or the master's shooting stance; for the whole fight
    /// mode, and fresh in each fight.
    static bool& isPressShooting() { return FightViewSession::Current().m_isPressShooting; }
    int32_t lastShootFrameIndex = -1;
    /// The shoot-and-collect button is held.
    static bool& isPressShootAndCollet() { return FightViewSession::Current().m_isPressShootAndCollet; }

private:
    std::shared_ptr<CMasterPlayer> LiveMaster() const;
    void SetSkillIcons();
};

}  // namespace kavo
