/*
 * Exposes FacebookSDKManager and its records to scripts. The small templates wrap member functions
 * so that a script passes a plain function, and the adapters ForResult and ForInvite turn that
 * function into the delegate the manager expects. When an answer comes, the adapter packs it into
 * one array and CallWithArray hands it to the script. Profile data goes the other way, as copies
 * read through properties.
 */
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"
#include "services/bindings.h"
#include "services/social/facebook_sdk_manager.h"

namespace kavo {
namespace {

using script::Function;
using social::Fields;
using social::Friend;
using social::InviteRequest;
using social::InviteResult;
using social::Profile;
using social::ResultState;
using Social = FacebookSDKManager;

// In the script forms, a callback gets one array of plain values.

void CallWithArray(const Function& callback, Value::List values) {
    // A request can outlive the script function it was given, so the check is made at the moment
    // of the call and not when the request starts.
    if (callback.IsStale())
        throw social::ReleasedCallbackError();
    callback.Call(Value(std::move(values)));
}

// The script gets [success, state, message]. The function is captured by value, because the
// delegate is kept until the answer arrives.
Social::ResultCallback ForResult(Function callback) {
    return [callback](bool success, const ResultState& state) {
        CallWithArray(callback, {success, state.mState, state.mMessage});
    };
}

// The array has five places in both cases: success, state, message, request id, recipient ids.
// Without an invite result the fourth is the number 0 and the fifth an empty value, so a script
// can tell a sent request by a text in the fourth place.
Social::InviteCallback ForInvite(Function callback) {
    return [callback](bool success, const ResultState& state, const std::optional<InviteResult>& sent) {
        CallWithArray(callback, {success, state.mState, state.mMessage, sent ? Value(sent->mRequestId) : Value(0),
                                 sent ? Value::From(sent->mToIdList) : Value()});
    };
}

// The operation is a template argument, so each bound method becomes a plain function with no
// state of its own. It fits operations whose one argument is a ResultCallback.
template <auto Operation>
void Updating(Social& self, Function callback) {
    (self.*Operation)(ForResult(callback));
}

// Permissions that the script leaves out reach the manager as an empty optional, which makes
// LoginTask use its default list.
template <auto Operation>
void LoggingIn(Social& self, Function callback, Social::Texts permissions) {
    (self.*Operation)(ForResult(callback), permissions);
}

// For operations on one text, such as a request id or a link. The script passes the text first and
// the function second.
template <auto Operation>
void ActingOn(Social& self, const std::string& subject, Function callback) {
    (self.*Operation)(subject, ForResult(callback));
}

// Keeps the argument order of NotifyGameFriends and InviteFriends, which choose the filter
// themselves, so the script cannot pass one here.
template <auto Operation>
void Inviting(Social& self, std::string message, Function callback, Social::Texts to, std::string title,
              std::string data) {
    (self.*Operation)(message, ForInvite(callback), to, title, data);
}

// The auto return type drops the reference, so a script gets a copy of the member. A list read
// before an update does not change with it and has to be read again.
template <auto Member>
auto OfProfile(const Social& self) {
    return self.GetProfile().*Member;
}

void BindRecords(script::Module& lua) {
    lua.Class<ResultState>("FacebookSDKManager.ResultState")
        .ReadOnlyField("State", &ResultState::mState)
        .ReadOnlyField("Message", &ResultState::mMessage)
        .Method("__tostring", &ResultState::ToString);
    // A script builds the set from an array of field names and passes it to UpdateUserProfile.
    lua.Class<Fields>("FacebookSDKManager.Fields")
        .Constructor<std::vector<std::string>>()
        .Method("Contains", &Fields::Contains)
        .Method("__tostring", &Fields::ToString);
    // First name and picture address are writable, but a friend taken from the FriendList property
    // belongs to a copy, so writing to it leaves the manager's profile alone.
    lua.Class<Friend>("FacebookSDKManager.Friend")
        .ReadOnlyField("Id", &Friend::mId)
        .ReadOnlyField("Name", &Friend::mName)
        .Field("FirstName", &Friend::mFirstName)
        .Field("PictureUrl", &Friend::mPictureUrl)
        .Method("__tostring", &Friend::ToString);
    // The creation time comes in two forms: CreatedTime is the text as the service sent it,
    // CreatedDateTime the same moment in Unix seconds.
    lua.Class<InviteRequest>("FacebookSDKManager.InviteRequest")
        .ReadOnlyField("Id", &InviteRequest::mId)
        .ReadOnlyField("CreatedTime", &InviteRequest::mCreatedTime)
        .Property("CreatedDateTime",
                  [](const InviteRequest& request) { return request.CreatedDateTime().UnixSeconds(); })
        .ReadOnlyField("Message", &InviteRequest::mMessage)
        .ReadOnlyField("Data", &InviteRequest::mData)
        .ReadOnlyField("FromId", &InviteRequest::mFromId)
        .ReadOnlyField("FromName", &InviteRequest::mFromName)
        .ReadOnlyField("ToId", &InviteRequest::mToId)
        .ReadOnlyField("ToName", &InviteRequest::mToName)
        .Method("__tostring", &InviteRequest::ToString);
    lua.Class<InviteResult>("FacebookSDKManager.InviteResult")
        .ReadOnlyField("RequestId", &InviteResult::mRequestId)
        .ReadOnlyField("ToIdList", &InviteResult::mToIdList)
        .Method("__tostring", &InviteResult::ToString);
}

}  // namespace

void BindFacebookSDKManager(script::Module& lua) {
    BindRecords(lua);
    // Three lists have two names each, for example Friends and FriendList, and both names read the
    // same member. Methods bound straight to the manager, such as Notify, UpdateFriendsProfileOnly
    // and the picture methods, do not pass through CallWithArray, so the one-array form does not
    // apply to their callbacks.
    lua.Class<Social>("FacebookSDKManager")
        .Static("GetInstance", &Social::GetInstance)
        .Property("Id", &OfProfile<&Profile::mId>)
        .Property("Name", &OfProfile<&Profile::mName>)
        .Property("Email", &OfProfile<&Profile::mEmail>)
        .Property("PictureUrl", &OfProfile<&Profile::mPictureUrl>)
        .Property("FirstName", &OfProfile<&Profile::mFirstName>)
        .Property("LastName", &OfProfile<&Profile::mLastName>)
        .Property("MiddleName", &OfProfile<&Profile::mMiddleName>)
        .Property("NameFormat", &OfProfile<&Profile::mNameFormat>)
        .Property("ShortName", &OfProfile<&Profile::mShortName>)
        .Property("ValidPermissionList", &OfProfile<&Profile::mValidPermissionList>)
        .Property("ValidPermissions", &OfProfile<&Profile::mValidPermissionList>)
        .Property("FriendList", &OfProfile<&Profile::mFriendList>)
        .Property("Friends", &OfProfile<&Profile::mFriendList>)
        .Property("InviteRequestList", &OfProfile<&Profile::mInviteRequestList>)
        .Property("InviteRequests", &OfProfile<&Profile::mInviteRequestList>)
        .Property("Token", &Social::Token)
        .Property("IsLogined", &Social::IsLogined)
        .Property("IsInitialized", &Social::IsInitialized)
        .Method("Enable", &Social::Enable)
        .Method("Disable", &Social::Disable)
        .Method("IsEnable", &Social::IsEnable)
        .Method("Init", &Social::Init)
        .Method("Login", &LoggingIn<&Social::Login>)
        .Method("LoginAutomatically", &LoggingIn<&Social::LoginAutomatically>)
        .Method("Logout", &Social::Logout)
        .Method("UpdateUserProfile",
                [](Social& self, Social::ResultCallback callback, std::optional<Fields> fields) {
                    // Leaving out the fields asks for the same set as UpdateAllProfile.
                    self.UpdateUserProfile(callback, fields.value_or(Fields()));
                })
        .Method("UpdateAllProfile", &Updating<&Social::UpdateAllProfile>)
        .Method("UpdateBaseProfile", &Updating<&Social::UpdateBaseProfile>)
        .Method("UpdateFriendsProfile", &Updating<&Social::UpdateFriendsProfile>)
        .Method("UpdateInviteRequest", &Updating<&Social::UpdateInviteRequest>)
        .Method("UpdateFriendsProfileOnly", &Social::UpdateFriendsProfileOnly)
        .Method("DeleteInviteRequest", &ActingOn<&Social::DeleteInviteRequest>)
        .Method("GetPictureByUserId", &Social::GetPictureByUserId)
        .Method("GetCurrentPicture", &Social::GetCurrentPicture)
        .Method("GetFriendsPicture", &Social::GetFriendsPicture)
        .Method("ShareLink", &ActingOn<&Social::ShareLink>)
        .Method("Notify", &Social::Notify)
        .Method("NotifyGameFriends", &Inviting<&Social::NotifyGameFriends>)
        .Method("InviteFriends", &Inviting<&Social::InviteFriends>)
        .Method("CancelAllTask", &Social::CancelAllTask);
}

}  // namespace kavo
