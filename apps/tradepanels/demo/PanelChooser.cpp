/*
 * Offers the known panel kinds as a searchable list and emits openRequested() with the id of the
 * one picked. refresh() builds a row per kind for the current trade type and records in the row's
 * enabled flag whether it may be opened; the button, the keyboard handling and isOpenable() all go
 * by that flag. applySearch() only hides rows, so the search never changes what is openable.
 * Enter, activating a row and the button all end in openCurrent().
 */
#include "apps/tradepanels/demo/PanelChooser.h"

#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tpdemo {

namespace {

// The row text mixes caption and id, so the bare id is kept under this role for lookups and for
// the signal.
constexpr int IdRole = Qt::UserRole;

} // namespace

PanelChooser::PanelChooser(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("panelSearch"));
    m_search->setPlaceholderText(tr("Search panels (caption or id)"));
    m_search->setAccessibleName(tr("Find panel"));
    m_search->setClearButtonEnabled(true);
    layout->addWidget(m_search);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("panelList"));
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(tr("Panel kinds"));
    layout->addWidget(m_list, 1);
    m_open = new QPushButton(tr("Open panel"), this);
    m_open->setObjectName(QStringLiteral("openPanelButton"));
    layout->addWidget(m_open);

    // The filter sees key presses before the search field does, which lets Down move into the
    // list.
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &PanelChooser::applySearch);
    connect(m_search, &QLineEdit::returnPressed, this, &PanelChooser::openCurrent);
    connect(m_list, &QListWidget::itemActivated, this, &PanelChooser::openCurrent);
    connect(m_open, &QPushButton::clicked, this, &PanelChooser::openCurrent);
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        m_open->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
    });
    // Comes last because it uses the search field, the list and the button.
    refresh();
}

PanelChooser::~PanelChooser() = default;

void PanelChooser::focusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

bool PanelChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        // Onto the first match that can be opened, or the first match.
        QListWidgetItem* target = nullptr;
        for (int row = 0; row < m_list->count(); ++row) {
            QListWidgetItem* item = m_list->item(row);
            if (item->isHidden()) {
                continue;
            }
            if (!target) {
                target = item;
            }
            // An enabled row ends the search at once. With visible rows A (disabled) and B
            // (enabled) the target is B; if both are disabled, it stays A.
            if (item->flags() & Qt::ItemIsEnabled) {
                target = item;
                break;
            }
        }
        m_list->setFocus(Qt::TabFocusReason);
        if (target) {
            m_list->setCurrentItem(target);
        }
        // The key is consumed even when no row matches, so the search field never handles Down
        // itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PanelChooser::setTradeType(nnservice::EKoTraderType type)
{
    m_tradeType = type;
    refresh();
}

// Answers from the rows of the last refresh(), so for the trade type set last. Rows hidden by the
// search count too, and an unknown id gives false.
bool PanelChooser::isOpenable(const QString& id) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->data(IdRole).toString() == id) {
            return item->flags() & Qt::ItemIsEnabled;
        }
    }
    return false;
}

void PanelChooser::refresh()
{
    // The id is copied out first, because clear() deletes the items. The row with the same id
    // becomes current again below, even if it is now disabled.
    const QString current =
        m_list->currentItem() ? m_list->currentItem()->data(IdRole).toString() : QString();
    m_list->clear();
    for (const auto& entry : ZR::ITradeDockableWidget::dockWidgetInfos()) {
        const QString& id = entry.first;
        const QString caption = ZR::getTitle(id, m_tradeType);
        const bool allowed = ZR::ITradeDockableWidget::allowInTradeType(id, m_tradeType);
        const bool authorized = ZR::ITradeDockableWidget::hasAuthTradeType(id, m_tradeType);
        auto* item = new QListWidgetItem(caption.isEmpty() ? id : QStringLiteral("%1   %2").arg(caption, id));
        item->setData(IdRole, id);
        QString tip = tr("%1 under %2").arg(id, tradeTypeLabel(m_tradeType));
        if (!allowed) {
            tip += tr(": not allowed in this trade type");
        } else if (!authorized) {
            tip += tr(": no right for this kind");
        }
        item->setToolTip(tip);
        if (!allowed || !authorized) {
            // Done before the row can become current, so that the currentItemChanged handler reads
            // the final flag.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        m_list->addItem(item);
        if (id == current) {
            m_list->setCurrentItem(item);
        }
    }
    // New rows start out visible, so the search text must be applied again.
    applySearch();
    // Set directly as well, since a fill that leaves no current row need not emit
    // currentItemChanged.
    m_open->setEnabled(m_list->currentItem() && (m_list->currentItem()->flags() & Qt::ItemIsEnabled));
}

void PanelChooser::applySearch()
{
    const QString text = m_search->text().trimmed();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // Matches any part of the row text, so either caption or id will do; a blank search shows
        // every row. Hiding leaves the current row current, which is why openCurrent() checks for
        // a hidden one.
        item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
    }
}

void PanelChooser::openCurrent()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item || item->isHidden()) {
        // Enter in the search field opens the first openable match.
        item = nullptr;
        for (int row = 0; row < m_list->count() && !item; ++row) {
            QListWidgetItem* candidate = m_list->item(row);
            if (!candidate->isHidden() && (candidate->flags() & Qt::ItemIsEnabled)) {
                item = candidate;
            }
        }
    }
    // A visible current row that is disabled gets this far and is dropped here, with no fallback
    // to another match.
    if (item && (item->flags() & Qt::ItemIsEnabled)) {
        Q_EMIT openRequested(item->data(IdRole).toString());
    }
}

} // namespace tpdemo
