#pragma once

#include "host/tradehost_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tradehost {

// The questions the library asked the stand-in host, in order.
//
// Every answer records one entry named after the operation. Arguments:
// trade types as lower-case hex ("0x1"), broker types, ids, numbers and
// indexes as decimal, keys and texts as they are; several arguments are
// joined by "," without spaces. Entries:
//   hasTradeTypeAuth(0x1)            getBrokerTypeByTraderType(0x1)
//   isBrokerTypeMatchTradeType(2,0x1,0)  (broker type, trade type, option)
//   isPemvaro  isLornClient  isPortfolioRevolving  hasTraderApproveOnly
//   hasTraderTradingAuth  getRoleCode
//   checkModule(mdl_a,mdl_b)         (module names in the order given)
//   getAccountGroups(2)  getAccountProductGroups  getAccountData(key)
//   getAccountDatas  getProductByID(7)  getAllProducts
//   getUserConfig                    (ZR::getUserConfig)
//   CUserManager::getUserConfig  getVelmarAdaptor  isOnline
//   getBrokerLoginStatus(key)
//   takeWidgetNo(0x1,id)  removeWidgetNo(3,0x1,id,12)  (number, trade type, id, widget id)
//   updateTitle(title)               (CDockTabPage)
//   onActive  handleEvent(5,1,0,text) (CBaseWidget's own handlers)
//   getSize(key)                     (CUiResource)
//   deliverEvent(154,1,2,text)       (CEventDeliverer)
// GUI thread only, like the host calls it records.
class TRADEHOST_EXPORT HostCallRecord
{
public:
    struct HostCall
    {
        QString question;
        QString argument;
    };

    static HostCallRecord& instance();

    void record(QString question, QString argument = {});
    QList<HostCall> calls() const;
    // Each call as "question(argument)", or "question" without an argument.
    QStringList questions() const;
    void clear();

    // Recording is off until switched on (resetStandIn() does): a program
    // that never reads the record must not pay for keeping it.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    HostCallRecord() = default;
    bool m_enabled = false;
    QList<HostCall> m_calls;
};

} // namespace tradehost
