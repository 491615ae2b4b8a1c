// The stand-in's profile loader on arbitrary bytes. A refusal must come with
// a message and leave the output alone; an accepted profile must install.
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    tradehost::Profile profile;
    profile.roleCode = -12345;
    QString error;
    if (tradehost::ProfileLoader::fromJson(json, profile, &error)) {
        tradehost::ProfileLoader::install(profile);
        tradehost::HostCallRecord::instance().clear();
    } else if (error.isEmpty() || profile.roleCode != -12345 || !profile.accounts.isEmpty()) {
        std::abort();
    }
    return 0;
}
