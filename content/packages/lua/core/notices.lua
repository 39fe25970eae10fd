-- The client's notices to the scripts arrive through one callback; screens listen to them by key.

local Notices = {}

local listeners = {}

-- One listener a key: a later one replaces it, and nil forgets it.
function Notices.listen(key, listener)
    listeners[key] = listener
end

function Notices.dispatch(key, text)
    local listener = listeners[key]
    if listener then listener(text) end
end

function Notices.start()
    QZUtil.SetBroadcastMsgToLuaCbk(Notices.dispatch)
end

return Notices
