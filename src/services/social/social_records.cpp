/*
 * Holds the behaviour of the plain social records: default field lists for a query, log texts and
 * the parsing of a request's time. Nothing here touches the network.
 */
#include "services/social/social_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace kavo::social {

std::string ResultState::ToString() const {
    // The texts follow the order of `Code`, so state 3 gives "canceled"; a value outside the table
    // gives an empty text.
    constexpr const char* kTexts[] = {"normal", "result is null", "error", "canceled", "empty response"};
    return static_cast<size_t>(mState) < std::size(kTexts) ? kTexts[mState] : "";
}

Fields::Fields(std::vector<std::string> list) : mFieldList(std::move(list)) {
    // `Base` passes a list that is not empty, so its call ends here and the two constructions
    // cannot recurse.
    if (!mFieldList.empty())
        return;
    *this = Base();
    mFieldList.insert(mFieldList.end(), {FRIENDS, APP_REQUESTS});
}

Fields Fields::Base() {
    return Fields({ID, FIRST_NAME, LAST_NAME, MIDDLE_NAME, NAME, NAME_FORMAT, SHORT_NAME, EMAIL, PICTURE});
}

bool Fields::Contains(std::string_view field) const {
    return std::ranges::find(mFieldList, field) != mFieldList.end();
}

std::string Fields::ToString() const {
    return "fields=" + Join(mFieldList, ",");
}

std::string Friend::ToString() const {
    return fmt::format("id : {} , name : {}\nurl : {}", mId, mName, mPictureUrl);
}

DateTime InviteRequest::CreatedDateTime() const {
    // The format has no offset, so the text is cut first: "2024-05-01T10:00:00+0000" is read as
    // 10:00:00 and the offset is ignored.
    if (const auto time = DateTime::TryParseExact(Before(mCreatedTime, "+"), "yyyy-MM-ddTHH:mm:ss"))
        return *time;
    throw FormatError(fmt::format("\"{}\" is not a time", mCreatedTime));
}

std::string InviteRequest::ToString() const {
    return fmt::format(
        "id : {}\nmessage : {}\ncreated_time : {}\nfrom id : {}\nfrom name : {}\nto id : {}\nto name : {}\ndata : {}",
        mId, mMessage, mCreatedTime, mFromId, mFromName, mToId, mToName, mData);
}

std::string InviteResult::ToString() const {
    return fmt::format("request : {}{} , to : [{}]", mRequestId, mToIdList.empty() ? "" : "\n", Join(mToIdList, " , "));
}

}  // namespace kavo::social
