#pragma once

#include <cstdint>

#include "base/enum_names.h"
#include "platform/engine/component.h"

namespace kavo {

KAVO_ENUM(ProcedureType, Launch, Loaded, Combat);
KAVO_ENUM(EditorType, SkillEditor, GameShotEditor);

/// The editor's variant of the host: it starts the fight mode without the application's loading, and a fixed test
/// fight when the loading ends.
class EditClient final : public engine::Component {
public:
    /// Empty unless the scene has an editor client.
    static Ref<EditClient> Instance() { return m_EditClient; }

    /// A fight with one hero on the host's default stage.
    void StartEditClient();
    /// The control start tells the editor that the map has loaded.
    void OnMapLoaded();

    /// The map shows its debug cell grid once loaded.
    bool showCell = true;
    ProcedureType Procedure = ProcedureType::Launch;
    EditorType m_EditorType = EditorType::GameShotEditor;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<EditClient> m_EditClient;
};

}  // namespace kavo
