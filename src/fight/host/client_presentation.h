#pragma once

#include "fight/core/fight_presentation.h"

namespace kavo {

/// The client's answer to what the fight's logic asks of the presentation: the host component's switches, the
/// battle controls, the camera, the sound and the stage's shots. Installed when the fight registers.
class ClientPresentation final : public FightPresentation {
public:
    bool CooldownsOn() const override;
    bool CameraUsesAnimator() const override;
    bool FreeMode() const override;
    bool Editing() const override;
    void FightBegins() override;
    void FightEnds() override;
    void ShowEditorCells() override;
    void EditorCombatStarted() override;

    float MapLoadProgress() const override;
    void LoadingProgress(float progress) override;
    void ControlStarted(bool tutorial) override;
    void SetFightMusic(bool on) override;
    void ShowResult() override;
    void ShowRoomId(int32_t roomId) override;

    bool ShootHeld() const override;
    void ShootStance(bool entering) override;
    void MasterCasts(const CCreature* target) override;
    void MasterHit() override;
    void ShowHitWarning() override;
    void GaugeChanged(const CCreature& hero, PlayerGauge gauge) override;
    void MasterViewCreated(const std::shared_ptr<LogicView>& view) override;
    void ShowSkillCooldown(int32_t heroId, int32_t skillId, float seconds) override;
    void ShowShootCollect(bool active) override;
    bool AutoPlayOn() const override;
    void UpdateMasterBattle() override;
    void SetCameraPerspective(bool perspective) override;
    void ShowEnemyWarning() override;
    std::function<void()> ShowBossWarning() override;
    void ReleaseShotWait() override;
    bool HasModel(const CObject& thing) const override;
    void ModelTrigger(const CObject& thing, std::string_view name) override;
    void ReplaceSkillAnim(const CObject& thing, int32_t skillId, int32_t animId) override;

    void PlaySound(int32_t soundCsvId) override;
    void PlaySoundAt(int32_t soundCsvId, Vector3 at) override;
    void PlayAnima(const CObject& thing, int32_t animaId) override;
    void SetModelFlag(const CObject& thing, std::string_view name, bool value) override;
    int32_t CreateEffect(int32_t effectId, Vector3 at, Vector3 dir) override;
    void DestroyEffect(int32_t handle) override;
    int32_t CreateEffectLoaded(int32_t effectId, Vector3 at, Vector3 dir, std::function<void()> loaded) override;
    int32_t CreateTimedEffect(int32_t effectId, Vector3 at, Vector3 dir, float lifeSeconds, float radius) override;
    int32_t CreateAreaEffect(int32_t effectId, Vector3 at, Vector3 dir, Vector3 size, float degrees) override;
    void CreateBoneEffect(const CObject& thing, int32_t effectId, std::string_view bone) override;
    void PlaceEffect(int32_t handle, Vector3 at, Vector3 forward) override;
    void RageLooks(const CObject& thing, int32_t hitAnima, float scale, float seconds) override;
    void DestroySceneEffects(const std::vector<int32_t>& handles) override;
    void SlowMotion(float scale, float returnSeconds, float delaySeconds) override;
    void ReleaseTimelines() override;
    void TriggerSceneEvent(std::string_view gameName, int32_t type, std::string_view para) override;
    void ShowCaption(const std::string& text, int32_t ms) override;
    void TriggerStageEvent(int32_t shotId, int32_t eventId) override;
    int32_t CurrentShot() const override;
    void Track(KavoGame::StatEvent step) override;
    std::vector<std::pair<std::string_view, BaseSingleton*>> LogicServices() override;
    int64_t WallClockMs() const override;
    void SetFixedStep(float seconds) override;
    void SetTimeScale(float scale) override;
    int64_t ServerTickMs() const override;
    int32_t WallClockSeconds() const override;
    std::optional<int32_t> ResourceIdOf(std::string_view name) const override;
};

/// Installs the client's presentation unless one is installed.
void InstallClientPresentation();

}  // namespace kavo
