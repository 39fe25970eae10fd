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

    float MapLoadProgress() const override;
    void LoadingProgress(float progress) override;
    void ControlStarted(bool tutorial) override;
    void SetFightMusic(bool on) override;
    void ShowResult() override;
    void ShowRoomId(int32_t roomId) override;

    bool ShootHeld() const override;
    void ShootStance(bool entering) override;
    void MasterCasts(const CCreature* target) override;
    void GaugeChanged(const CCreature& hero, PlayerGauge gauge) override;
    void MasterViewCreated(const std::shared_ptr<CViewCreature>& view) override;
    void ShowShootCollect(bool active) override;

    void PlaySound(int32_t soundCsvId) override;
    void PlaySoundAt(int32_t soundCsvId, Vector3 at) override;
    void PlayAnima(const CObject& thing, int32_t animaId) override;
    void SetModelFlag(const CObject& thing, std::string_view name, bool value) override;
    int32_t CurrentShot() const override;
    int64_t ServerTickMs() const override;
};

/// Installs the client's presentation unless one is installed.
void InstallClientPresentation();

}  // namespace kavo
