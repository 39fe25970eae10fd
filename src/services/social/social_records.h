#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

/// What the social network tells of the player and the friends. A text that it did not give is empty.
namespace kavo::social {

/// The outcome of one answer.
struct ResultState {
    enum Code : int32_t { STATE_NORMAL, STATE_RESULT_IS_NULL, STATE_ERROR, STATE_CANCELLED, STATE_EMPTY_RESPONSE };

    bool IsSuccess() const { return mState == STATE_NORMAL; }
    std::string ToString() const;

    Code mState = STATE_NORMAL;
    std::string mMessage;
};

/// What a profile query asks for.
class Fields {
public:
    static constexpr const char* ID = "id";
    static constexpr const char* FIRST_NAME = "first_name";
    static constexpr const char* LAST_NAME = "last_name";
    static constexpr const char* MIDDLE_NAME = "middle_name";
    static constexpr const char* NAME = "name";
    static constexpr const char* NAME_FORMAT = "name_format";
    static constexpr const char* SHORT_NAME = "short_name";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* PICTURE = "picture";
    static constexpr const char* FRIENDS = "friends{id,name,first_name,picture}";
    static constexpr const char* APP_REQUESTS = "apprequests.limit(100)";

    /// An empty list asks for everything.
    explicit Fields(std::vector<std::string> list = {});
    /// Everything but the friends and the requests.
    static Fields Base();

    bool Contains(std::string_view field) const;
    /// "fields=id,name".
    std::string ToString() const;

private:
    std::vector<std::string> mFieldList;
};

struct Friend {
    bool operator==(const Friend& other) const { return mId == other.mId; }
    std::string ToString() const;

    std::string mId;
    std::string mName;
    std::string mFirstName;
    std::string mPictureUrl;
};

/// An app request that the player has received.
struct InviteRequest {
    /// Raises `FormatError`.
    DateTime CreatedDateTime() const;
    std::string ToString() const;

    std::string mId;
    std::string mCreatedTime;
    std::string mMessage;
    std::string mData;
    std::string mFromId;
    std::string mFromName;
    std::string mToId;
    std::string mToName;
};

/// An app request that the player has sent.
struct InviteResult {
    std::string ToString() const;

    std::string mRequestId;
    std::vector<std::string> mToIdList;
};

struct Profile {
    /// Always the access token's.
    std::string mId;
    std::string mName;
    std::string mEmail;
    std::string mPictureUrl;
    std::string mFirstName;
    std::string mLastName;
    std::string mMiddleName;
    std::string mNameFormat;
    std::string mShortName;
    std::vector<std::string> mValidPermissionList;
    /// In the answer's order, each id once.
    std::vector<Friend> mFriendList;
    std::vector<InviteRequest> mInviteRequestList;
};

}  // namespace kavo::social
