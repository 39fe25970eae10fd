#include "base/parse.h"
#include "core/config/const.h"
#include "core/config/url_replace_model.h"
#include "core/json/json_object.h"
#include "core/log/debuger.h"
#include "net/endpoint/net_selection_mgr.h"

namespace kavo::QZ::NetSelection::NetSelectionMgr {
namespace {

/// The configuration's member for this build; nothing for an environment that has no selection.
std::optional<std::string> EnvironmentKey() {
    using enum BACKSTAGE_SELECT_TYPE;
    if (Const::State().IS_RELEASE)
        return "online";
    switch (UrlReplaceModel::BACKSTAGE_SELECT) {
        case num:
            return "op";
        case dev:
        case test:
        case alpha_dev:
        case beta_dev:
        case gamma_dev:
            return EnumName(UrlReplaceModel::BACKSTAGE_SELECT);
        default:
            return std::nullopt;
    }
}

NetSelectionConfig ReadConfig(const JSONObject& environment) {
    NetSelectionConfig config;
    if (const JSONObject groups = environment["net_group"]; JSONObject::IsValid(groups))
        for (const auto& [name, endpoint] : groups.AsTable())
            config.net_group_dic.Set(name, {endpoint["domain"].str(), endpoint["port"].str()});

    if (const JSONObject regions = environment["country_conf"]; JSONObject::IsValid(regions)) {
        for (const auto& [region, names] : regions.AsTable()) {
            std::vector<std::string>& list = config.country_code_dic[region];
            for (const JSONObject& name : names.AsArray())
                list.push_back(name.str());
        }
    }
    if (const JSONObject refresh = environment["net_refresh"]; JSONObject::IsValid(refresh)) {
        config.m_interval = refresh["interval"].n1();
        config.m_req_count = refresh["req_count"].n1();
    }
    return config;
}

auto SortedEndpoints(const NetSelectionResultObj& ranking) {
    std::multiset<std::pair<std::string, int32_t>> endpoints;
    for (const NetSelectionResult& entry : ranking.result_list)
        endpoints.emplace(entry.m_domain, entry.m_port);
    return endpoints;
}

}  // namespace

void InitConfig(const std::string& config_str) {
    const std::optional<std::string> key = EnvironmentKey();
    m_config = key ? ReadConfig(JSONObject(config_str)[*key]) : NetSelectionConfig();
}

std::optional<NetSelectionResultObj> GetSvrNetSelectionResultObj(const std::string& region_name) {
    if (!has_init_config)
        return std::nullopt;
    const auto& regions = m_config.country_code_dic;
    const std::vector<std::string>* names = regions.Find(regions.Contains(region_name) ? region_name : "default");
    if (!names) {
        Debuger::LogError("[Error Config]");
        return std::nullopt;
    }
    NetSelectionResultObj endpoints;
    for (const std::string& name : *names)
        if (const NetSelectionConfig::NetDomainInfo* info = m_config.net_group_dic.Find(name))
            endpoints.result_list.push_back({name, info->domain, ParseInt(info->port)});
    return endpoints;
}

bool HasConfigChanged(const NetSelectionResultObj& obj1, const NetSelectionResultObj& obj2) {
    return SortedEndpoints(obj1) != SortedEndpoints(obj2);
}

}  // namespace kavo::QZ::NetSelection::NetSelectionMgr
