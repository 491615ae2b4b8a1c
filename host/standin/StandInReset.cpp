#include "host/CLogCenter.h"
#include "host/CSingletonT.h"
#include "host/standin/ProfileLoader.h"
#include "host/standin/StandIn_p.h"
#include "host/standin/UiEventBus.h"

namespace tradehost {

void ProfileLoader::resetStandIn()
{
    install(Profile());
    CSingletonT<CLogCenter>::instance()->setLogEnabled(true);
    HostCallRecord::instance().setEnabled(true);
    HostCallRecord::instance().clear();
    detail::resetWidgetNumbers();
    UiEventBus::instance().clear();
}

} // namespace tradehost
