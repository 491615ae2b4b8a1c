/*
 * Answers size lookups for two fixed keys, a width of 96 and a height of 24, through one shared
 * instance, recording each lookup.
 */
#include "host/CUiResource.h"
#include "host/standin/StandIn_p.h"

namespace VQ {

using tradehost::detail::recordCall;

CUiResource::CUiResource() = default;
CUiResource::~CUiResource() = default;

int CUiResource::getSize(const QString& key) const
{
    recordCall("getSize", [&] { return key; });
    if (key == QLatin1String("zr_siz_view_messages_width")) {
        return 96;
    }
    if (key == QLatin1String("zr_siz_view_messages_height")) {
        return 24;
    }
    // An unknown key gives 0 rather than an error.
    return 0;
}

} // namespace VQ

template <> VQ::CUiResource* CSingletonT<VQ::CUiResource>::instance()
{
    static VQ::CUiResource resource;
    return &resource;
}
