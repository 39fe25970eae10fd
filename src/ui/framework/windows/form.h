#pragma once

#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// Marks a node whose `FormParam`s travel with every click, press and drag below it.
class Form final : public engine::Component {};

/// One field of a form.
class FormParam final : public engine::Component {
public:
    std::string ParamKey() const { return Name(); }
    /// The value of the node's input field, or else the text of the first label at or below it.
    std::string ParamValue() const;
};

}  // namespace kavo
