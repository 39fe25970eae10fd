/*
 * Chooses the clip that a button click plays, and hands the scene-music list and the two switches
 * to `MusicManager`. A click enters at `HandleClickAudio`, which asks `GetAudioClipName` for a
 * choice by window and node name, falls back on the caller's sound and plays the result under its
 * enum name. The listeners added by `Init` pass on later changes of the switches.
 */
#include "app/audio/audio_model.h"

#include "app/audio/music_manager.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "core/util/util_nodes.h"
#include "platform/widgets/label.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo::AudioModel {
namespace {

using enum Enum_Music;

constexpr std::pair<std::string_view, Enum_Music> kMainWindowClicks[] = {
    {"server_map_btn", Click_Map},
    {"main_scene_btn", Click_Map},
    {"kindom_server_btn", Click_Map},
    {"world_map_btn", Click_Map},
    {"server_btn", Click_Map},
    {"main_items_btn", Click_Menu},
    {"main_alliance_btn", Click_Menu},
    {"main_more_btn", Click_Menu},
    {"main_quests_btn", Click_Menu},
    {"main_mail_btn", Click_Menu},
    {"iap_promote_box", Click_Gems},
    {"gems_info_root", Click_Gems},
    {"vip_btn", Click_VIP},
};

void action_background_switch_update(Params param) {
    MusicManager::SetBackgoundSwitch(param.Get("turn_on").AsBool());
}

void action_sound_switch_update(Params param) {
    MusicManager::SetSoundSwitch(param.Get("turn_on").AsBool());
}

}  // namespace

void Init() {
    MsgManager::AddListener("music:action_background_switch_update", Callback<Params>(action_background_switch_update));
    MsgManager::AddListener("music:action_sound_switch_update", Callback<Params>(action_sound_switch_update));
}

void InitMusicData() {
    // The order matters: `GetCurPlayingBGM` returns the first of these that is playing. Each call
    // appends, so a second one would list the names twice.
    for (const Enum_Music music : {main_scene1, main_scene2, o_comming_attack, start_music, world_scene, dragon_scene})
        MusicManager::InitBackgoundMusic({EnumName(music)});
    MusicManager::InitMusicSwitch(ConfigUtil::GetBoolField(ConfigType::MusicOn),
                                  ConfigUtil::GetBoolField(ConfigType::SoundOn));
}

std::string MapAudioClip(const std::string& name) {
    // `MusicManager::Play` applies this, so the sound is recorded as "Click_Common".
    return name == "a_normal_click" ? "Click_Common" : name;
}

void HandleClickAudio(Ref<Node> button, Enum_Music music) {
    AudioData choice = GetAudioClipName(button);
    if (choice.m_music == none)
        choice.m_music = music;
    // Still `none` when neither the button nor the caller names a sound; the click is then silent.
    if (choice.m_music != none)
        MusicManager::Play(EnumName(choice.m_music), /*restart=*/true, choice.m_volume, /*is_loop=*/false);
}

AudioData GetAudioClipName(Ref<Node> button) {
    AudioData choice;
    if (WindowManager::GetWindowName(button) == "Main")
        choice = HandleMainUiwindowClickName(button);
    // Tested last and in any window, so it overrides a choice made for "Main".
    if (button->Name() == "gem_btn")
        choice.m_music = Click_Gems;
    return choice;
}

AudioData HandleMainUiwindowClickName(Ref<Node> button) {
    for (const auto& [name, music] : kMainWindowClicks)
        if (name == button->Name())
            return {.m_music = music, .m_restart = music == Click_Map};
    // The default choice is `none`, which lets the caller's sound through.
    return {};
}

std::string GetBtnLabelText(Ref<Node> button) {
    const auto label = Util::GetOneWidget<widgets::Label>(button);
    return label ? label->Text() : "";
}

}  // namespace kavo::AudioModel
