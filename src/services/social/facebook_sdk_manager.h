#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/fwd.h"
#include "services/social/async_task.h"
#include "services/social/social_records.h"

namespace kavo {

/// The player's account on the social network: the login, the profile, friends, app requests and sharing. It keeps
/// the last answers in memory. While it is disabled, every request fails at once. Main thread only.
class FacebookSDKManager {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Pictures = OrderedMap<std::string, Ref<engine::Texture>>;
    using ResultCallback = Delegate<void(bool, social::ResultState)>;
    using PictureCallback = Delegate<void(bool, social::ResultState, Ref<engine::Texture>)>;
    using PicturesCallback = Delegate<void(bool, std::optional<Pictures>)>;
    using InviteCallback = Delegate<void(bool, social::ResultState, std::optional<social::InviteResult>)>;

    /// The one instance lives to the end of the process, so its tasks may point at it. Any thread may ask.
    static std::shared_ptr<FacebookSDKManager> GetInstance();

    void Enable() { mIsEnable = true; }
    void Disable() { mIsEnable = false; }
    bool IsEnable() const { return mIsEnable; }
    bool IsInitialized() const;
    bool IsLogined() const;

    const social::Profile& GetProfile() const { return m_profile; }
    std::optional<std::string> Token() const { return mIsEnable ? mToken : std::nullopt; }

    void Init(Action callback = {});
    /// Without permissions it asks for the public profile, the email address and the friends.
    void Login(ResultCallback callback = {}, Texts permissions = {});
    /// Initialises and logs in as far as need be, then loads the whole profile.
    void LoginAutomatically(ResultCallback callback = {}, Texts permissions = {});
    void Logout();

    void UpdateUserProfile(ResultCallback callback, social::Fields fields);
    void UpdateAllProfile(ResultCallback callback = {});
    void UpdateBaseProfile(ResultCallback callback = {});
    void UpdateFriendsProfile(ResultCallback callback = {});
    void UpdateInviteRequest(ResultCallback callback = {});
    void UpdateFriendsProfileOnly(ResultCallback callback = {});
    void DeleteInviteRequest(const std::string& request_id, ResultCallback callback = {});

    void GetPictureByUserId(const std::string& user_id, PictureCallback callback);
    void GetCurrentPicture(PictureCallback callback) { GetPictureByUserId("me", std::move(callback)); }
    /// Loads the friends first when none are known. After a failure it still gives the pictures that came.
    void GetFriendsPicture(PicturesCallback callback);

    /// Raises `FormatError` for a link without a scheme.
    void ShareLink(const std::string& link, ResultCallback callback = {});
    /// Sends an app request. The filters count only without recipients.
    void Notify(std::string message, InviteCallback callback, Texts to, std::string title, std::string data,
                Texts filters);
    void NotifyGameFriends(std::string message, InviteCallback callback, Texts to, std::string title, std::string data);
    void InviteFriends(std::string message, InviteCallback callback, Texts to, std::string title, std::string data);

    /// The callbacks of the open requests are never called.
    void CancelAllTask() { social::AsyncTask::CancelAll(); }

private:
    FacebookSDKManager() = default;

    social::TaskPtr InitTask(Action callback);
    social::TaskPtr LoginTask(ResultCallback callback, const Texts& permissions);
    social::TaskPtr GetProfileTask(social::Fields fields, ResultCallback callback);
    void RequestFriendsPictures(PicturesCallback callback);
    void TryGetToken();

    template <class... Extra>
    void Run(const social::TaskPtr& task, const Delegate<void(bool, social::ResultState, Extra...)>& callback) const;

    bool mIsEnable = true;
    std::optional<std::string> mToken;
    social::Profile m_profile;
};

}  // namespace kavo
