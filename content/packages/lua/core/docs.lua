-- The label documents that the client's fight texts point into, by document, id and field.

local Docs = {
    doc_fightgame = {
        [1000] = { content = "Enemies approaching" },
        [1001] = { content = "Defeat them all to go on" },
        [1002] = { content = "The boss is coming" },
        [1006] = { content = "A new hero joins you" },
        [1007] = { content = "Tap to continue" },
        [1043] = { content = "Loading" },
        [1044] = { content = "Auto" },
        [1045] = { content = "Manual" },
        [1046] = { content = "Auto fight opens at castle level STRING0" },
        [1047] = { content = "Auto fight on" },
        [1048] = { content = "Auto fight off" },
        [1125] = { content = "Nova" },
        [1126] = { content = "That was the last of them. Someone outside has been waiting to meet you." },
        [2001] = { content = "Warden" },
        [2002] = { content = "None of you pass this gate while I stand. Come, then!" },
        [2003] = { content = "The warden bars the way" },
    },
}

DataDocm = {}

-- The text, or an empty one when the document, the id or the field is unknown.
function DataDocm.GetFieldCustom(doc, id, field, custom)
    local rows = Docs[doc]
    local row = rows and rows[id]
    return row and row[field] or ""
end

return Docs
