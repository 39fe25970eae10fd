#pragma once

#include <string>

#include "app/audio/enum_music.h"
#include "platform/engine/fwd.h"

namespace kavo {

/// The choice of a click sound.
struct AudioData {
    Enum_Music m_music = Enum_Music::none;
    bool m_restart = false;
    float m_volume = 1;
};

/// The front end of `MusicManager`: its scene-music list, its switches and the click sounds of buttons.
namespace AudioModel {

/// Listens to the two switch messages.
void Init();
/// Names the scene music and takes the switches from the local configuration.
void InitMusicData();

/// The clip that stands in for a retired one; any other name as it is.
std::string MapAudioClip(const std::string& name);

/// Plays the button's own sound, or `music` when it has none.
void HandleClickAudio(Ref<Node> button, Enum_Music music);
AudioData GetAudioClipName(Ref<Node> button);
AudioData HandleMainUiwindowClickName(Ref<Node> button);
std::string GetBtnLabelText(Ref<Node> button);

}  // namespace AudioModel
}  // namespace kavo
