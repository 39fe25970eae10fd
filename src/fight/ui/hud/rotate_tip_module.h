#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_arg.h"
#include "fight/ui/frame/widget.h"
#include "platform/tween/tween.h"

namespace kavo {

class CMonster;
namespace canvas {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace canvas
namespace engine {
class Animator;
}

/// The warnings and notices over the fight: short tips that rise into view one after another, the flash of the
/// player's hero being hit, the enemy warning whose tap enters the fight, the boss warning, the boss bar with its
/// easing HP and cast bar, and two animated texts of the battle controls.
class UIPanelRotateTip final : public UIBase {
public:
    struct ItemTip {
        Ref<Node> itemTrans;
        Ref<canvas::CanvasGroup> canvasGroup;
        Ref<canvas::Text> UGUIText;
        float curStayTime = 0;
        float curMoveTime = 0;
        bool isMoving = false;
    };
    using TipPtr = std::shared_ptr<ItemTip>;

    static constexpr float kWarningSlideSeconds = 0.6f;
    static constexpr int32_t kAutoClickMs = 3000;
    static constexpr int32_t kBossWarningSound = 400071;
    static constexpr int32_t kTapSound = 400127;
    static constexpr float kBossFadeSeconds = 0.2f;
    static constexpr float kBossBarSlideSeconds = 0.6f;
    static constexpr float kBossBarDelay = 3;
    static constexpr float kLeastHp = 0.00001f;
    static constexpr int32_t kFieldMapTypes = 100;
    /// A field map's boss record is its normal id (the stage's difficulty) plus this many for each of its type id.
    static constexpr int32_t kFieldBossIdStep = 100;

    void Init() override;
    bool InitDynamicText() override;
    void InitData() override;
    void UnInitData() override;
    void OnUpdate() override;
    void OnDestroy() override;

    TipPtr CreateItemTip();
    void ShowTips(std::string text) { msgQueue.push_back(std::move(text)); }
    void ResetWarningTips();
    void ShowWarningTips(const std::string& text) { PlayWarningText(warningTipsAnim, warningText, text); }
    void ShowWarningTips2(const std::string& text) { PlayWarningText(warningTipsAnim2, warningText2, text); }
    void ShowOnHitWarning(bool toshow);
    void ShowEnemyWarning();
    void OnTweenValue(float value);
    void AutoClickEnemyWarning();
    void OnClickScreen();
    Ref<Node> EnemyWarning() const { return m_EnemyWarning; }
    void ShowBossWarning();
    void ShowBossWarningTapScreen();
    void OnClickBossWarning();
    void OnBossCreate(const std::shared_ptr<CMonster>& boss);
    void ShowBossHP();
    void HideBossHP();
    void OnBossHPMove(float value);
    void UpdateBossHP();
    void RefreshBossHP(float value);
    void ShowBossCastSlider(float time);
    void OnCastSliderChanged(float value);
    void HideBossCastSlider();
    void OnGamePause(const FGEventArg& obj);
    void OnExitFightGame(const FGEventArg& obj);
    float CalcItemPosY(int32_t index, float moveTime) const;
    void ResetItemTip(const TipPtr& tip);

    // Item tips.
    Ref<Node> m_ItemRoot;
    Ref<Node> m_ItemPrototype;
    float itemHeight = 0;
    int32_t MaxShowCount = 1;
    std::vector<TipPtr> itemList;
    std::vector<TipPtr> itemStack;
    std::deque<std::string> msgQueue;
    float moveInterval = 0.5f;
    float StayTime = 2;

    // On-hit flash.
    Ref<canvas::Image> m_OnHitWarning;
    bool isWarningShow = false;
    float WarningRate = 2.5f;
    float WarningTime = 0;
    float maxAlpha = 1;
    float timeToLastHit = 0;
    float timeToLastHitMax = 4.712389f / 2.5f;

    // Enemy warning.
    Ref<Node> m_EnemyWarning;
    Ref<canvas::Button> m_EnemyWarningButton;
    Ref<canvas::RectTransform> m_Enemy_TopTips;
    Ref<canvas::RectTransform> m_Enemy_BottomTips;
    Ref<canvas::Image> m_Ememy_Mask;
    FrameTimerHandle CloseEnemyWarningTimer;

    // Boss warning.
    Ref<Node> _bossWarning;
    Ref<canvas::Button> _bossWarningButton;
    Ref<canvas::CanvasGroup> _bossWarningCanvasGroup;
    int32_t _bossWarningSoundId = 0;

    Ref<engine::Animator> warningTipsAnim;
    Ref<canvas::Text> warningText;
    Ref<engine::Animator> warningTipsAnim2;
    Ref<canvas::Text> warningText2;

    // Boss bar.
    Ref<canvas::RectTransform> BossHPRoot;
    Ref<canvas::Slider> BossHPSlider;
    Ref<canvas::Image> BossIcon;
    Ref<canvas::Text> BossName;
    Ref<canvas::Text> BossLevel;
    Ref<Node> CastSliderGo;
    Ref<canvas::Slider> CastSlider;
    std::weak_ptr<CMonster> curBoss;
    tween::Tween BossHPMoveTweener;
    tween::Tween BossCastTweener;
    Vector2 HPTopPosition{0, 50};
    Vector2 HPBottomPosition{0, -130};
    bool isShowBossHP = false;
    bool isBossCreate = false;
    float lastHPNum = 0;
    float targetHPNum = 0;
    float gradualLastTime = 0;

private:
    void PlayWarningText(const Ref<engine::Animator>& animator, const Ref<canvas::Text>& text,
                         const std::string& value);
    void StepTips(float dt);
    float BossBarValue() const;
};

/// The rotate-tip panel's module. It hears the tips and the boss's events from its creation on.
class RotateTipModule final : public KavoGame::ViewModule<UIPanelRotateTip> {
public:
    RotateTipModule();
    ~RotateTipModule() override;
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<RotateTipModule>(); }

    void ShowTips(const FGEventArg& obj);
    void OnBossCreate(const FGEventArg& obj);
    void OnBossDead(const FGEventArg& /*obj*/) {}
    void RefreshBossHP(const FGEventArg& obj);
    void ShowBossCastSlider(const FGEventArg& obj);
    void InterruptBossCast(const FGEventArg& obj);

    void ShowWarning(bool toshow);
    void ShowEnemyWarning();
    void ShowBossWarning();
    void ShowBossWarningTapScreen();
    void ShowBossHP();
    void ShowWarningTips(const std::string& tips);
    void ShowWarningTips2(const std::string& tips);

    /// Set by the first boss and never cleared.
    bool isBossCreate = false;
};

}  // namespace kavo
