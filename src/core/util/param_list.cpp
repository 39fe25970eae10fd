/*
 * Cuts the bracketed part out of a node's name and joins what is left: "a[1]b[2]c" becomes "ac".
 */
#include "core/util/param_list.h"

#include "platform/engine/node.h"

namespace kavo::QZUtil {

void RemoveParamList(Ref<Node> trans) {
    const std::string& name = trans->Name();
    const size_t open = name.find('[');
    const size_t close = name.rfind(']');
    // A missing "]" needs its own test, since npos is larger than any position; a missing "["
    // already fails the comparison.
    if (close != std::string::npos && open < close)
        trans->SetName(name.substr(0, open) + name.substr(close + 1));
}

}  // namespace kavo::QZUtil
