// The catalogue statics of ITradeDockableWidget. The panel's other members
// are defined in panel/.

#include "tradepanels/catalogue/DockWidgetCatalogue_p.h"
#include "tradepanels/catalogue/TradeTypeAuth_p.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

namespace ZR {

namespace {

using Catalogue = std::map<QString, CDockWidgetInfo>;

// Runs during the library's static initialisation. It reads only the
// constant rows and builds its own strings, so it does not depend on the
// initialisation order of other translation units.
Catalogue buildCatalogue()
{
    Catalogue catalogue;
    for (const detail::DockWidgetRow& row : detail::kDockWidgetRows) {
        const QString id = QString::fromLatin1(row.id);
        // emplace_hint never overwrites: a repeated identifier keeps its
        // first row.
        catalogue.emplace_hint(
            catalogue.end(), id,
            CDockWidgetInfo(row.copiable, id, QFlags<nnservice::EKoTraderType>(int(row.tradeTypes))));
    }
    return catalogue;
}

const CDockWidgetInfo* findEntry(const QString& id)
{
    const auto& catalogue = ITradeDockableWidget::s_dockWidgetInfo;
    const auto it = catalogue.find(id);
    return it == catalogue.end() ? nullptr : &it->second;
}

} // namespace

std::map<QString, CDockWidgetInfo> ITradeDockableWidget::s_dockWidgetInfo = buildCatalogue();

bool ITradeDockableWidget::getDockWidgetInfo(const QString& id, CDockWidgetInfo& info)
{
    const CDockWidgetInfo* entry = findEntry(id);
    if (!entry) {
        return false;
    }
    info = *entry;
    return true;
}

CDockWidgetInfo ITradeDockableWidget::getDockWidgetInfo(const QString& id)
{
    const CDockWidgetInfo* entry = findEntry(id);
    return entry ? *entry : CDockWidgetInfo();
}

bool ITradeDockableWidget::isCopiable(const QString& id)
{
    const CDockWidgetInfo* entry = findEntry(id);
    return entry && entry->m_copiable;
}

bool ITradeDockableWidget::allowInTradeType(const QString& id, nnservice::EKoTraderType type)
{
    // An unknown kind is not restricted.
    const CDockWidgetInfo* entry = findEntry(id);
    return !entry || int(entry->m_tradeTypes & type) != 0;
}

bool ITradeDockableWidget::hasAuthTradeType(const QString& id, nnservice::EKoTraderType type)
{
    const CDockWidgetInfo* entry = findEntry(id);
    return entry && detail::hasAuthTradeType(id, entry->m_tradeTypes, type, true);
}

} // namespace ZR
