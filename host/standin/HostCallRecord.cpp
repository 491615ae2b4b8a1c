#include "host/standin/HostCallRecord.h"

#include <utility>

namespace tradehost {

HostCallRecord& HostCallRecord::instance()
{
    static HostCallRecord record;
    return record;
}

void HostCallRecord::record(QString question, QString argument)
{
    if (!m_enabled) {
        return;
    }
    m_calls.append(HostCall{std::move(question), std::move(argument)});
}

QList<HostCallRecord::HostCall> HostCallRecord::calls() const
{
    return m_calls;
}

QStringList HostCallRecord::questions() const
{
    QStringList result;
    result.reserve(m_calls.size());
    for (const HostCall& call : m_calls) {
        result.append(call.argument.isEmpty()
                          ? call.question
                          : call.question + QLatin1Char('(') + call.argument + QLatin1Char(')'));
    }
    return result;
}

void HostCallRecord::clear()
{
    m_calls.clear();
}

} // namespace tradehost
