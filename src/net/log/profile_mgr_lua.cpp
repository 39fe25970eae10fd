/*
 * Registers the process-wide profiler with the script module under the same names as in C++, so
 * scripts can drive its windows and adjust its thresholds. Scripts and native code share one
 * object: a threshold written on either side takes effect for both at the next sample or check.
 */
#include "net/bindings.h"
#include "net/log/profile_mgr.h"
#include "platform/script/module.h"

namespace kavo {

// The empty deleter lets handles be released freely; a normal one would delete the static object.
void BindProfileMgr(script::Module& lua) {
    // The instance lives as long as the process, so the scripts' handle owns nothing.
    lua.Class<ProfileMgr>("ProfileMgr")
        .Static("GetInstance",
                [] { return std::shared_ptr<ProfileMgr>(&ProfileMgr::GetInstance(), [](ProfileMgr*) {}); })
        .Method("OpenStatistic", &ProfileMgr::OpenStatistic)
        .Method("UpdateTime", &ProfileMgr::UpdateTime)
        .Method("Report", &ProfileMgr::Report)
        .Method("SetLoadStartTime", &ProfileMgr::SetLoadStartTime)
        .Method("SetLoadEndTime", &ProfileMgr::SetLoadEndTime)
        .Method("SetIsDownLoadRes", &ProfileMgr::SetIsDownLoadRes)
        .Method("SetDeviceLv", &ProfileMgr::SetDeviceLv)
        .Method("SetMapType", &ProfileMgr::SetMapType)
        .Method("AddProtoData", &ProfileMgr::AddProtoData)
        .Field("minReportDuration", &ProfileMgr::minReportDuration)
        .Field("maxReportDuration", &ProfileMgr::maxReportDuration)
        .Field("Spkie_SmallSpkieValue", &ProfileMgr::Spkie_SmallSpkieValue)
        .Field("Spkie_LargeSpkieValue", &ProfileMgr::Spkie_LargeSpkieValue)
        .Field("Net_SpikeValue", &ProfileMgr::Net_SpikeValue);
}

}  // namespace kavo
