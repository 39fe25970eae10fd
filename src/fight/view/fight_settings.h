#pragma once

#include <cstdint>

#include "platform/engine/maths.h"

namespace kavo {

/// How much the device can draw, as the host measures it when it is first found.
enum class EnumDeviceLevel : int32_t { Low = 0, Medium = 1, High = 2 };

/// What the host tunes of the fight's presentation. The host holds the one record, whose fields a scene sets by these
/// names, and keeps it current; the presentation reads it through `HostSettings`, and the player's own switches (the
/// cooldowns, the fire mode, the real-time shadows, the test group, the chosen character) change it there.
struct FightSettings {
    /// The stage started when none is given, unless the scene sets another.
    static constexpr int32_t kDefaultStageId = 1;
    /// The fight's bundles are fetched from their full location instead of through the asset update.
    static inline bool UseLocalAB = false;

    EnumDeviceLevel DeviceLevel() const { return _deviceLevel; }

    /// The fight runs as a scene of its own: it starts with its host, keeps its panels' fonts and asks no script
    /// for its texts.
    bool isFightScene = false;
    /// The test start: the default stage at the loading's end, the guide's test tools, the panels' own fonts.
    bool isTestMode = true;
    /// The test group chosen by hand in the test panel; -1 leaves it to the stored one.
    int32_t test_ABTest = -1;
    int32_t m_DefaultStageId = kDefaultStageId;
    /// Skill cooldowns apply only when set.
    bool m_cd = false;
    /// The fight camera's field of view, in degrees.
    int32_t m_mobaCameraFov = 20;
    /// Where the fight camera stands from its target.
    Vector3 CameraOffset{0};
    /// The camera's offsets while running and while aiming, and its yaw while aiming: read in the editor's debug
    /// camera only, which otherwise has fixed ones.
    Vector3 RunOffset{0};
    Vector3 ShootOffset{0};
    float RotateY = 0;
    /// The camera follows its animator instead of an offset.
    bool CameraUseAnimator = false;
    /// Models cast real-time shadows instead of their fixed shadow; the host turns it off when it is found.
    bool OpenRealtimeShadow = true;
    /// Free aim, with the cross-hair and the aiming stick, instead of the automatic fire button.
    bool m_FreeMode = true;
    /// Measured by the host when it is found; low until then.
    EnumDeviceLevel _deviceLevel = EnumDeviceLevel::Low;
    /// The character last chosen in the hero selection.
    int32_t SelectCharacterIndex = 1;
};

/// How the presentation reaches the host. The host installs it when the fight registers and when a host is made;
/// until then there is no host: no settings and no editor.
struct FightSettingsSource {
    /// Looks for the host, setting it up when it is first found.
    FightSettings* (*find)() = nullptr;
    /// The host found before, without looking for it.
    FightSettings* (*found)() = nullptr;
    /// The fight runs in the level editor.
    bool (*editing)() = nullptr;
};

void InstallFightSettings(FightSettingsSource source);

/// The host's settings, null while there is no host. The first call looks for the host and sets it up, so that what
/// it measures is there. Read them where they are used and keep no pointer: the host may go.
FightSettings* HostSettings();
/// The settings of a host that something has looked for already; never looks itself. Null before, or once it went.
FightSettings* FoundHostSettings();
/// The fight runs in the level editor.
bool HostEditing();

}  // namespace kavo
