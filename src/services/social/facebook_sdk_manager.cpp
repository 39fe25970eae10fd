/*
 * Turns requests to the platform's social service into tasks with two halves: one asks the
 * service, the other classifies the answer, updates the token or profile and calls the caller
 * back. The public requests build such a task and hand it to Run, which starts it or, while the
 * manager is disabled, fails the callback at once. LoginAutomatically chains tasks one after
 * another, and the friends' pictures load side by side. The token, the user id and the permissions
 * come from the service's current access token, and the rest of the profile from decoded answers.
 */
#include "services/social/facebook_sdk_manager.h"

#include "base/text.h"
#include "base/uri.h"
#include "platform/engine/render/texture.h"
#include "platform/sdk/social.h"
#include "services/social/social_answers.h"
#include "services/social/social_log.h"

namespace kavo {
namespace {

namespace service = sdk::Social;
using social::Complain;
using social::Fields;
using social::ResultState;
using social::TaskPtr;

using Asking = std::function<void(service::Handler)>;

const std::vector<std::string> sDefaultPermissionList = {"public_profile", "email", "user_friends"};
// Stands in where there is no answer to classify: the manager is disabled, or an automatic login
// stopped before its profile step.
const ResultState kGenericError{ResultState::STATE_ERROR};

/// A task that succeeds when its answer is a normal one. `take` gets an empty result in place of a missing one.
TaskPtr MakeTask(Asking ask, std::function<void(const ResultState&, const service::Result&)> take) {
    // The optional keeps a missing answer apart from an answer that carries an error, and Classify
    // gives the two different states.
    return std::make_shared<social::ServiceTask<std::optional<service::Result>>>(
        std::move(ask), [take = std::move(take)](const std::optional<service::Result>& result) {
            // The take function runs before the task returns its success, so in a chain the
            // profile is already updated when the executor learns the outcome of the step.
            const ResultState state = social::Classify(result);
            take(state, result.value_or(service::Result()));
            return state.IsSuccess();
        });
}

// The path is captured by value because the request goes out only when the task is started, and
// the caller's string may be gone by then.
Asking Query(std::string path, service::HttpMethod method = service::HttpMethod::Get) {
    return [path = std::move(path), method](service::Handler handler) { service::Query(path, method, handler); };
}

// With the default separator a failed login is logged as "login failed , state : S , message : M".
// Success logs nothing.
void LogIfFailed(const std::string& what, const ResultState& state, const std::string& separator = " , ") {
    if (!state.IsSuccess())
        Complain(what + " failed , state : " + state.ToString() + separator + "message : " + state.mMessage);
}

// The id is escaped so that it stays one segment of the path. For the id "me", which
// GetCurrentPicture passes, the path becomes "/me/picture".
TaskPtr GetUserPictureTask(const std::string& user_id, FacebookSDKManager::PictureCallback callback) {
    return MakeTask(Query("/" + EscapeUrl(user_id) + "/picture"),
                    [callback](const ResultState& state, const service::Result& result) {
                        LogIfFailed("get user picture", state);
                        callback(state.IsSuccess(), state, result.m_texture);
                    });
}

}  // namespace

// The callback here serves only the disabled case, so the task must already hold its own copy for
// the real answer. Extra stands for the arguments after the state, which are filled with default
// values: a null picture for a PictureCallback, an empty optional for an InviteCallback, nothing
// for a ResultCallback.
template <class... Extra>
void FacebookSDKManager::Run(const TaskPtr& task, const Delegate<void(bool, ResultState, Extra...)>& callback) const {
    if (mIsEnable)
        task->Request();
    else
        callback(false, kGenericError, Extra()...);
}

std::shared_ptr<FacebookSDKManager> FacebookSDKManager::GetInstance() {
    // make_shared cannot reach the private constructor, so this member builds a temporary and the
    // shared instance is constructed from it. The local static is initialised once, even when
    // several threads arrive together.
    static const auto sInstance = std::make_shared<FacebookSDKManager>(FacebookSDKManager());
    return sInstance;
}

bool FacebookSDKManager::IsInitialized() const {
    return service::IsInitialized();
}

// Asks the service and not mToken, so a token that the service already holds counts before
// TryGetToken has copied it.
bool FacebookSDKManager::IsLogined() const {
    return service::CurrentAccessToken().has_value();
}

// Copies the service's current session into the manager. Without a current token the stored values
// stay as they are; Logout is what clears them.
void FacebookSDKManager::TryGetToken() {
    if (const std::optional<service::AccessToken>& token = service::CurrentAccessToken()) {
        mToken = token->m_text;
        m_profile.mId = token->m_user_id;
        m_profile.mValidPermissionList = token->m_permissions;
    }
}

TaskPtr FacebookSDKManager::InitTask(Action callback) {
    // When the service is already up, the handler is called at once, inside the request itself, so
    // the callback can run before Init returns. The service's own initialise callback carries no
    // outcome to pass on.
    const auto ask = [](const social::ServiceTask<bool>::Handler& done) {
        service::IsInitialized() ? done(true) : service::Initialize([done] { done(true); });
    };
    return std::make_shared<social::ServiceTask<bool>>(ask, [this, callback](bool initialized) {
        // The token is read first, so that the callback can already use the token and user id of a
        // session the service holds.
        TryGetToken();
        callback();
        return initialized;
    });
}

TaskPtr FacebookSDKManager::LoginTask(ResultCallback callback, const Texts& permissions) {
    // Binds a copy of the permission list, which leaves the handler as the one argument the task
    // has to supply.
    return MakeTask(std::bind_front(&service::LogInWithReadPermissions, permissions.value_or(sDefaultPermissionList)),
                    [this, callback](const ResultState& state, const service::Result&) {
                        // Runs after a failed login too, before the callback, so what the callback
                        // reads from the manager matches any token the service has at that moment.
                        TryGetToken();
                        LogIfFailed("login", state);
                        callback(state.IsSuccess(), state);
                    });
}

// The same fields build the query and steer the decoding, so parts of the profile that were not
// asked for keep their old values. After a failed answer the whole profile stays as it was.
TaskPtr FacebookSDKManager::GetProfileTask(Fields fields, ResultCallback callback) {
    return MakeTask(Query("/me?" + fields.ToString()),
                    [this, fields, callback](const ResultState& state, const service::Result& result) {
                        if (state.IsSuccess())
                            social::DecodeProfile(result.m_raw.value_or(""), fields, m_profile);
                        else
                            Complain("update user profile failed");
                        callback(state.IsSuccess(), state);
                    });
}

// While the manager is disabled the callback still runs, at once and without initialising, so
// being called back does not show that the service is up.
void FacebookSDKManager::Init(Action callback) {
    mIsEnable ? InitTask(callback)->Request() : callback();
}

void FacebookSDKManager::Login(ResultCallback callback, Texts permissions) {
    Run(LoginTask(callback, permissions), callback);
}

void FacebookSDKManager::LoginAutomatically(ResultCallback callback, Texts permissions) {
    const auto steps = std::make_shared<social::SerialAsyncTaskExecutor>();
    if (!IsInitialized())
        steps->AddTask(InitTask({}));
    if (!IsLogined())
        steps->AddTask(LoginTask({}, permissions));

    // The profile step reports its own outcome; the executor reports only a failure before it.
    const auto unreported = std::make_shared<ResultCallback>(callback);
    // Takes the callback out before calling it, so the caller hears one outcome. If the login step
    // fails, the executor's call delivers the generic error. If the profile step has reported, the
    // callback is already empty and the executor's later call does nothing.
    const auto report = [unreported](bool success, const ResultState& state) {
        std::exchange(*unreported, {})(success, state);
    };
    steps->AddTask(GetProfileTask(Fields(), report));
    steps->ExecuteFinishedCallback = [report](bool) { report(false, kGenericError); };
    // Run gets the plain callback, because a disabled manager never starts the steps and neither
    // path to the report would be taken.
    Run(steps, callback);
}

// Works while the manager is disabled as well. The whole profile goes, friends and invite requests
// included, so nothing of this player is left for the next one.
void FacebookSDKManager::Logout() {
    service::LogOut();
    mToken.reset();
    m_profile = {};
}

void FacebookSDKManager::UpdateUserProfile(ResultCallback callback, Fields fields) {
    Run(GetProfileTask(std::move(fields), callback), callback);
}

void FacebookSDKManager::UpdateAllProfile(ResultCallback callback) {
    UpdateUserProfile(callback, Fields());
}

void FacebookSDKManager::UpdateBaseProfile(ResultCallback callback) {
    UpdateUserProfile(callback, Fields::Base());
}

void FacebookSDKManager::UpdateFriendsProfile(ResultCallback callback) {
    UpdateUserProfile(callback, Fields({Fields::FRIENDS}));
}

void FacebookSDKManager::UpdateInviteRequest(ResultCallback callback) {
    UpdateUserProfile(callback, Fields({Fields::APP_REQUESTS}));
}

// Asks for the friends list directly instead of as a field of the player. The answer then has its
// data array at the top level and needs the stricter DecodeFriendsOnly.
void FacebookSDKManager::UpdateFriendsProfileOnly(ResultCallback callback) {
    const auto take = [this, callback](const ResultState& state, const service::Result& result) {
        if (state.IsSuccess())
            social::DecodeFriendsOnly(result.m_raw.value_or(""), m_profile);
        else
            Complain("get friends profile failed");
        callback(state.IsSuccess(), state);
    };
    Run(MakeTask(Query("/me/friends?fields=id,name,first_name,picture"), take), callback);
}

// Deletes the request at the service only. The profile's own list still holds it until an update
// of the invite requests replaces that list.
void FacebookSDKManager::DeleteInviteRequest(const std::string& request_id, ResultCallback callback) {
    const auto take = [callback](const ResultState& state, const service::Result&) {
        LogIfFailed("delete invite request", state, ", ");
        callback(state.IsSuccess(), state);
    };
    Run(MakeTask(Query("/" + EscapeUrl(request_id), service::HttpMethod::Delete), take), callback);
}

void FacebookSDKManager::GetPictureByUserId(const std::string& user_id, PictureCallback callback) {
    Run(GetUserPictureTask(user_id, callback), callback);
}

// With known friends the downloads start directly. Otherwise the friends are loaded first, and
// that path also covers the disabled manager: the update fails in Run, and the callback gets false
// and no pictures.
void FacebookSDKManager::GetFriendsPicture(PicturesCallback callback) {
    if (mIsEnable && !m_profile.mFriendList.empty())
        return RequestFriendsPictures(callback);
    UpdateFriendsProfile([this, callback](bool success, const ResultState&) {
        success ? RequestFriendsPictures(callback) : callback(false, std::nullopt);
    });
}

void FacebookSDKManager::RequestFriendsPictures(PicturesCallback callback) {
    // Shared by the download callbacks and the final one, which run after this method has
    // returned.
    const auto pictures = std::make_shared<Pictures>();
    const auto downloads = std::make_shared<social::ConcurrentAsyncTaskExecutor>();
    for (const social::Friend& entry : m_profile.mFriendList) {
        // The id is copied, since the friend list may be replaced while the downloads are open. An
        // answer without a texture counts as missing even when the request succeeded.
        const auto keep = [pictures, id = entry.mId](bool success, const ResultState&, Ref<engine::Texture> picture) {
            if (success && picture)
                pictures->Set(id, picture);
            else
                Complain("get friend picture failed , id : " + id);
        };
        downloads->AddTask(GetUserPictureTask(entry.mId, keep));
    }
    downloads->ExecuteFinishedCallback = [pictures, callback](bool success) { callback(success, *pictures); };
    downloads->Request();
}

void FacebookSDKManager::ShareLink(const std::string& link, ResultCallback callback) {
    // The check runs when the task is started, not when it is built, so a disabled manager fails
    // the callback instead of raising. Only a colon is looked for: "abc" raises, "x:y" goes
    // through.
    const auto ask = [link](service::Handler handler) {
        if (!Contains(link, ":"))
            throw FormatError("\"" + link + "\" is not a link");
        service::ShareLink(link, std::move(handler));
    };
    const auto take = [callback](const ResultState& state, const service::Result&) {
        LogIfFailed("share link", state);
        callback(state.IsSuccess(), state);
    };
    Run(MakeTask(ask, take), callback);
}

void FacebookSDKManager::Notify(std::string message, InviteCallback callback, Texts to, std::string title,
                                std::string data, Texts filters) {
    // Recipients win over filters: once a list is given, the filters are dropped. The app_users
    // filter of NotifyGameFriends and the app_non_users filter of InviteFriends therefore matter
    // only when no recipients are passed.
    const service::AppRequest request{message, to, to ? Texts() : filters, data, title};
    const auto ask = [request](service::Handler handler) {
        // The mode is a setting of the service, not of this one request, and it stays on Feed
        // afterwards, for ShareLink too.
        if (service::GetShareDialogMode() != service::ShareDialogMode::Feed)
            service::SetShareDialogMode(service::ShareDialogMode::Feed);
        service::SendAppRequest(request, std::move(handler));
    };
    const auto take = [callback](const ResultState& state, const service::Result& result) {
        LogIfFailed("send notification", state);
        // The answer is decoded whatever the state is, so the callback must go by the success flag
        // and not by the presence of an invite result.
        callback(state.IsSuccess(), state, social::DecodeInviteResult(result.m_raw.value_or("")));
    };
    Run(MakeTask(ask, take), callback);
}

void FacebookSDKManager::NotifyGameFriends(std::string message, InviteCallback callback, Texts to, std::string title,
                                           std::string data) {
    Notify(message, callback, to, title, data, std::vector<std::string>{"app_users"});
}

void FacebookSDKManager::InviteFriends(std::string message, InviteCallback callback, Texts to, std::string title,
                                       std::string data) {
    Notify(message, callback, to, title, data, std::vector<std::string>{"app_non_users"});
}

}  // namespace kavo
