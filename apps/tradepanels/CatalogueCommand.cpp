/*
 * Builds the whole catalogue listing in memory, as indented JSON or as tab-separated text, and
 * then writes it to the given stream in one call. Both builders walk the same list of dock widget
 * infos, so the two formats show the same entries in the same order. A failed write is reported on
 * the error stream and gives exit status 1.
 */
#include "apps/tradepanels/CatalogueCommand.h"

#include "apps/tradepanels/ProgramSupport.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/catalogue/TradeTypeNames.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tpcli {

namespace {

// Captions are listed under the stock trade type.
constexpr auto captionTradeType = nnservice::TRADER_TYPE_STOCK;

QByteArray catalogueJson()
{
    QJsonArray entries;
    for (const auto& [id, info] : ZR::ITradeDockableWidget::dockWidgetInfos()) {
        QJsonObject entry;
        entry.insert(QStringLiteral("id"), id);
        entry.insert(QStringLiteral("copiable"), info.m_copiable);
        entry.insert(QStringLiteral("allowedTradeTypes"), static_cast<int>(info.m_tradeTypes));
        entry.insert(QStringLiteral("caption"), ZR::getTitle(id, captionTradeType));
        entries.append(entry);
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Indented);
}

QByteArray catalogueText()
{
    QByteArray text;
    for (const auto& [id, info] : ZR::ITradeDockableWidget::dockWidgetInfos()) {
        // Printed as an unsigned bit pattern without padding: flags 0x1 and 0x4 together come out
        // as 0x5.
        const auto mask = static_cast<quint32>(static_cast<int>(info.m_tradeTypes));
        text += id.toUtf8();
        text += '\t';
        text += info.m_copiable ? '1' : '0';
        text += "\t0x" + QByteArray::number(mask, 16);
        text += '\t' + ZR::tradeTypeNames(info.m_tradeTypes).join(QLatin1Char(',')).toUtf8();
        text += '\t' + ZR::getTitle(id, captionTradeType).toUtf8();
        text += '\n';
    }
    return text;
}

} // namespace

int runCatalogue(bool json, std::FILE* out, std::FILE* err)
{
    const QByteArray bytes = json ? catalogueJson() : catalogueText();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out) ==
                         static_cast<size_t>(bytes.size());
    // fwrite may only fill the stream's buffer, so a full disk can first show in fflush; status 0
    // needs both to succeed.
    if (!written || std::fflush(out) != 0 || std::ferror(out)) {
        writeText(err, QStringLiteral("tradepanels: cannot write to standard output\n"));
        return 1;
    }
    return 0;
}

} // namespace tpcli
