/*
 * Makes requests available to Lua: the queue numbers, the tables of an HTTP answer and the request
 * class itself. Scripts build a request, fill its fields and read the result from the same native
 * object that the network layer works on. The names given as text are what scripts write, so
 * renaming a C++ member leaves scripts alone as long as its text stays.
 */
#include "net/bindings.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "net/request/net_req.h"
#include "platform/script/module.h"

namespace kavo {

// The order of registration follows the use of the types: the enum and the table node come before
// the class whose constructors and fields deal in them.
void BindNetReq(script::Module& lua) {
    // Scripts get the named queues from here, but the bound constructors take a plain `int32_t`,
    // so other queue numbers pass too.
    lua.Enum<REQUEST_TYPE>("REQUEST_TYPE");

    // Bound by value, unlike the request. The native size given for a node is the length of
    // `m_data` alone; the table name is not counted.
    lua.Class<NetReq::TableDataNode>("NetReq.TableDataNode")
        .ByValue()
        .Constructor<>()
        .NativeSize<[](const NetReq::TableDataNode& node) { return node.m_data.size(); }>()
        .Field("m_table_name", &NetReq::TableDataNode::m_table_name)
        .Field("m_data", &NetReq::TableDataNode::m_data);

    // The `isdone` field only sets the flag, while the `isDone` property goes through `SetDone`
    // and so runs the callbacks; keep the two spellings apart. The shared members are bound as
    // functions that ask `State()` for the address, since `EndShared` ends that state and an
    // address taken once at binding would outlive it. `empty_param_json` has a getter but no
    // setter. `KeepsScriptValues` names the member that holds the callbacks scripts assign, which
    // the request book holds and releases with the session.
    lua.Class<NetReq>("NetReq")
        .Constructor<std::string, int32_t, int32_t>()
        .Constructor<std::string, std::string, int32_t>()
        .Field("m_host", &NetReq::m_host)
        .Field("m_command", &NetReq::m_command)
        .Field("m_request_type", &NetReq::m_request_type)
        .Field("m_can_abandon", &NetReq::m_can_abandon)
        .Field("m_abandon_other", &NetReq::m_abandon_other)
        .Field("m_abandon_by_commond", &NetReq::m_abandon_by_commond)
        .Field("m_sync", &NetReq::m_sync)
        .Field("m_is_time_out", &NetReq::m_is_time_out)
        .Field("m_err_code", &NetReq::m_err_code)
        .Field("m_err_msg", &NetReq::m_err_msg)
        .Field("m_time_cost", &NetReq::m_time_cost)
        .Field("m_seq_num", &NetReq::m_seq_num)
        .Field("m_begin_time", &NetReq::m_begin_time)
        .Field("m_time_out", &NetReq::m_time_out)
        .Field("m_refresh_type", &NetReq::m_refresh_type)
        .Field("m_need_response", &NetReq::m_need_response)
        .Field("m_error_attention_type", &NetReq::m_error_attention_type)
        .Field("m_is_login", &NetReq::m_is_login)
        .Field("m_err_attention_callback", &NetReq::m_err_attention_callback)
        .Field("m_err_pop", &NetReq::m_err_pop)
        .Field("extra_info", &NetReq::extra_info)
        .Field("json_param", &NetReq::json_param)
        .Field("m_json_header_param", &NetReq::m_json_header_param)
        .Field("m_json_header_extra_param", &NetReq::m_json_header_extra_param)
        .Field("m_wait_time", &NetReq::m_wait_time)
        .Field("m_status", &NetReq::m_status)
        .Field("isdone", &NetReq::isdone)
        .Field("m_can_process_pkg", &NetReq::m_can_process_pkg)
        .Field("str_bids_list", &NetReq::str_bids_list)
        .Field("m_suc_callback", &NetReq::m_suc_callback)
        .Field("m_fail_callback", &NetReq::m_fail_callback)
        .Field("m_add_time", &NetReq::m_add_time)
        .Field("m_send_time", &NetReq::m_send_time)
        .Field("m_local_param", &NetReq::m_local_param)
        .Field("m_table_data_list", &NetReq::m_table_data_list)
        .Field("m_socket_response_list", &NetReq::m_socket_response_list)
        .Field("m_service_type", &NetReq::m_service_type)
        .Field("m_is_socket", &NetReq::m_is_socket)
        .Property("isDone", &NetReq::isDone, &NetReq::SetDone)
        .Method("Finish", &NetReq::Finish)
        .Method("AddJsonParam", &NetReq::AddJsonParam)
        .Method("GetJsonParam", &NetReq::GetJsonParam)
        .Method("SetHeaderParam", &NetReq::SetHeaderParam)
        .Method("SetHeaderExtraParam", &NetReq::SetHeaderExtraParam)
        .Method("SetLocalParam", &NetReq::SetLocalParam)
        .Method("GetLocalParam", &NetReq::GetLocalParam)
        .Method("ToJson", &NetReq::ToJson)
        .Static("SetLastNetCost", &NetReq::SetLastNetCost)
        .Static("GetLastNetCost", &NetReq::GetLastNetCost)
        .Static("SetStaticInfo", &NetReq::SetStaticInfo)
        .StaticField("s_static_info", [] { return &NetReq::State().s_static_info; })
        .StaticProperty("empty_param_json", &NetReq::EmptyParamJson)
        .StaticField("m_static_seq_num", [] { return &NetReq::State().m_static_seq_num; })
        .StaticField("m_last_req_time_cost", [] { return &NetReq::State().m_last_req_time_cost; })
        .StaticEvent("onFinished", [] { return &NetReq::State().onFinished; })
        .KeepsScriptValues<&NetReq::m_script_values>();
}

}  // namespace kavo
