/*
 * Builds the protobuf envelope of an outgoing request. ParseNetReq joins the request's own data
 * with the clock, the user id and the session state, and GetTemporary runs it on one static
 * package that is used again for the next request. The result must therefore be encoded before
 * another request is parsed.
 */
#include "net/packet/package.h"

#include "core/config/util_device.h"
#include "core/config/util_user_data.h"
#include "core/time/timer_manager.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "net/request/net_req.h"
#include "net/tables/bin_database.h"

namespace kavo {

using client_netio_protocol::ClientRequest;

const Package& Package::GetTemporary(const NetReq& req) {
    static Package temporary_package;
    temporary_package.ParseNetReq(req);
    return temporary_package;
}

std::shared_ptr<ClientRequest> Package::NewRequest(int32_t service_type) {
    auto request = std::make_shared<ClientRequest>();
    request->set_service_type(service_type);
    // An explicit 0 marks the field as present; left unset, it would be missing from the encoded
    // bytes.
    request->set_seq(0);
    request->set_time(0);
    request->set_uid(0);
    return request;
}

void Package::ParseNetReq(const NetReq& req) {
    if (!m_request)
        m_request = std::make_shared<ClientRequest>();
    ClientRequest& envelope = *m_request;
    // The envelope still holds the previous request. Without clearing, a request with no command
    // would go out with the last one's cmd.
    envelope.Clear();
    envelope.set_service_type(req.m_service_type);
    envelope.set_seq(static_cast<uint32_t>(req.m_seq_num));
    envelope.set_time(static_cast<uint32_t>(TimerManager::GameTime()));
    envelope.set_uid(static_cast<uint32_t>(BinDatabase::UserId()));
    envelope.set_request(req.ToJson());

    // An optional field that has its default value stays off the wire.
    if (UtilUserData::State().LoginTime != 0)
        envelope.set_login_time(UtilUserData::State().LoginTime);
    if (std::string device_id = Util::GetDeviceId(); !device_id.empty())
        envelope.set_did(std::move(device_id));
    if (!req.m_command.empty())
        envelope.set_cmd(req.m_command);
    if (!UtilUserData::State().ip.empty())
        envelope.set_ip(UtilUserData::State().ip);
    // Missing and empty extra info are treated alike.
    if (UtilUserData::State().ExtraInfo && !UtilUserData::State().ExtraInfo->empty())
        envelope.set_extra_info(*UtilUserData::State().ExtraInfo);
}

}  // namespace kavo
