/*
 * Gives scripts the customer service functions under the same names; scripts can ask
 * `IsInitialized` first, since the opening calls report nothing back.
 */
#include "platform/script/module.h"
#include "services/bindings.h"
#include "services/support/ai_help_util.h"

namespace kavo {

void BindAIHelpUtil(script::Module& lua) {
    lua.Namespace("AIHelpUtil")
        .Static("InitAIHelp", &AIHelpUtil::InitAIHelp)
        .Static("OpenAIHelp", &AIHelpUtil::OpenAIHelp)
        .Static("OpenAIHelpFAQ", &AIHelpUtil::OpenAIHelpFAQ)
        .Static("IsInitialized", &AIHelpUtil::IsInitialized);
}

}  // namespace kavo
