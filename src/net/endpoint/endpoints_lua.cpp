#include "core/config/url_replace_model.h"
#include "net/bindings.h"
#include "net/endpoint/net_selection_mgr.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

using namespace QZ::NetSelection;

void BindSelectionRecords(script::Module& lua) {
    lua.Class<NetSelectionResult>("QZ.NetSelection.NetSelectionResult")
        .ByValue()
        .Constructor<>()
        .Field("m_net_name", &NetSelectionResult::m_net_name)
        .Field("m_domain", &NetSelectionResult::m_domain)
        .Field("m_port", &NetSelectionResult::m_port)
        .Field("m_socket_connect_time", &NetSelectionResult::m_socket_connect_time)
        .Field("m_socket_send_time", &NetSelectionResult::m_socket_send_time)
        .Property("is_available", &NetSelectionResult::is_available)
        .Property("total_time", &NetSelectionResult::total_time);
    lua.Class<NetSelectionResultObj>("QZ.NetSelection.NetSelectionResultObj")
        .Constructor<>()
        .Field("result_list", &NetSelectionResultObj::result_list);
    lua.Class<NetSelectionConfig::NetDomainInfo>("QZ.NetSelection.NetSelectionConfig.NetDomainInfo")
        .ByValue()
        .Constructor<>()
        .Field("domain", &NetSelectionConfig::NetDomainInfo::domain)
        .Field("port", &NetSelectionConfig::NetDomainInfo::port);
    lua.Class<NetSelectionConfig>("QZ.NetSelection.NetSelectionConfig")
        .ByValue()
        .Constructor<>()
        .Field("net_group_dic", &NetSelectionConfig::net_group_dic)
        .Field("country_code_dic", &NetSelectionConfig::country_code_dic)
        .Field("m_interval", &NetSelectionConfig::m_interval)
        .Field("m_req_count", &NetSelectionConfig::m_req_count);
    lua.Class<ThreadParameter>("QZ.NetSelection.ThreadParameter")
        .ByValue()
        .Constructor<>()
        .Field("config", &ThreadParameter::config)
        .Field("result_list", &ThreadParameter::result_list);
}

}  // namespace

void BindEndpoints(script::Module& lua) {
    using namespace NetSelectionMgr;
    BindSelectionRecords(lua);
    lua.Enum<BACKSTAGE_SELECT_TYPE>("BACKSTAGE_SELECT_TYPE");
    lua.Namespace("UrlReplaceModel").StaticField("BACKSTAGE_SELECT", &UrlReplaceModel::BACKSTAGE_SELECT);

    // Scripts get copies of the ranking, which a test run may rewrite at any moment.
    lua.Namespace("QZ.NetSelection.NetSelectionMgr")
        .StaticProperty("m_result_obj", &GetRanking, &SetRanking)
        .StaticProperty("full_path", &GetConfigFullPath, &SetConfigFullPath)
        .StaticProperty(
            "has_finish", [] { return has_finish.load(); }, [](bool value) { has_finish = value; })
        .StaticProperty("CurNetName", &CurNetName)
        .StaticField("m_config", &m_config)
        .StaticField("has_init", &has_init)
        .StaticField("has_init_config", &has_init_config)
        .Static("Init", &Init)
        .Static("InitResultPath", &InitResultPath)
        .Static("CheckAndUpdateNetWorkSelection", &CheckAndUpdateNetWorkSelection)
        .Static("InitConfig", &InitConfig)
        .Static("InitPingPackage", &InitPingPackage)
        .Static("GetPackageRequest", &GetPackageRequest)
        .Static("GeneralNetworkTestList", &GeneralNetworkTestList)
        .Static("GetSvrNetSelectionResultObj", &GetSvrNetSelectionResultObj)
        .Static("HasConfigChanged", &HasConfigChanged)
        .Static("CalculateNetTime", &CalculateNetTime)
        .Static("SaveResultToFile", &SaveResultToFile)
        .Static("GetResultFromFile", &GetResultFromFile)
        .Static("GetTopSelectResult", &GetTopSelectResult)
        .Static("GetNetSelectionResultList", &GetNetSelectionResultList)
        .Static("GetCurrentSelectionResult", &GetCurrentSelectionResult)
        .Static("GetServerEndPoint", &GetServerEndPoint)
        .Static("GetNextEndPoint", &GetNextEndPoint)
        .Static("GetConfigFullPath", &GetConfigFullPath)
        .Static("CheckNetWorkThread", [](const ThreadParameter& parameter) { CheckNetWorkThread(parameter); });
}

}  // namespace kavo
