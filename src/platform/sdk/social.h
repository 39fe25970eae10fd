#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/engine/fwd.h"
#include "platform/engine/value.h"

/// The social network: app events, the login, graph queries and dialogs. Every answer comes in a later frame, on the
/// main thread. The stand-in records each call and takes its answers from the file that "sdk.social_file" names.
namespace kavo::sdk::Social {

KAVO_ENUM(HttpMethod, Get, Delete);
KAVO_ENUM(ShareDialogMode, Automatic, Feed);

using Texts = std::vector<std::string>;

struct AccessToken {
    std::string m_text;
    std::string m_user_id;
    Texts m_permissions;
};

struct Result {
    std::string m_error;
    bool m_cancelled = false;
    std::optional<std::string> m_raw;
    /// Of a picture query.
    Ref<engine::Texture> m_texture;
};
using Handler = std::function<void(const std::optional<Result>&)>;

struct AppRequest {
    std::string m_message;
    std::optional<Texts> m_to;
    std::optional<Texts> m_filters;
    std::string m_data;
    std::string m_title;
};

void Initialize(Action done);
bool IsInitialized();

void ActivateApp();
void LogAppEvent(std::string_view name, std::optional<float> value_to_sum);
void LogPurchase(float amount, std::string_view currency, const Params& parameters);

void LogInWithReadPermissions(const Texts& permissions, Handler handler);
/// Also drops the access token.
void LogOut();
/// Nothing while nobody is logged in.
const std::optional<AccessToken>& CurrentAccessToken();

void Query(const std::string& path, HttpMethod method, Handler handler);
void ShareLink(const std::string& link, Handler handler);
void SetShareDialogMode(ShareDialogMode mode);
ShareDialogMode GetShareDialogMode();
void SendAppRequest(const AppRequest& request, Handler handler);

}  // namespace kavo::sdk::Social
