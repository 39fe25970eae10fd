/*
 * Picks the first server endpoint from a JSON resource by build kind and environment and stores
 * its host and port in the shared state. BACKSTAGE_SELECT must be set before the call in debug
 * builds. A missing entry raises before anything is stored, so the earlier endpoint stays.
 */
#include "core/config/url_replace_model.h"

#include "base/parse.h"
#include "base/text.h"
#include "core/config/const.h"
#include "core/json/json_object.h"
#include "platform/engine/assets/resources.h"

namespace kavo::UrlReplaceModel {
namespace {

constexpr std::string_view kResource = "Config/UrlReplaceJson";

JSONObject LoadEndpoints() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(kResource);
    if (!asset)
        throw ContentError(fmt::format("{} is missing", kResource));
    const JSONObject endpoints(asset->Text());
    engine::Resources::Unload(asset);
    return endpoints;
}

}  // namespace

void StartReplaceUrl() {
    const JSONObject endpoints = LoadEndpoints();
    const std::string environment = EnumName(BACKSTAGE_SELECT);
    const JSONObject url =
        (Const::State().IS_RELEASE ? endpoints["release"] : endpoints["debug"][environment])["socket_url"];
    if (!url.IsString())
        throw ContentError(
            fmt::format("{} has no socket_url for {}", kResource, Const::State().IS_RELEASE ? "release" : environment));

    const std::string address = url.str();
    Const::State().s_init_host = Before(address, ":");
    // The port is the part between the first and second colon: "host:8000:1" gives 8000. Text that
    // is no number gives 0.
    Const::State().s_init_port = TryParseInt(Before(After(address, ":"), ":")).value_or(0);
}

}  // namespace kavo::UrlReplaceModel
