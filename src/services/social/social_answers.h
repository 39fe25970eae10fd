#pragma once

#include <optional>
#include <string>

#include "platform/sdk/social.h"
#include "services/social/social_records.h"

/// Reads the social network's answers and logs what they lack. A value of the wrong kind counts as missing, and an
/// answer that is not a JSON object changes nothing.
namespace kavo::social {

ResultState Classify(const std::optional<sdk::Social::Result>& result);

/// Replaces the parts of the profile that `fields` asked for.
void DecodeProfile(const std::string& raw, const Fields& fields, Profile& profile);
/// For the query of the friends alone, which keeps only friends with all their details.
void DecodeFriendsOnly(const std::string& raw, Profile& profile);
std::optional<InviteResult> DecodeInviteResult(const std::string& raw);

}  // namespace kavo::social
