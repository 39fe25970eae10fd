/*
 * Sorts the service's answers into states and decodes their JSON text into the profile, the
 * friends and the invite results. Classify comes first and looks only at the envelope: missing,
 * error, cancelled or empty. The Decode functions then parse the text once in a Decoder, whose
 * readers each fill one part of the caller's profile. Bad data is mostly logged and skipped rather
 * than raised, so a reader has to settle whether the old value is kept or cleared.
 */
#include "services/social/social_answers.h"

#include <algorithm>

#include "base/text.h"
#include "core/json/json_object.h"
#include "services/social/social_log.h"

namespace kavo::social {
namespace {

using console::Level;

// Only a JSON string counts as text. The string "42" gives "42", while the number 42, a null or a
// missing member gives nothing.
std::optional<std::string> TextOf(const JSONObject& value) {
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

// Keeps the first of two equal friends and the order of the answer. Each call searches the whole
// list, so the cost grows with the square of the number of friends.
void AddFriend(Profile& profile, Friend entry) {
    if (std::ranges::find(profile.mFriendList, entry) == profile.mFriendList.end())
        profile.mFriendList.push_back(std::move(entry));
}

// Expects the address under data and url inside the picture object. The checks only choose the
// complaint; whichever applies, the result is empty unless url is a string.
std::optional<std::string> DecodePictureUrl(const JSONObject& picture) {
    const JSONObject data = picture["data"];
    if (!data)
        Complain("the data of picture is not exist");
    else if (!data.IsTable())
        Complain("the data is a null value");
    else if (!data.HasField("url"))
        Complain("the url of picture is not exist");
    return TextOf(data["url"]);
}

/// One answer, which most complaints quote.
class Decoder {
public:
    explicit Decoder(const std::string& raw) : m_raw(raw), m_answer(raw) {}

    bool IsObject() const { return m_answer.IsTable(); }

    void ReadNames(const Fields& fields, Profile& profile) const {
        // The id is compared and never stored, because the profile's id belongs to the access
        // token. A difference is logged and the other names are still read.
        if (const auto id = fields.Contains(Fields::ID) ? ProfileText(Fields::ID) : std::nullopt;
            id && id != profile.mId)
            Complain("the id in result is not as same as the id in token");
        // Pairs each key with a reference to the profile member it fills, so the loop below writes
        // straight into the profile.
        const std::pair<const char*, std::string&> names[] = {
            {Fields::NAME, profile.mName},
            {Fields::FIRST_NAME, profile.mFirstName},
            {Fields::LAST_NAME, profile.mLastName},
            {Fields::MIDDLE_NAME, profile.mMiddleName},
            {Fields::NAME_FORMAT, profile.mNameFormat},
            {Fields::SHORT_NAME, profile.mShortName},
            {Fields::EMAIL, profile.mEmail},
        };
        // A name that was asked for but is missing from the answer becomes empty, while one that
        // was not asked for keeps its old value.
        for (const auto& [key, name] : names)
            if (fields.Contains(key))
                name = ProfileText(key).value_or("");
    }

    // Without a picture object the old address stays. With one that holds no usable address, the
    // old address is cleared.
    void ReadPicture(Profile& profile) const {
        if (m_answer["picture"].IsTable())
            profile.mPictureUrl = DecodePictureUrl(m_answer["picture"]).value_or("");
        else
            Quote("the picture info is not exist ,");
    }

    void ReadFriends(Profile& profile) const {
        if (!m_answer["friends"].IsTable())
            return Quote("the friends is not exist ,");
        // From here on the old list is gone, even if the data turns out not to be an array. An
        // answer with no friends object at all has left it untouched above.
        profile.mFriendList.clear();
        const JSONObject list = m_answer["friends"]["data"];
        if (!list.IsArray())
            return Quote("the data of friends is not exist ,");
        if (list.list_count() == 0)
            Complain("friends count is zero", Level::Info);
        for (const JSONObject& element : list.AsArray())
            if (std::optional<Friend> entry = LenientFriend(element))
                AddFriend(profile, std::move(*entry));
    }

    void ReadFriendsOnly(Profile& profile) const {
        const JSONObject list = m_answer["data"];
        if (!list.IsArray())
            return Quote("data in friends querying is not exist ,");
        // Cleared only after the array check, so unlike in ReadFriends a malformed answer keeps
        // the friends already known.
        profile.mFriendList.clear();
        if (list.list_count() == 0)
            Quote("data is null or empty in friends querying,");
        for (const JSONObject& element : list.AsArray()) {
            // The try block is inside the loop, so an entry that lacks a key costs only itself and
            // the rest are still read. Entries with an empty id or name are dropped without a log
            // line.
            try {
                if (Friend entry = StrictFriend(element); !entry.mId.empty() && !entry.mName.empty())
                    AddFriend(profile, std::move(entry));
            } catch (const Error& error) {
                console::LogError(TAG + "decode friends profile failed by a " + std::string(error.TypeName()) +
                                  ", result : " + m_raw + "\n" + error.Message());
            }
        }
    }

    // An answer without app requests is accepted silently and keeps the old list. Once the object
    // is there, the list is emptied before its data is checked.
    void ReadRequests(Profile& profile) const {
        if (!m_answer["apprequests"].IsTable())
            return;
        profile.mInviteRequestList.clear();
        const JSONObject list = m_answer["apprequests"]["data"];
        if (!list.IsArray())
            return Quote("the data of app request is null ,");
        if (list.list_count() == 0)
            Complain("request count is zero", Level::Info);
        for (const JSONObject& element : list.AsArray()) {
            if (element.keys().empty())
                Quote("data of app request is null or empty ,");
            else if (!element.HasField("id"))
                Quote("id of request is not exist ,");
            else
                profile.mInviteRequestList.push_back(NewRequest(element));
        }
    }

    // The request id decides whether there is a result at all. A missing recipient list is only a
    // warning and leaves the ids empty.
    std::optional<InviteResult> ReadInviteResult() const {
        const std::optional<std::string> request_id = TextOf(m_answer["request"]);
        if (!request_id)
            return std::nullopt;
        InviteResult result{*request_id};
        // The text "12,34" becomes two ids. A text that begins with a comma, such as ",12", is
        // kept whole as a single entry.
        if (const std::optional<std::string> to = TextOf(m_answer["to"]))
            result.mToIdList = to->starts_with(',') ? std::vector{*to} : Split(*to, ',');
        else if (m_answer.HasField("to"))
            Quote("the value of key(to) is null ,", Level::Warning);
        else
            Complain("to list is not exist", Level::Warning);
        return result;
    }

private:
    // Adds the raw answer to the complaint, so that the log shows what the service really sent.
    void Quote(const std::string& complaint, Level level = Level::Error) const {
        Complain(complaint + " result : " + m_raw, level);
    }

    // A missing key is logged as information only, since a player may simply not have a middle
    // name or an email address to give.
    std::optional<std::string> ProfileText(const std::string& key) const {
        if (!m_answer.HasField(key))
            Complain("key : " + key + " is not exist", Level::Info);
        return TextOf(m_answer[key]);
    }

    // Id and name are required, the rest is optional. An entry with id "7" and name "A" alone is
    // kept, with one complaint for the first name and one for the picture.
    std::optional<Friend> LenientFriend(const JSONObject& element) const {
        Friend entry{TextOf(element["id"]).value_or(""), TextOf(element["name"]).value_or("")};
        if (entry.mId.empty() || entry.mName.empty()) {
            // Only picks the wording: both keys present means that a value was empty or not a
            // string.
            const bool has_both = element.HasField("id") && element.HasField("name");
            Quote(has_both ? "name or id is empty in friends ," : "name or id is not exist in friends ,");
            return std::nullopt;
        }

        if (const auto first_name = TextOf(element["first_name"]))
            entry.mFirstName = *first_name;
        else
            Quote("first_name is not exist in name(" + entry.mName + ") ,");

        if (!element["picture"].IsTable())
            Quote("picture is not exist in name(" + entry.mName + ") ,");
        else if (const auto url = DecodePictureUrl(element["picture"]))
            entry.mPictureUrl = *url;
        else
            Quote("decode picture url failed ,");
        return entry;
    }

    // Raises for a missing key instead of giving an empty value. ReadFriendsOnly catches the error
    // for each entry.
    static JSONObject Member(const JSONObject& object, const std::string& key) {
        if (!object.IsTable())
            throw Error("NullReferenceException", "there is no object to hold \"" + key + "\"");
        if (!object.HasField(key))
            throw Error("KeyNotFoundException", "\"" + key + "\" is missing");
        return object[key];
    }

    // All of id, name, first_name and picture.data.url must be present, or Member raises. A key
    // that is present with a null or other non-string value passes as empty text, so a friend
    // without a usable picture address can still be added.
    static Friend StrictFriend(const JSONObject& element) {
        const auto text = [](const JSONObject& object, const char* key) {
            return TextOf(Member(object, key)).value_or("");
        };
        return {text(element, "id"), text(element, "name"), text(element, "first_name"),
                text(Member(Member(element, "picture"), "data"), "url")};
    }

    // Logs a value that is not a string and goes on with empty text, so one bad field does not
    // lose the whole request.
    std::string RequestText(const JSONObject& value, const std::string& what) const {
        if (!value.IsString())
            Quote("get " + what + " of request failed in");
        return TextOf(value).value_or("");
    }

    // Gives the id and the name of one side of a request, both empty when that side is absent. The
    // caller sets how serious the absence is: an error for the sender, a warning for the
    // recipient.
    std::pair<std::string, std::string> Party(const JSONObject& request, const std::string& role,
                                              Level if_absent) const {
        const JSONObject party = request[role];
        if (party.IsTable())
            return {RequestText(party["id"], role + " id"), RequestText(party["name"], role + " name")};
        Quote("the key(" + role + ") of request data is not exist .", if_absent);
        return {};
    }

    InviteRequest NewRequest(const JSONObject& element) const {
        InviteRequest request;
        request.mCreatedTime = RequestText(element["created_time"], "created time");
        request.mId = RequestText(element["id"], "id");
        request.mMessage = RequestText(element["message"], "message");
        // Read without RequestText, so a request that carries no data causes no complaint.
        request.mData = TextOf(element["data"]).value_or("");
        std::tie(request.mFromId, request.mFromName) = Party(element, "from", Level::Error);
        std::tie(request.mToId, request.mToName) = Party(element, "to", Level::Warning);
        return request;
    }

    // A copy of the text beside its parsed form. It is needed for the log and frees the decoder
    // from the lifetime of the caller's string.
    std::string m_raw;
    JSONObject m_answer;
};

}  // namespace

// The order of the checks decides when several apply: an answer with both an error and the
// cancelled flag counts as an error. Only the error state carries a message from the service.
ResultState Classify(const std::optional<sdk::Social::Result>& result) {
    if (!result) {
        console::LogError(TAG + ": result is null");
        return {ResultState::STATE_RESULT_IS_NULL};
    }
    if (!result->m_error.empty()) {
        Complain("error response : " + result->m_error);
        return {ResultState::STATE_ERROR, result->m_error};
    }
    if (result->m_cancelled) {
        Complain("canceled , response : " + result->m_raw.value_or("null"), Level::Warning);
        return {ResultState::STATE_CANCELLED};
    }
    // Applies to every kind of request, so a picture answer needs a raw text as well as its
    // texture to count as a success.
    if (result->m_raw.value_or("").empty()) {
        Complain("empty response");
        return {ResultState::STATE_EMPTY_RESPONSE};
    }
    return {};
}

// Text that does not parse to an object leaves the profile as it was. Picture, friends and
// requests are touched only when the fields ask for them, so a friends update cannot clear the
// picture address.
void DecodeProfile(const std::string& raw, const Fields& fields, Profile& profile) {
    const Decoder decoder(raw);
    if (!decoder.IsObject())
        return;
    decoder.ReadNames(fields, profile);
    if (fields.Contains(Fields::PICTURE))
        decoder.ReadPicture(profile);
    if (fields.Contains(Fields::FRIENDS))
        decoder.ReadFriends(profile);
    if (fields.Contains(Fields::APP_REQUESTS))
        decoder.ReadRequests(profile);
}

// Needs no check for an object first, because the reader leaves the profile alone unless it finds
// a data array.
void DecodeFriendsOnly(const std::string& raw, Profile& profile) {
    Decoder(raw).ReadFriendsOnly(profile);
}

std::optional<InviteResult> DecodeInviteResult(const std::string& raw) {
    return Decoder(raw).ReadInviteResult();
}

}  // namespace kavo::social
