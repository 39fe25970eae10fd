/*
 * Reads a form field from its own node, where an input field, even an empty one, takes precedence
 * over a label.
 */
#include "ui/framework/windows/form.h"

#include "platform/widgets/input_field.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo {

std::string FormParam::ParamValue() const {
    const Ref<widgets::InputField> input = GetComponent<widgets::InputField>();
    return input ? input->GetValue() : UiUtil::GetLabel(GetNode());
}

}  // namespace kavo
