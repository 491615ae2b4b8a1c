#pragma once

// Shared state of the stand-in host; private to tradehost.

#include "host/EBrokerLoginStatus.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/Profile.h"

#include <QString>

namespace tradehost::detail {

// Records a call; the argument is only built while recording is on, so a
// disabled record costs one branch.
inline void recordCall(const char* question)
{
    HostCallRecord& record = HostCallRecord::instance();
    if (record.isEnabled()) {
        record.record(QString::fromLatin1(question));
    }
}

template <class MakeArgument> inline void recordCall(const char* question, MakeArgument makeArgument)
{
    HostCallRecord& record = HostCallRecord::instance();
    if (record.isEnabled()) {
        record.record(QString::fromLatin1(question), makeArgument());
    }
}

inline QString hex(int value)
{
    return QStringLiteral("0x") + QString::number(static_cast<uint>(value), 16);
}

// The installed profile and lookups into it.
const Profile& installedProfile();
boost::shared_ptr<ZR::CAccount> accountByKey(const QString& key);
boost::shared_ptr<nnservice::CProduct> productById(int id);
nnservice::EBROKER_LOGIN_STATUS loginState(const QString& key);

// Frees every widget number of the dock window manager.
void resetWidgetNumbers();

} // namespace tradehost::detail
