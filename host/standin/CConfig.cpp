/*
 * Hands out one process-wide configuration object, built on first use; its client flag is read
 * from the installed profile on each call.
 */
#include "host/CConfig.h"
#include "host/standin/StandIn_p.h"

using tradehost::detail::installedProfile;
using tradehost::detail::recordCall;

namespace ZR {

CConfig::CConfig() = default;
CConfig::~CConfig() = default;

bool CConfig::isLornClient() const
{
    recordCall("isLornClient");
    return installedProfile().lornClient;
}

CConfig* getConfig()
{
    static CConfig config;
    return &config;
}

} // namespace ZR
