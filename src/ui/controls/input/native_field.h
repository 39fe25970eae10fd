#pragma once

#include <array>
#include <string>

#include "base/delegate.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"
#include "platform/engine/value.h"

namespace kavo {

/// The look of a native text field.
struct EditBoxConfig {
    bool multiline = false;
    Color textColor;
    Color backColor{1, 1, 1, 0};
    std::string contentType;
    std::string font;
    float fontSize = 0;
    std::string align;
    std::string placeHolder;
    int32_t maxChar = 0;
    int32_t maxLine = 0;
};

/// A second base class for the components that keep a native text field: their end of the text plugin's channel.
class NativeField {
public:
    void SetFocusNative(bool bFocus) const;
    void SetVisible(bool bVisible) const;
    void RemoveNative();
    void ForceSendKeydown_Android(const std::string& key) const;
    /// Empty when the plugin reports an error.
    std::string GetTextNative() const;

    /// Whether the answer is an error, which it logs.
    static bool CheckErrorJsonRet(const Params& jsonRet);

    bool withDoneButton = true;

protected:
    ~NativeField() = default;

    /// Only the first call counts.
    void Register(Delegate<void(Params)> handler);
    void Unregister();
    Params Send(const char* request, const Params& members = nullptr) const;
    void SendText(const std::string& text) const;

    /// `area` is in fractions of the screen. The message holds the area, the colours and the font, and then `members`.
    void CreateEdit(const Rect& area, const Params& members);
    void SetRect(const Rect& area) const;

    /// Logs and raises.
    [[noreturn]] static void RaiseNoInputField(const std::string& node_name);
    /// What these points of the world cover, in pixels from the screen's top left. Without a camera they count as
    /// screen points.
    static Rect ScreenRect(const std::array<Vector3, 4>& corners, Ref<engine::Camera> camera);
    static Rect InFractions(const Rect& screen_rect);

    EditBoxConfig mConfig;
    bool bNativeEditCreated = false;

private:
    int32_t m_receiver = 0;
};

}  // namespace kavo
