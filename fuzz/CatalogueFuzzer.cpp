// Catalogue queries and captions on arbitrary identifiers and trade types.
//
// Input: 4 bytes of trade type (little-endian, any 32-bit value), one mode
// byte, then the identifier: UTF-16 code units as they come (lone
// surrogates and NULs included) when bit 0 of the mode is set, UTF-8 bytes
// (possibly invalid) otherwise. Bit 1 also asks about "id|<trade type>",
// the form the caption fall-back reads.
//
// Besides not crashing, the queries must agree with each other: the two
// getDockWidgetInfo forms, isCopiable and allowInTradeType describe the
// same record.
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void query(const QString& id, nnservice::EKoTraderType type)
{
    using ZR::ITradeDockableWidget;
    ZR::CDockWidgetInfo byRef(true, QStringLiteral("sentinel"), {});
    const bool found = ITradeDockableWidget::getDockWidgetInfo(id, byRef);
    const ZR::CDockWidgetInfo byValue = ITradeDockableWidget::getDockWidgetInfo(id);
    const bool copiable = ITradeDockableWidget::isCopiable(id);
    const bool allowed = ITradeDockableWidget::allowInTradeType(id, type);
    const bool authorized = ITradeDockableWidget::hasAuthTradeType(id, type);
    if (found) {
        check(byRef.m_name == id && byValue.m_name == id);
        check(byRef.m_copiable == byValue.m_copiable && byRef.m_tradeTypes == byValue.m_tradeTypes);
        check(copiable == byRef.m_copiable);
        check(allowed == (int(byRef.m_tradeTypes & type) != 0));
    } else {
        // Left alone, and the unknown kind is unrestricted but never authorized.
        check(byRef.m_copiable && byRef.m_name == QLatin1String("sentinel") && int(byRef.m_tradeTypes) == 0);
        check(!byValue.m_copiable && byValue.m_name.isEmpty() && int(byValue.m_tradeTypes) == 0x7ff4ffff);
        check(!copiable && allowed && !authorized);
    }
    const QString title = ZR::getTitle(id, type);
    (void)title.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A user with a few rights and every switch on, so that the rights and
    // caption rules take their longer paths.
    tradehost::ProfileLoader::resetStandIn();
    tradehost::Profile profile;
    const bool ok = tradehost::ProfileLoader::fromJson(
        R"({"pemvaro": false, "lornClient": true, "portfolioRevolving": true, "traderTradingAuth": true,
            "roleCode": 102, "modules": ["mdl_order", "mdl_order_pb_display"],
            "tradeTypeRights": [1, 2, 8, 64, 262144, 1048576, 16777216]})",
        profile);
    check(ok);
    tradehost::ProfileLoader::install(profile);
    // The record would grow with every input.
    tradehost::HostCallRecord::instance().setEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5) {
        return 0;
    }
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) {
        raw |= std::uint32_t(data[i]) << (8 * i);
    }
    const auto type = static_cast<nnservice::EKoTraderType>(static_cast<std::int32_t>(raw));
    const std::uint8_t mode = data[4];
    data += 5;
    size -= 5;

    QString id;
    if (mode & 1) {
        const qsizetype units = qsizetype(size / 2);
        id.resize(int(units));
        if (units) {
            std::memcpy(id.data(), data, std::size_t(units) * 2);
        }
    } else {
        id = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    }

    query(id, type);
    if (mode & 2) {
        query(id + QLatin1Char('|') + QString::number(raw), type);
    }
    const QString opt = ZR::getOptPanelName(type);
    (void)opt.size();
    return 0;
}
