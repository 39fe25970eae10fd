#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/vector_types.h"
#include "fight/core/fight_presentation.h"
#include "fight/sync/stat_event.h"

namespace kavo {

class BaseSingleton;
class CCreature;
class CObject;
class LogicView;

/// The gauges of the master's battle controls that follow a property of the hero.
enum class PlayerGauge : int32_t { Health = 0, Energy = 1, Bullets = 2 };

/// What the fight's logic asks of the presentation at the moment it happens, beyond the view commands: the host's
/// switches, the battle controls, the camera's transitions, sounds and the stage's shots. Every call is made where
/// the logic stands in its frame, so the order of what is shown is the logic's. Without an installed presentation
/// (the logic alone) a request does nothing and a question gets the answer of a client without a host.
class FightPresentation {
public:
    FightPresentation() = default;
    FightPresentation(const FightPresentation&) = delete;
    FightPresentation& operator=(const FightPresentation&) = delete;
    virtual ~FightPresentation() = default;

    /// The installed presentation, or one that shows nothing.
    static FightPresentation& Current();
    /// The host installs its presentation once, before the first fight; it lives for the process.
    static void Install(std::unique_ptr<FightPresentation> presentation);
    static bool Installed();

    /// The host's switches: cooldowns kept by the logic, the animated camera, aiming by the stick's direction, and
    /// the level editor, which places and plays by hand.
    virtual bool CooldownsOn() const { return false; }
    virtual bool CameraUsesAnimator() const { return false; }
    virtual bool FreeMode() const { return false; }
    virtual bool Editing() const { return false; }
    /// A fight begins: the presentation drops what it kept of the last one.
    virtual void FightBegins() {}
    /// The fight is left: the presentation drops what it kept of it.
    virtual void FightEnds() {}
    /// The level editor's cell grid shows, and the editor hears that the fight is under way.
    virtual void ShowEditorCells() {}
    virtual void EditorCombatStarted() {}

    /// How far the scene's load has come, 0 to 1, and the loading panel showing a player's progress.
    virtual float MapLoadProgress() const { return 0; }
    virtual void LoadingProgress(float /*progress*/) {}
    /// The fight is handed to the players: the panels, the music or the tutorial's note, the editor.
    virtual void ControlStarted(bool /*tutorial*/) {}
    /// The fight's music plays or stops.
    virtual void SetFightMusic(bool /*on*/) {}
    /// The result panel shows.
    virtual void ShowResult() {}
    /// The number of the room that the server made.
    virtual void ShowRoomId(int32_t /*roomId*/) {}

    /// Whether the master's shoot control is held, which the hero's moves report to its view.
    virtual bool ShootHeld() const { return false; }
    /// The master enters or leaves the shooting stance: the control's state and the camera's transition.
    virtual void ShootStance(bool /*entering*/) {}
    /// The master casts a skill at `target` (null for none): the controls take the stick again when it ends.
    virtual void MasterCasts(const CCreature* /*target*/) {}
    /// A hit takes the master over: the controls send the held stick again afterwards, and warn of the attack.
    virtual void MasterHit() {}
    virtual void ShowHitWarning() {}
    /// A property behind one of the controls' gauges changed for a hero.
    virtual void GaugeChanged(const CCreature& /*hero*/, PlayerGauge /*gauge*/) {}
    /// The master's view exists: the camera follows it and the controls show and drive it.
    virtual void MasterViewCreated(const std::shared_ptr<LogicView>& /*view*/) {}
    /// Whether the user has the auto-play on.
    virtual bool AutoPlayOn() const { return false; }
    /// The controls follow the master's fight as the auto-play leads it.
    virtual void UpdateMasterBattle() {}
    /// The camera's perspective view, or its usual one.
    virtual void SetCameraPerspective(bool /*perspective*/) {}
    /// The warning of enemies ahead.
    virtual void ShowEnemyWarning() {}
    /// The boss warning; what it gives closes that warning, and is empty when there was none to show.
    virtual std::function<void()> ShowBossWarning() { return {}; }
    /// A shot that waits for a trigger goes on.
    virtual void ReleaseShotWait() {}
    /// Whether the thing's main model is there to animate.
    virtual bool HasModel(const CObject& /*thing*/) const { return false; }
    /// A trigger of the thing's main model's animator.
    virtual void ModelTrigger(const CObject& /*thing*/, std::string_view /*name*/) {}
    /// A skill of the thing's main model plays another animation.
    virtual void ReplaceSkillAnim(const CObject& /*thing*/, int32_t /*skillId*/, int32_t /*animId*/) {}
    /// A skill's cooldown of `seconds` on the master's controls.
    virtual void ShowSkillCooldown(int32_t /*heroId*/, int32_t /*skillId*/, float /*seconds*/) {}
    /// Whether the shoot-and-collect control shows, while something to collect is in reach.
    virtual void ShowShootCollect(bool /*active*/) {}

    /// A sound by its table id.
    virtual void PlaySound(int32_t /*soundCsvId*/) {}
    /// A sound by its table id, at a point of the world.
    virtual void PlaySoundAt(int32_t /*soundCsvId*/, Vector3 /*at*/) {}
    /// An animation of the thing's main model; nothing without a view.
    virtual void PlayAnima(const CObject& /*thing*/, int32_t /*animaId*/) {}
    /// A flag of the thing's main model's animator.
    virtual void SetModelFlag(const CObject& /*thing*/, std::string_view /*name*/, bool /*value*/) {}
    /// An effect at a point of the world, turned by `dir`; its handle, which the logic may destroy it by.
    virtual int32_t CreateEffect(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/) { return 0; }
    virtual void DestroyEffect(int32_t /*handle*/) {}
    /// An effect as `CreateEffect` makes it, which calls `loaded` once its entity is in.
    virtual int32_t CreateEffectLoaded(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/,
                                       std::function<void()> /*loaded*/) {
        return 0;
    }
    /// An effect that goes by itself after `lifeSeconds`, sized by `radius`: the mark of a charged shot.
    virtual int32_t CreateTimedEffect(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/, float /*lifeSeconds*/,
                                      float /*radius*/) {
        return 0;
    }
    /// A map area's ground mark, scaled to the area's `size` and turned by `degrees` once it has loaded.
    virtual int32_t CreateAreaEffect(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/, Vector3 /*size*/,
                                     float /*degrees*/) {
        return 0;
    }
    /// An effect on a bone of the thing's main model (the model's root for an empty name); nothing without a model.
    virtual void CreateBoneEffect(const CObject& /*thing*/, int32_t /*effectId*/, std::string_view /*bone*/) {}
    /// Once its entity is in, the effect stands at `at`, facing `forward`.
    virtual void PlaceEffect(int32_t /*handle*/, Vector3 /*at*/, Vector3 /*forward*/) {}
    /// The thing's main model in a rage: the one hit animation it plays, and the size it grows to in `seconds`.
    virtual void RageLooks(const CObject& /*thing*/, int32_t /*hitAnima*/, float /*scale*/, float /*seconds*/) {}
    /// The scene's effects by their handles, while the effect manager is there.
    virtual void DestroySceneEffects(const std::vector<int32_t>& /*handles*/) {}
    /// The engine's clock slows to `scale` and, after `delaySeconds`, returns to its pace in `returnSeconds`. The
    /// logic keeps its own pace, since the fixed step follows the scale.
    virtual void SlowMotion(float /*scale*/, float /*returnSeconds*/, float /*delaySeconds*/) {}
    /// The cut-scenes give back the monsters they borrowed, before the fight's tables let them go.
    virtual void ReleaseTimelines() {}
    /// A scene's own event, which the stage's table names by the scene object's name, a kind and its parameter.
    virtual void TriggerSceneEvent(std::string_view /*gameName*/, int32_t /*type*/, std::string_view /*para*/) {}
    /// A caption across the screen for `ms` milliseconds.
    virtual void ShowCaption(const std::string& /*text*/, int32_t /*ms*/) {}
    /// A stage event by its table id, in the current shot.
    virtual void TriggerStageEvent(int32_t /*shotId*/, int32_t /*eventId*/) {}
    /// The stage's current shot, -1 without one.
    virtual int32_t CurrentShot() const { return -1; }
    /// A step of the new-player funnel, for the attribution service.
    virtual void Track(KavoGame::StatEvent /*step*/) {}
    /// The presentation's services that the logic's registry lists after its own, in this order: the slow motion's
    /// "TimeScaleMgr" and the prologue's "GameArchiveMgr". They are the presentation's, for the process.
    virtual std::vector<std::pair<std::string_view, BaseSingleton*>> LogicServices() { return {}; }
    /// The host's clock: the wall clock in milliseconds since 1970, 0 without a host.
    virtual int64_t WallClockMs() const { return 0; }
    /// The host's fixed step, which drives the logic's frames, and its time scale, which a forced pause sets to 0.
    virtual void SetFixedStep(float /*seconds*/) {}
    virtual void SetTimeScale(float /*scale*/) {}
    /// The server's tick count in milliseconds, 0 without a clock.
    virtual int64_t ServerTickMs() const { return 0; }
    /// Whole seconds of UTC wall-clock time since 1970, 0 without a clock. It only stamps what the logic makes and
    /// decides nothing, since no two clients read the same.
    virtual int32_t WallClockSeconds() const { return 0; }
    /// The fight resource table's id of a resource name; none for a name it lacks, which the table logs, or
    /// without the table.
    virtual std::optional<int32_t> ResourceIdOf(std::string_view /*name*/) const { return std::nullopt; }
};

}  // namespace kavo
