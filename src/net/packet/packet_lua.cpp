/*
 * Exposes the request and response envelopes, their table data and two enums to scripts as classes
 * with named properties. Most properties go straight to the protobuf accessors. Optional fields
 * get a setter from OptionalText or OptionalNumber instead, which decides between setting and
 * clearing by the value it is given. BindPackets runs once per script module and keeps nothing
 * itself.
 */
#include "net/bindings.h"
#include "net/packet/package_type.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

// An optional field that is given its default is cleared, so that it stays off the wire.
template <class Message>
auto OptionalText(std::string* (Message::*field)(), void (Message::*clear)()) {
    // The setter is called long after this function has returned, so it captures the two member
    // pointers by value. For a text such as "login", mutable access marks the field as present and
    // the string is moved in. For "", the field is cleared and still reads as empty.
    return [field, clear](Message& self, std::string value) {
        if (value.empty())
            (self.*clear)();
        else
            *(self.*field)() = std::move(value);
    };
}

// Number is deduced from the field's own setter and must match it exactly, so the same template
// fits fields of different widths.
template <class Message, class Number>
auto OptionalNumber(void (Message::*set)(Number), void (Message::*clear)()) {
    return [set, clear](Message& self, Number value) {
        // Just 0 clears the field; a negative number is a value like others and is set.
        if (value == 0)
            (self.*clear)();
        else
            (self.*set)(value);
    };
}

}  // namespace

void BindPackets(script::Module& lua) {
    using namespace client_netio_protocol;
    // A request's service_type is a plain integer in C++, and NetReq casts a PackageType to get
    // it. Registering the enum gives scripts names for those numbers.
    lua.Enum<PackageType>("PackageType");
    lua.Enum<DomDataType>("DomDataType");

    // The quoted names are what scripts see, so they must stay when a C++ accessor is renamed. The
    // setter of "request" is a lambda because protobuf's string setters are overloaded, and it
    // stores an empty text as it is, unlike "cmd" or "ip", which would be cleared.
    lua.Class<ClientRequest>("client_netio_protocol.ClientRequest")
        .Property("service_type", &ClientRequest::service_type, &ClientRequest::set_service_type)
        .Property("seq", &ClientRequest::seq, &ClientRequest::set_seq)
        .Property("time", &ClientRequest::time, &ClientRequest::set_time)
        .Property("uid", &ClientRequest::uid, &ClientRequest::set_uid)
        .Property("login_time", &ClientRequest::login_time,
                  OptionalNumber(&ClientRequest::set_login_time, &ClientRequest::clear_login_time))
        .Property("ip", &ClientRequest::ip, OptionalText(&ClientRequest::mutable_ip, &ClientRequest::clear_ip))
        .Property("did", &ClientRequest::did, OptionalText(&ClientRequest::mutable_did, &ClientRequest::clear_did))
        .Property("cmd", &ClientRequest::cmd, OptionalText(&ClientRequest::mutable_cmd, &ClientRequest::clear_cmd))
        .Property("request", &ClientRequest::request,
                  [](ClientRequest& self, std::string value) { self.set_request(std::move(value)); })
        .Property("extra_info", &ClientRequest::extra_info,
                  OptionalText(&ClientRequest::mutable_extra_info, &ClientRequest::clear_extra_info));

    // A plain setter keeps a zero as a present value, while an optional one removes the field: 0
    // in ret_code is encoded, 0 in packet_seq is not. A new property needs the setter that matches
    // its field's kind.
    lua.Class<ClientResponse>("client_netio_protocol.ClientResponse")
        .Property("service_type", &ClientResponse::service_type, &ClientResponse::set_service_type)
        .Property("ret_code", &ClientResponse::ret_code, &ClientResponse::set_ret_code)
        .Property("seq", &ClientResponse::seq, &ClientResponse::set_seq)
        .Property("svr_seq", &ClientResponse::svr_seq, &ClientResponse::set_svr_seq)
        .Property("game_time", &ClientResponse::game_time, &ClientResponse::set_game_time)
        .Property("cost_time", &ClientResponse::cost_time, &ClientResponse::set_cost_time)
        .Property("uid", &ClientResponse::uid, &ClientResponse::set_uid)
        .Property("sid", &ClientResponse::sid, &ClientResponse::set_sid)
        .Property("game_time_us", &ClientResponse::game_time_us,
                  OptionalNumber(&ClientResponse::set_game_time_us, &ClientResponse::clear_game_time_us))
        .Property("packet_seq", &ClientResponse::packet_seq,
                  OptionalNumber(&ClientResponse::set_packet_seq, &ClientResponse::clear_packet_seq))
        .Property("login_time", &ClientResponse::login_time,
                  OptionalNumber(&ClientResponse::set_login_time, &ClientResponse::clear_login_time))
        .Property("service_node_type", &ClientResponse::service_node_type, &ClientResponse::set_service_node_type)
        .Property("err_msg", &ClientResponse::err_msg,
                  OptionalText(&ClientResponse::mutable_err_msg, &ClientResponse::clear_err_msg))
        .Property("table_dom_data", [](const ClientResponse& self) {
            // The repeated field is copied into a vector at each read. Changes that a script makes
            // to the list or its elements don't reach the response, and a loop does better to read
            // the property once and keep the result.
            return std::vector<TableDomData>(self.table_dom_data().begin(), self.table_dom_data().end());
        });

    // An entry's name and data are stored even when empty; its debug text and type are dropped at
    // their defaults.
    lua.Class<TableDomData>("client_netio_protocol.TableDomData")
        .Property("table_name", &TableDomData::table_name,
                  [](TableDomData& self, std::string value) { self.set_table_name(std::move(value)); })
        .Property("dom_data", &TableDomData::dom_data,
                  [](TableDomData& self, std::string value) { self.set_dom_data(std::move(value)); })
        .Property("debug_str", &TableDomData::debug_str,
                  OptionalText(&TableDomData::mutable_debug_str, &TableDomData::clear_debug_str))
        .Property("data_type", &TableDomData::data_type,
                  OptionalNumber(&TableDomData::set_data_type, &TableDomData::clear_data_type));
}

}  // namespace kavo
