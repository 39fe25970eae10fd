#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "fight/sync/fg_event_arg.h"
#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/frame/ui_base.h"
#include "ui/controls/bridges/canvas_bridges.h"

namespace kavo {

class CCreature;
namespace canvas {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace canvas
namespace engine {
class Material;
}

/// The view of the battle controls: the two sticks, the shoot buttons and camera drag area, one skill icon per hero
/// with its health and energy, the bullet count, the crosshair of free aim, the switch between manual and auto play,
/// the auto-fight and leave buttons, the weak-guide hint and the minimap. The module hands it its handlers.
class UIPanelBattleControl final : public UIBase {
public:
    using JoyStickHandler = std::function<void(eJoyStickEvent, MoveJoyStick&)>;
    using DragHandler = Delegate<void(eDragEvent, Vector2)>;

    /// One hero's skill icon.
    struct IconData {
        Ref<Node> trans;
        int32_t index = 0;
        int64_t playerId = 0;
        int32_t heroType = 0;
        Ref<canvas::Image> Icon;
        Ref<canvas::Button> UseSkillBtn;
        Ref<Node> EnergyMax;
        Ref<Node> HeroTypeIcon;
        Ref<canvas::Slider> HP_Slider;
        Ref<canvas::Slider> Skill_Slider;
        Ref<Node> DeadIcon;
    };
    using IconPtr = std::shared_ptr<IconData>;

    static constexpr int32_t kUseSkillSound = 400127;
    static constexpr float kReadyIconScale = 1.2f;
    static constexpr int32_t kTextAutoOn = 1044;
    static constexpr int32_t kTextAutoOff = 1045;
    static constexpr int32_t kTextCastleLevel = 1046;
    static constexpr int32_t kTextAutoEnabled = 1047;
    static constexpr int32_t kTextAutoDisabled = 1048;

    void Init() override;
    void InitData() override;
    void UnInitData() override;
    /// Runs once a frame; the module also calls it.
    void UpdateUI() {}
    void OnLateUpdate() override { RefreshMap(); }
    void OnDestroy() override;

    // Handlers of the controls, each replacing the one before.
    void SetMoveJoyStickEvent(JoyStickHandler handler);
    void SetShootJoyStickEvent(JoyStickHandler handler);
    void SetDragCameraEvent(const DragHandler& handler);
    void SetClickBtnShootEvent(const DragHandler& handler);
    void SetShootCollectBtnEvent(const DragHandler& handler);

    void SetBtnShootStatus(bool isPress);
    void SetSkillIcon(int32_t index, int64_t playerId, int32_t heroType);
    void SortSkillIcon(const std::array<int32_t, 3>& sortIndex);
    void SetIconHP(int64_t playerId, int32_t curHP, int32_t maxHP);
    void SetEnergyNum(int64_t playerId, int32_t curEnergy, int32_t maxEnergy);
    void SetBulletNum(int32_t curBulletNum, int32_t maxBulletNum);
    void RefreshAutoFightBtn();
    /// The crosshair's offset from the screen's centre, in pixels.
    Vector3 GetCrossHairScreenPos() const;

    void ShowOperationUI(bool show);
    void OnClickBtnAuto() { ShowOperationUI(isAutoPlay); }
    void OnClickBtnMode();
    bool IsShowLeaveBtn() const;
    void ShowLeaveBtn(bool toShow);
    void OnLeaveBtnClicked();
    void OnClickAutoFightBtn();
    void ShowCastleLevTips();

    void OnShowForceGuide();
    Vector3 GetSkillWorldPos(int32_t heroType) const;
    void UseSkillByHero(int32_t heroType);
    /// The crosshair follows the free-aim mode alone.
    void ShowCrossHair(bool /*toshow*/);
    void SetCrossHairPos(const CCreature* vObject);
    void SetShootCollectBtnActive(bool active);
    void SwitchSkillRoot(bool on);
    void SetActiveMoveArea(bool bShow);
    void CheckCanShowWeakGuide();
    void CheckCanAutoUseSkill(int32_t heroType);
    void RefreshIcon(IconData& data);
    void LoadIconSprite(const Ref<canvas::Image>& image, int32_t heroType);
    IconPtr GetIconData(const Ref<Node>& trans, int32_t index, int64_t playerId, int32_t heroType);

    // Kept for their callers; the panel shows no cooldown, silence, colour or skill-point marks.
    void SetCD(int32_t /*index*/, float /*cd*/) {}
    void SetIcon(int32_t /*index*/, int32_t /*icon*/, bool /*pasv*/) {}
    void SetSilence(int32_t /*index*/, bool /*bSilence*/) {}
    void SetColor(int32_t /*index*/, Color /*color*/) {}
    void SetActiveSkillArea(bool /*bShow*/) {}
    void CloseSkillFocus() {}
    void ShowSkillLvUp(int32_t /*index*/, bool /*bShow*/) {}
    void ShowSkillPoint(int32_t /*index*/, float /*energeCDTime*/, int32_t /*curPointNum*/, int32_t /*maxPiontNum*/) {}
    void ShowSkillPointMask(int32_t /*index*/, bool /*bShow*/) {}
    void ShowSkillHintEffect(int32_t /*index*/, bool /*bShow*/) {}
    void ShowMoveCenterHintEffect(bool /*bShow*/) {}
    void ShowUseSkillGuide() {}

    // The minimap.
    void MapInit();
    void MapInitData();
    void OnMiniMapInfo(const FGEventArg& obj);
    /// A logic position to the map image's local space.
    Vector3 GetMapLocalPos(Vector2 pos) const;
    void RefreshMap();
    void OnExitFightGame(const FGEventArg& obj);

    // Controls.
    Ref<MoveJoyStick> m_JoyStickMove;
    Ref<MoveJoyStick> m_JoyStickShoot;
    Ref<UIDragListener> m_DragListener;
    Ref<UIDragListener> m_BtnShoot;
    Ref<UIDragListener> mBtnSubShootBtn;
    Ref<canvas::Button> m_ModeBtn;
    Ref<canvas::Text> m_ModeBtnText;
    Ref<canvas::Button> m_BtnAuto;
    Ref<canvas::Toggle> _toggleRealtimeShadow;
    Ref<Node> mBtnSubRoot;

    // Skill icons.
    Ref<Node> m_SkillRoot;
    Ref<Node> skill_base;
    std::vector<IconPtr> m_IconList;
    OrderedMap<int64_t, IconPtr> m_IconDic;
    Ref<engine::Material> GrayMat;

    // Texts and marks.
    Ref<canvas::Text> m_BulletNum1;
    Ref<canvas::Text> m_BulletNum2;
    Ref<Node> BtnShoot_Select;
    Ref<Node> BtnShoot_UnSelect;
    Ref<canvas::Text> m_FpsText;

    // Crosshair.
    Ref<Node> m_CrossHair;
    std::array<Ref<Node>, 4> m_CrossParts;
    std::weak_ptr<const CCreature> m_lockObject;
    float m_lockTweener = 0;
    float m_NearestDis = 20;
    float m_FarthestDis = 80;
    float m_CrossScaleTime = 0.45f;

    // Guides.
    Ref<Node> ForceGuideGo;
    Ref<Node> ForceGuideGo2;
    Ref<Node> WeakGuideGo;
    bool isShowWeakGuide = false;
    bool isShowForceGuide = false;
    bool needShowWeakGuide = false;

    /// The master hero plays by its brain and the manual controls are hidden.
    bool isAutoPlay = false;

    Ref<Node> _leaveBtnGO;
    Ref<Node> _AutoBtn;
    Ref<Node> _ManualBtn;
    Ref<Node> _LockBtn;
    Ref<canvas::Text> _AutoFightText;

    // Minimap.
    bool isInitMiniMap = false;
    Ref<Node> MapImage;
    Ref<canvas::Image> MiniMapImage;
    OrderedMap<int32_t, Ref<Node>> MapIconDic;
    Ref<Node> mainPlayerIcon;
    OrderedMap<int64_t, Ref<Node>> instantMapIconDic;
    Vector2 MaskSize{0};
    Vector2 MapImageSize{0};
    Vector2 MiniMapOriginalPoint{0};
    Vector2 MiniMapWorldSize{0};

private:
    void ShowFireModeViews();
    void ShowOnBtn(const Ref<Node>& node, bool show);
    void ShowWeakGuideOn(const IconData* data);
};

}  // namespace kavo
