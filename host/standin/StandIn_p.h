#pragma once

// Shared state of the stand-in host; private to tradehost.

#include "host/EBrokerLoginStatus.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/Profile.h"

#include <QString>

namespace ZR {
class CUserConfig;
}

namespace tradehost::detail {

// The call record, reached without a call: the host answers questions on
// every repaint, and the benchmarks time the library with recording off.
inline HostCallRecord& callRecord()
{
    static HostCallRecord& record = HostCallRecord::instance();
    return record;
}

// Records a call; the argument is only built while recording is on, so a
// disabled record costs one branch.
inline void recordCall(const char* question)
{
    HostCallRecord& record = callRecord();
    if (record.isEnabled()) {
        record.record(QString::fromLatin1(question));
    }
}

template <class MakeArgument> inline void recordCall(const char* question, MakeArgument makeArgument)
{
    HostCallRecord& record = callRecord();
    if (record.isEnabled()) {
        record.record(QString::fromLatin1(question), makeArgument());
    }
}

// A UI event's arguments as the record shows them: "type,a,b,text".
inline QString eventArgument(int type, int a, int b, const QString& text)
{
    return QString::number(type) + QLatin1Char(',') + QString::number(a) + QLatin1Char(',') +
           QString::number(b) + QLatin1Char(',') + text;
}

inline QString hex(int value)
{
    return QStringLiteral("0x") + QString::number(static_cast<uint>(value), 16);
}

// The installed profile and lookups into it. installProfile() assigns into
// the same object, so a reference to it stays valid.
const Profile& installedProfileObject();
inline const Profile& installedProfile()
{
    static const Profile& profile = installedProfileObject();
    return profile;
}
boost::shared_ptr<ZR::CAccount> accountByKey(const QString& key);
boost::shared_ptr<nnservice::CProduct> productById(int id);
nnservice::EBROKER_LOGIN_STATUS loginState(const QString& key);

// The one user configuration, reached by both of its host accessors.
ZR::CUserConfig& userConfig();

// Frees every widget number of the dock window manager.
void resetWidgetNumbers();

} // namespace tradehost::detail
