/*
 * Builds a window that shows the panel catalogue as a sortable table under a trade type picked in
 * a combo box. Each box entry carries its trade type as item data; a change of the box reaches
 * onTradeTypeChosen, which hands that value to the model. setTradeType takes the same path by
 * moving the box, so box and table agree. The table sits behind a sorting proxy, so a row of the
 * view is not a row number of the model. The profile line is put together once, at construction.
 */
#include "apps/tradepanels/demo/CatalogueWindow.h"

#include "apps/tradepanels/demo/CatalogueTableModel.h"
#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "host/standin/Profile.h"
#include "host/standin/ProfileLoader.h"
#include "tradepanels/catalogue/TradeTypeNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

namespace tpdemo {

namespace {

// The window's first size; it opens as its own window beside the host's.
constexpr int defaultWidth = 1000;
constexpr int defaultHeight = 640;
constexpr int idColumnWidth = 220;

// An entry of the trade type box: value, constant name, display name.
QString tradeTypeBoxText(nnservice::EKoTraderType type)
{
    QString name = ZR::tradeTypeName(type);
    // This type is named here when the name look-up gives nothing for it; another type without a
    // name shows an empty name after its number.
    if (name.isEmpty() && type == nnservice::TRADER_TYPE_SET_C5DFF) {
        name = QStringLiteral("TRADER_TYPE_SET_C5DFF");
    }
    QString label = hexText(type) + QStringLiteral("  ") + name;
    const QString display = ZR::tradeTypeDisplayName(type);
    if (!display.isEmpty()) {
        label += QStringLiteral("  ") + display;
    }
    // The parts are joined by two spaces, and the display name is left out when it is empty, so
    // that no trailing gap appears.
    return label;
}

QString profileSummary(const QString& profileLabel)
{
    // The installed profile is read at the time of the call; the text does not follow a profile
    // installed later.
    const tradehost::Profile& profile = tradehost::ProfileLoader::installed();
    QStringList rights;
    for (const int right : profile.tradeTypeRights) {
        rights << hexText(right);
    }
    const auto yesNo = [](bool flag) {
        return flag ? CatalogueWindow::tr("yes") : CatalogueWindow::tr("no");
    };
    return CatalogueWindow::tr("Profile: %1 | role code %2 | trade-type rights: %3 | modules: %4 | "
                               "pemvaro %5, lorn client %6, portfolio revolving %7, approve only %8, "
                               "trading auth %9")
        // One arg() call: a "%2" in a profile text must not be substituted.
        .arg(profileLabel, QString::number(profile.roleCode),
             rights.isEmpty() ? CatalogueWindow::tr("none") : rights.join(QStringLiteral(", ")),
             profile.modules.isEmpty() ? CatalogueWindow::tr("none")
                                       : profile.modules.join(QStringLiteral(", ")),
             yesNo(profile.pemvaro), yesNo(profile.lornClient), yesNo(profile.portfolioRevolving),
             yesNo(profile.traderApproveOnly), yesNo(profile.traderTradingAuth));
}

} // namespace

// Qt::Window makes this a top-level window even when it has a parent; the parent still owns it.
CatalogueWindow::CatalogueWindow(const QString& profileLabel, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(new CatalogueTableModel(this)), m_tradeTypes(new QComboBox(this)),
      m_view(new QTableView(this))
{
    setWindowTitle(tr("tradepanels catalogue"));
    resize(defaultWidth, defaultHeight);

    const auto types = tradeTypeChoices();
    for (const nnservice::EKoTraderType type : types) {
        m_tradeTypes->addItem(tradeTypeBoxText(type), static_cast<int>(type));
    }
    // Selected before the signal is connected, so the first selection does not make the model ask
    // the catalogue again for the type it already has.
    m_tradeTypes->setCurrentIndex(m_tradeTypes->findData(static_cast<int>(m_model->tradeType())));
    connect(m_tradeTypes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CatalogueWindow::onTradeTypeChosen);

    // Texts from the profile file are shown as typed, never as rich text.
    auto* summary = new QLabel(profileSummary(profileLabel), this);
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(m_model);
    // Set before the header calls below: the header has no sections until the view has a model
    // with columns, and a resize mode or width needs its section to exist.
    m_view->setModel(proxy);
    m_view->setAccessibleName(tr("Panel kinds"));
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(CatalogueTableModel::IdColumn, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->verticalHeader()->setVisible(false);
    m_view->horizontalHeader()->setSectionResizeMode(CatalogueTableModel::CaptionColumn,
                                                     QHeaderView::Stretch);
    m_view->setColumnWidth(CatalogueTableModel::IdColumn, idColumnWidth);

    auto* chooser = new QHBoxLayout;
    auto* chooserLabel = new QLabel(tr("&Trade type:"), this);
    chooserLabel->setBuddy(m_tradeTypes);
    chooser->addWidget(chooserLabel);
    chooser->addWidget(m_tradeTypes);
    chooser->addStretch(1);

    // Escape closes it as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(summary);
    layout->addWidget(m_view, 1);
}

// A type the box does not list leaves both box and table as they are. Choosing the type already
// selected does nothing either, as the box reports only a change of index.
void CatalogueWindow::setTradeType(nnservice::EKoTraderType type)
{
    const int index = m_tradeTypes->findData(static_cast<int>(type));
    if (index >= 0) {
        m_tradeTypes->setCurrentIndex(index); // the model follows the chooser
    }
}

void CatalogueWindow::onTradeTypeChosen(int comboIndex)
{
    // The box reports -1 when nothing is selected. Its item data would then be invalid and read as
    // 0, which would be taken for a trade type.
    if (comboIndex < 0) {
        return;
    }
    m_model->setTradeType(static_cast<nnservice::EKoTraderType>(m_tradeTypes->itemData(comboIndex).toInt()));
}

} // namespace tpdemo
