#include "net/http/http_package.h"

#include "base/settings.h"
#include "base/uri.h"
#include "core/json/json_object.h"

namespace kavo {

HttpPackage::HttpPackage(const NetReq& request) : m_seq(request.m_seq_num), m_time_out(request.m_time_out) {
    const std::string host = request.m_host == NetReq::kNoHost ? settings::Text("net.http_url") : request.m_host;
    if (host.empty())
        return;
    const std::string json = request.ToJson();
    m_url = host + EscapeUrl(json);

    const JSONObject shown(json);
    shown["request"].RemoveField("param");
    m_shown_url = host + shown.ToString();
}

}  // namespace kavo
