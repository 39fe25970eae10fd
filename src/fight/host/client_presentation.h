#pragma once

#include "fight/core/fight_analytics.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_host.h"
#include "fight/core/fight_stage.h"
#include "fight/core/master_controls.h"
#include "fight/core/presentation_services.h"

namespace kavo {

// The client's answers to what the fight's logic asks of the rest of the client, one for each of the logic's
// interfaces. Installed when the fight registers.

/// The host component's clocks and switches, and the level editor's.
class ClientHost final : public FightHost {
public:
    int64_t WallClockMs() const override;
    int32_t WallClockSeconds() const override;
    int64_t ServerTickMs() const override;
    void SetFixedStep(float seconds) override;
    void SetTimeScale(float scale) override;
    bool CooldownsOn() const override;
    bool CameraUsesAnimator() const override;
    bool FreeMode() const override;
    bool Editing() const override;
    void ShowEditorCells() override;
    void EditorCombatStarted() override;
};

/// The battle controls, with the camera that follows the master and the warning of a hit.
class ClientControls final : public MasterControls {
public:
    void FightBegins() override;
    void FightEnds() override;
    void MasterViewCreated(const std::shared_ptr<LogicView>& view) override;
    bool ShootHeld() const override;
    void ShootStance(bool entering) override;
    void MasterCasts(const CCreature* target) override;
    void MasterHit() override;
    void ShowHitWarning() override;
    void GaugeChanged(const CCreature& hero, PlayerGauge gauge) override;
    void ShowSkillCooldown(int32_t heroId, int32_t skillId, float seconds) override;
    void ShowShootCollect(bool active) override;
    bool AutoPlayOn() const override;
    void UpdateMasterBattle() override;
};

/// The camera, the sound manager and the scene's music, the effect manager and the engine's time scale.
class ClientEffects final : public FightEffects {
public:
    void SetCameraPerspective(bool perspective) override;
    void PlaySound(int32_t soundCsvId) override;
    void PlaySoundAt(int32_t soundCsvId, Vector3 at) override;
    void SetFightMusic(bool on) override;
    int32_t CreateEffect(int32_t effectId, Vector3 at, Vector3 dir) override;
    int32_t CreateEffectLoaded(int32_t effectId, Vector3 at, Vector3 dir, std::function<void()> loaded) override;
    int32_t CreateTimedEffect(int32_t effectId, Vector3 at, Vector3 dir, float lifeSeconds, float radius) override;
    int32_t CreateAreaEffect(int32_t effectId, Vector3 at, Vector3 dir, Vector3 size, float degrees) override;
    void PlaceEffect(int32_t handle, Vector3 at, Vector3 forward) override;
    void DestroyEffect(int32_t handle) override;
    void DestroySceneEffects(const std::vector<int32_t>& handles) override;
    void SlowMotion(float scale, float returnSeconds, float delaySeconds) override;
};

/// The fight UI's panels, the stage's shots and events, the scene's events and the cut-scenes.
class ClientStage final : public FightStage {
public:
    float MapLoadProgress() const override;
    void LoadingProgress(float progress) override;
    void ControlStarted(bool tutorial) override;
    void ShowRoomId(int32_t roomId) override;
    void ShowResult() override;
    void ShowEnemyWarning() override;
    std::function<void()> ShowBossWarning() override;
    int32_t CurrentShot() const override;
    void ReleaseShotWait() override;
    void TriggerStageEvent(int32_t shotId, int32_t eventId) override;
    void TriggerSceneEvent(std::string_view gameName, int32_t type, std::string_view para) override;
    void ShowCaption(const std::string& text, int32_t ms) override;
    void ReleaseTimelines() override;
};

/// The attribution service's funnel.
class ClientAnalytics final : public FightAnalytics {
public:
    void Track(KavoGame::StatEvent step) override;
};

/// The slow motion's and the prologue's services, and the fight resource table.
class ClientServices final : public PresentationServices {
public:
    std::vector<std::pair<std::string_view, BaseSingleton*>> LogicServices() override;
    std::optional<int32_t> ResourceIdOf(std::string_view name) const override;
};

/// Installs the client's side of each of the logic's interfaces, its views and the troops' link, keeping any that is
/// installed already.
void InstallClientPresentation();

}  // namespace kavo
