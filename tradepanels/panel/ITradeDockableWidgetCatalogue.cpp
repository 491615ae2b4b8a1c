// The catalogue queries of ITradeDockableWidget, answered from the map the
// catalogue builds when the library is loaded, through its hash index.

#include "tradepanels/catalogue/DockWidgetCatalogue_p.h"
#include "tradepanels/catalogue/TradeTypeAuth_p.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

namespace ZR {

std::map<QString, CDockWidgetInfo> ITradeDockableWidget::s_dockWidgetInfo =
    detail::buildDockWidgetCatalogue();

namespace {

// Defined after the map in the same file, so initialised after it.
const detail::DockWidgetIndex s_dockWidgetIndex =
    detail::indexDockWidgetCatalogue(ITradeDockableWidget::s_dockWidgetInfo);

const CDockWidgetInfo* findEntry(const QString& id)
{
    return detail::findDockWidgetInfo(s_dockWidgetIndex, id);
}

} // namespace

const std::map<QString, CDockWidgetInfo>& ITradeDockableWidget::dockWidgetInfos()
{
    return s_dockWidgetInfo;
}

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

// The library has carried the map's look-up since its first release (the
// baseline in abi/ lists it); the queries use the hash index instead, so it
// is instantiated here on purpose. A host's own find() on the map has its own
// copy either way; this keeps the released interface whole.
template std::map<QString, ZR::CDockWidgetInfo>::const_iterator
std::map<QString, ZR::CDockWidgetInfo>::find(const QString&) const;
