#pragma once

#include <memory>

#include "ui/framework/windows/window_base.h"

namespace kavo {

class Client;
class NetReq;

/// The loading window's controller. Its open action is the start-up of the whole client: connect, "init", bring the
/// assets up to date, start the scripts and wait for their login.
class LoadingCtl final : public WindowBaseCtl {
public:
    static void Init();
    /// The scripts report that the main scene is up.
    static void LoadMainScenFinish();
    /// Shows the privacy notice; `callback` runs when the player agrees.
    static void OpenPrivacyWindow(const Action& callback);

    Routine action_init(Params param) override;
    Routine action_open(Params param) override;
    Routine action_close(Params param) override;
    /// Runs beside the sequence and turns the download's bytes into progress.
    Routine action_check_progress(Params param);
    void action_error_commit();
    void action_force_update_call_back();
    void action_anim_event() { m_is_animation_finish = true; }

private:
    Routine RunSequence(Params param);
    void BeginRun(const Params& param);
    void ShowProgress(const Params& param, float progress, float max_progress);
    /// False, having told the player why, when the run cannot go on.
    bool AcceptInitAnswer(const NetReq& request);
    void SetErrorWindow(int32_t ret);
    Routine CheckIpAvailable();
    Routine CheckKavoAccountReplace();

    Routine UpdateAssets(float start_time);
    void WatchDownload(float min_progress, float max_progress);
    Routine WaitForDownload();
    Routine PrepareFightMode();
    Routine LogInThroughScripts();
    Routine Finish();
    void DestroyLogin();

    Ref<Client> m_fight_host;
    bool m_is_animation_finish = false;
    bool m_download_finish = false;
};

}  // namespace kavo
