#include "tradepanels/catalogue/DockWidgetCatalogue_p.h"

namespace ZR::detail {

// Runs during the library's static initialisation. It reads only the
// constant rows and builds its own strings, so it does not depend on the
// initialisation order of other translation units.
DockWidgetCatalogue buildDockWidgetCatalogue()
{
    DockWidgetCatalogue catalogue;
    for (const DockWidgetRow& row : kDockWidgetRows) {
        const QString id = QString::fromLatin1(row.id);
        // emplace_hint never overwrites: a repeated identifier keeps its
        // first row.
        catalogue.emplace_hint(
            catalogue.end(), id,
            CDockWidgetInfo(row.copiable, id, QFlags<nnservice::EKoTraderType>(int(row.tradeTypes))));
    }
    return catalogue;
}

DockWidgetIndex indexDockWidgetCatalogue(const DockWidgetCatalogue& catalogue)
{
    DockWidgetIndex index;
    index.reserve(int(catalogue.size()));
    for (const auto& [id, info] : catalogue) {
        index.insert(id, &info);
    }
    return index;
}

} // namespace ZR::detail
