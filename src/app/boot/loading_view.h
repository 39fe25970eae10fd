#pragma once

#include "ui/framework/windows/window_base.h"

namespace kavo {

/// The loading window: background, logo, a tip, and a bar that creeps towards its target and never moves back.
class LoadingView final : public WindowBaseView {
public:
    void view_init(Params view_table) override;
    Routine view_open(Params view_table) override;
    Routine view_close(Params view_table) override;
    void view_check_progress(Params view_table);

    /// For the events of the window's animations.
    void PlayLogoEffect();
    void PlayLoadingEffect();

private:
    void ShowBackground();
    void UpdateSizeLabel();
    void StepProgress();
    Routine StepBar(float target);
    void MoveTrail();
    Ref<Node> AddEffect(Ref<Node> effect);
    Routine LoadLogoEffect();
    Routine LoadLoadingEffect();

    Params m_invoke_param;
    float m_start_time = 0;
    float m_last_progress = -1;
    std::string m_tip_label;
    Ref<engine::Texture> bg_obj_1;
    bool bg_has_init = false;
    Ref<Node> mTrailEffect;
    Ref<Node> mLogoEffect;
    Ref<Node> mLoadingEffect;
};

}  // namespace kavo
