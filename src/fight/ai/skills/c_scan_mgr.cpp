#include "fight/ai/skills/c_scan_mgr.h"

#include "base/error.h"

namespace kavo {

CScanOpr& CScanMgr::GetScanOpr(ScanMgrEnum kind) const {
    const auto index = static_cast<size_t>(kind);
    if (index >= m_scanOprs.size() || !m_scanOprs[index])
        throw Error("no scan operation of kind " + std::to_string(static_cast<int32_t>(kind)));
    return *m_scanOprs[index];
}

void CScanMgr::SetScanOpr(ScanMgrEnum kind, std::shared_ptr<CScanOpr> operation) {
    const auto index = static_cast<size_t>(kind);
    if (index >= m_scanOprs.size())
        throw RangeError("no scan of kind " + std::to_string(static_cast<int32_t>(kind)));
    m_scanOprs[index] = std::move(operation);
}

}  // namespace kavo
