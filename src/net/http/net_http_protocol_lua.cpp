#include "net/bindings.h"
#include "net/http/net_http_protocol.h"
#include "platform/script/module.h"

namespace kavo {

void BindNetHttpProtocol(script::Module& lua) {
    using namespace NetHttpProtocol;
    lua.Enum<REQUEST_STATUS>("NetHttpProtocol.REQUEST_STATUS");

    lua.Namespace("NetHttpProtocol")
        .Constant("NET_ERR", NET_ERR)
        .Static("Init", &Init)
        .Static("AddRequest", &AddRequest)
        .Static("RemoveRequest", &RemoveRequest)
        .Static("ClearRequest", &ClearRequest)
        .Static("HasRequestFinish", &HasRequestFinish)
        .Static("HandleRequestStatus", &HandleRequestStatus)
        .Static("ProcessReqTimeOut", &ProcessReqTimeOut)
        .Static("SendPkg", &SendPkg)
        .Static("SetCanRequest", &SetCanRequest)
        .Static("HandleCanProcessReq", &HandleCanProcessReq);
}

}  // namespace kavo
