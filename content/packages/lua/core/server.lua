local Json = require "core.json"

local Server = { CONNECTED = "2" }

-- Sends a command. `done` gets the answer's table of the same name, or nil and the error code.
function Server.request(command, param, done)
    local request = NetReq(command, PackageType.CLIENT__COMMAND_REQ, REQUEST_TYPE.BASE)
    request:AddJsonParam(Json.encode_texts(param))
    request.m_suc_callback = function()
        local delivery = BinDatabase.PopTable(command)
        done(delivery and Json.decode(delivery.m_data), 0)
    end
    request.m_fail_callback = function(failed) done(nil, failed.m_err_code) end
    NetSocketProtocol.AddRequest(request)
end

return Server
