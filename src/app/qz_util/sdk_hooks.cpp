/*
 * Passes script calls on to the analytics, attribution and help services, after turning loosely
 * typed arguments into what they take. InitSdk starts the named services and sets two permission
 * flags in the shared UtilUserData state; the Track functions forward single events. None of them
 * checks here whether its service was started.
 */
#include "app/qz_util/sdk_hooks.h"

#include "base/console.h"
#include "base/parse.h"
#include "core/config/util_user_data.h"
#include "platform/script/function.h"
#include "services/analytics/firebase_util.h"
#include "services/analytics/stat_adjust.h"
#include "services/analytics/stat_facebook.h"
#include "services/support/ai_help_util.h"

namespace kavo::QZUtil {

void InitSdk(const std::vector<std::string>& names) {
    // Names must match exactly. A repeated name still starts its service once, and an unknown one
    // has no effect.
    const auto named = [&](std::string_view name) { return std::ranges::count(names, name) > 0; };
    if (named("facebook"))
        StatFacebook::Init();
    if (named("firebase"))
        FirebaseUtil::Init();
    if (named("ai_help"))
        AIHelpUtil::InitAIHelp();
    // Both flags are written on every call, so a later call without the name takes the permission
    // back, while services already started are not stopped here.
    UtilUserData::State().can_init_audience_network = named("audience_network");
    UtilUserData::State().can_init_google_ad = named("google_ad");
}

void TrackFaceBookEvent(const std::string& name, std::string_view number) {
    // The text "2.5" is sent as 2.5 and "abc" as 0.
    StatFacebook::LogEvent(name, TryParseFloat(number).value_or(0));
}

void TrackFacebookPurchase(float price, const std::string& currency, int32_t gems) {
    StatFacebook::LogPurchase(price, currency, {{"gems", gems}});
}

void TrackAdjustEvent(const std::string& token, const Value& table) {
    StatAdjust::EventParams pairs;
    if (const script::Table source(table); source) {
        console::LogError("[AdjustHourTrack]luaTable.count = " + source.Get("count").ToString());
        for (const auto& [name, value] : source.Pairs())
            pairs.Set(name.ToString(), value.ToString());
    } else {
        for (const auto& [name, value] : table.AsTable().Entries())
            pairs.Set(name, value.ToString());
    }
    // Nil is sent as no parameters at all, an empty table as an empty set.
    StatAdjust::TrackTokenName(token, table.IsNil() ? std::nullopt : std::optional(pairs));
}

}  // namespace kavo::QZUtil
