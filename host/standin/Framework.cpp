// The stand-in widget framework: widget base, dockable widget, docking
// services, UI events and resources, simple buttons.
#include "host/CBaseWidget.h"
#include "host/CDockTabPage.h"
#include "host/CDockWindowManager.h"
#include "host/CEventDeliverer.h"
#include "host/CImageWidget.h"
#include "host/CMenu.h"
#include "host/CPushButton.h"
#include "host/CUiResource.h"
#include "host/CUiResourceChangeHandler.h"
#include "host/IDockableWidget.h"
#include "host/ISearchDataModel.h"
#include "host/standin/StandIn_p.h"
#include "host/standin/UiEventBus.h"

#include <QHash>
#include <QPainter>
#include <QPair>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using tradehost::detail::hex;
using tradehost::detail::recordCall;

namespace VQ {

namespace {

// Joins the values with commas: type 7, arguments 1 and 2 and text "a,b" give "7,1,2,a,b". The
// text goes last, so commas inside it cannot blur the three numbers.
QString eventArgument(int type, int a, int b, const QString& text)
{
    return QString::number(type) + QLatin1Char(',') + QString::number(a) + QLatin1Char(',') +
           QString::number(b) + QLatin1Char(',') + text;
}

} // namespace

// --- events -----------------------------------------------------------------

CEventDeliverer::CEventDeliverer() = default;
CEventDeliverer::~CEventDeliverer() = default;

bool CEventDeliverer::deliverEvent(int type, int arg1, int arg2, QString text, void* data)
{
    recordCall("deliverEvent", [&] { return eventArgument(type, arg1, arg2, text); });
    // The caller gets the bus's answer unchanged. The data pointer travels along but is left out
    // of the record.
    return tradehost::UiEventBus::instance().dispatch(type, arg1, arg2, text, data);
}

CUiResourceChangeHandler::CUiResourceChangeHandler() = default;
CUiResourceChangeHandler::~CUiResourceChangeHandler() = default;
// Empty default: a handler that does not override it ignores resource changes.
void CUiResourceChangeHandler::onUiResourceChanged() {}

// --- widget base ------------------------------------------------------------

CBaseWidget::CBaseWidget(QString name, bool framed, QWidget* parent) : CEventWidgetT<QWidget>(parent)
{
    Q_UNUSED(framed);
    // IDockableWidget passes an empty name, so dockable panels get no object name from here.
    if (!name.isEmpty()) {
        setObjectName(name);
    }
}

CBaseWidget::~CBaseWidget() = default;

void CBaseWidget::onActive()
{
    recordCall("onActive");
}

bool CBaseWidget::handleEvent(int type, int arg1, int arg2, QString text, void* data)
{
    Q_UNUSED(data);
    recordCall("handleEvent", [&] { return eventArgument(type, arg1, arg2, text); });
    // The same answer for every event: the record is this default's only effect.
    return false;
}

void CBaseWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

// --- dockable widget --------------------------------------------------------

IDockableWidget::IDockableWidget(bool copiable, QString id, QString title, QWidget* parent, int widgetId,
                                 bool tradeWidget)
    : CBaseWidget(QString(), false, parent), m_copiable(copiable), m_qsId(std::move(id)),
      m_qsTitle(std::move(title)), m_widgetId(widgetId), m_widgetNo(0), m_tradeWidget(tradeWidget),
      m_activable(true), m_optActivable(true), m_pairId(0), m_useMinSize(false)
{
    // Reads the member, not the parameter: title was moved from in the initializer list and no
    // longer holds the caption.
    setWindowTitle(m_qsTitle);
}

IDockableWidget::~IDockableWidget() = default;

QString IDockableWidget::id() const
{
    return m_qsId;
}
QString IDockableWidget::title() const
{
    return m_qsTitle;
}
bool IDockableWidget::isCopiable() const
{
    return m_copiable;
}
bool IDockableWidget::isTradeWidget() const
{
    return m_tradeWidget;
}
int IDockableWidget::widgetNo() const
{
    // Stays 0 until setWidgetNo is called. CDockWindowManager counts from 1, so 0 cannot be
    // mistaken for a number it gave out.
    return m_widgetNo;
}
void IDockableWidget::setWidgetNo(int widgetNo)
{
    // Only stores the number. Taking it from CDockWindowManager and giving it back there are
    // separate calls.
    m_widgetNo = widgetNo;
}

void IDockableWidget::setWindowFocusWidget(bool focus)
{
    Q_UNUSED(focus);
}
// Both hooks are empty: the base keeps no count or owner, so an unmatched call has no effect here.
void IDockableWidget::acquire() {}
void IDockableWidget::release() {}
IDockableWidget* IDockableWidget::getCopy(int widgetNumber)
{
    Q_UNUSED(widgetNumber);
    // No copy is made by default, whatever isCopiable answers, so a caller must be ready for null.
    return nullptr;
}
void IDockableWidget::setTableShowSort(bool show)
{
    Q_UNUSED(show);
}
void IDockableWidget::setWidgetActive(bool active)
{
    Q_UNUSED(active);
}
bool IDockableWidget::isSimpleHeaderTitle()
{
    return false;
}
void IDockableWidget::handleReserveBtnActive(int button)
{
    Q_UNUSED(button);
}
bool IDockableWidget::handleShortcut(int shortcut, QKeyEvent* event)
{
    Q_UNUSED(shortcut);
    Q_UNUSED(event);
    // Every shortcut gets false, and the key event is neither accepted nor ignored here.
    return false;
}
bool IDockableWidget::getActivable() const
{
    return m_activable;
}
void IDockableWidget::setActivable(bool activable)
{
    m_activable = activable;
}
int IDockableWidget::getPairID() const
{
    return m_pairId;
}
void IDockableWidget::setPairID(int pairId)
{
    // Stored for getPairID only; the default handlePairEvent does not look at it.
    m_pairId = pairId;
}
void IDockableWidget::handlePairEvent(int event, QString text)
{
    Q_UNUSED(event);
    Q_UNUSED(text);
}
void IDockableWidget::setCopiable(bool copiable)
{
    m_copiable = copiable;
}
void IDockableWidget::setMinSize(bool use, QSize size)
{
    // The size is kept even when use is false, but getMinSize then does not hand it out.
    m_useMinSize = use;
    m_minSize = size;
}
// Writes size only when a minimum is in use. After setMinSize(false, QSize(200, 100)) it returns
// false and the caller's size keeps its old value, so check the result first.
bool IDockableWidget::getMinSize(QSize& size)
{
    if (m_useMinSize) {
        size = m_minSize;
    }
    return m_useMinSize;
}
int IDockableWidget::widgetID() const
{
    return m_widgetId;
}
int IDockableWidget::getTradeType() const
{
    return 0;
}
bool IDockableWidget::isClosed()
{
    return false;
}
bool IDockableWidget::getOptActivable() const
{
    // Independent of getActivable: both flags start true, and setting one leaves the other alone.
    return m_optActivable;
}
void IDockableWidget::setOptActivable(bool activable)
{
    m_optActivable = activable;
}
void IDockableWidget::setActiveWidgetId() {}
bool IDockableWidget::isShowTitleMenu()
{
    return true;
}
void IDockableWidget::setBtnToolVisible() {}
bool IDockableWidget::hasControlShowToolBtn()
{
    return false;
}

// --- dock tab page ----------------------------------------------------------

CDockTabPage::CDockTabPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so the panel fills the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

CDockTabPage::~CDockTabPage() = default;

void CDockTabPage::setWidget(IDockableWidget* widget)
{
    if (m_widget == widget) {
        return;
    }
    if (m_widget) {
        // Ends only the layout's hold on the old panel; it is neither deleted nor given another
        // parent here.
        layout()->removeWidget(m_widget);
    }
    m_widget = widget;
    if (widget) {
        widget->setParent(this);
        layout()->addWidget(widget);
        // Needed because setParent hides the widget, and a child added to a page already on screen
        // stays hidden until shown.
        widget->show();
    }
}

IDockableWidget* CDockTabPage::widget() const
{
    return dynamic_cast<IDockableWidget*>(m_widget.data());
}

void CDockTabPage::updateTitle(const QString& title)
{
    recordCall("updateTitle", [&] { return title; });
    m_title = title;
    setWindowTitle(title);
    // The page may sit in the tab widget's stack directly or inside another
    // container: the tab belongs to whichever ancestor the tab widget holds.
    QTabWidget* tabs = nullptr;
    // Climbs to the nearest enclosing tab widget. A page outside any tab widget leaves tabs null,
    // and only its window title changes.
    for (QWidget* ancestor = parentWidget(); ancestor && !tabs; ancestor = ancestor->parentWidget()) {
        tabs = qobject_cast<QTabWidget*>(ancestor);
    }
    if (tabs) {
        // Climbs again, now asking which widget is the tab. For a page inside a container that is
        // the tab, indexOf(page) is -1 and the container's index is used.
        for (QWidget* candidate = this; candidate && candidate != tabs;
             candidate = candidate->parentWidget()) {
            const int index = tabs->indexOf(candidate);
            if (index >= 0) {
                // Tab texts take '&' as a mnemonic; captions are shown literally.
                QString text = title;
                // "A & B" becomes "A && B" for the tab alone; m_title and the signal keep the
                // single '&'.
                text.replace(QLatin1Char('&'), QLatin1String("&&"));
                tabs->setTabText(index, text);
                break;
            }
        }
    }
    // Emitted on every call, even if the title is unchanged or no tab was found.
    Q_EMIT titleChanged(title);
}

QString CDockTabPage::title() const
{
    return m_title;
}

// --- dock window manager ----------------------------------------------------

struct CDockWindowManager::Private
{
    // Numbers in use for each pair of trade type and id. Pairs count independently, so the same
    // number may be taken under several of them.
    QHash<QPair<int, QString>, QSet<int>> taken;
};

CDockWindowManager::CDockWindowManager() : d(new Private) {}

CDockWindowManager::~CDockWindowManager() = default;

int CDockWindowManager::takeWidgetNo(int tradeType, const QString& id)
{
    recordCall("takeWidgetNo", [&] { return hex(tradeType) + QLatin1Char(',') + id; });
    // operator[] creates an empty set for a new pair, and the reference makes the insert below
    // land in the table itself.
    QSet<int>& numbers = d->taken[qMakePair(tradeType, id)];
    int number = 1;
    // Finds the lowest free number: with 1, 2 and 4 taken the result is 3. Freed numbers are
    // therefore reused.
    while (numbers.contains(number)) {
        ++number;
    }
    numbers.insert(number);
    return number;
}

// widgetId serves the record only. Freeing a number that is not taken, or one of an unknown pair,
// changes nothing.
void CDockWindowManager::removeWidgetNo(int widgetNumber, int tradeType, QString id, int widgetId)
{
    recordCall("removeWidgetNo", [&] {
        return QString::number(widgetNumber) + QLatin1Char(',') + hex(tradeType) + QLatin1Char(',') + id +
               QLatin1Char(',') + QString::number(widgetId);
    });
    const auto it = d->taken.find(qMakePair(tradeType, id));
    if (it != d->taken.end()) {
        it->remove(widgetNumber);
        // A pair without numbers is dropped so that the table does not collect empty sets. The
        // iterator is invalid after the erase and must not be used again.
        if (it->isEmpty()) {
            d->taken.erase(it);
        }
    }
}

bool CDockWindowManager::isWidgetNoTaken(int widgetNumber, int tradeType, const QString& id) const
{
    // value() gives an empty set for an unknown pair without adding it, so the query leaves the
    // table unchanged.
    return d->taken.value(qMakePair(tradeType, id)).contains(widgetNumber);
}

// --- UI resources -----------------------------------------------------------

CUiResource::CUiResource() = default;
CUiResource::~CUiResource() = default;

int CUiResource::getSize(const QString& key) const
{
    recordCall("getSize", [&] { return key; });
    if (key == QLatin1String("zr_siz_view_messages_width")) {
        return 96;
    }
    if (key == QLatin1String("zr_siz_view_messages_height")) {
        return 24;
    }
    // Zero stands for every key not listed above.
    return 0;
}

// --- buttons, images, menus -------------------------------------------------

CPushButton::CPushButton(const QString& imageKey, int buttonType, int padding, int minWidth, int radius,
                         int height, QWidget* parent)
    : QPushButton(parent), m_imageKey(imageKey), m_buttonType(buttonType)
{
    Q_UNUSED(padding);
    Q_UNUSED(radius);
    // Zero or less leaves the button's minimum width untouched.
    if (minWidth > 0) {
        setMinimumWidth(minWidth);
    }
    // A floor, not a fixed height: owners size the button from the UI
    // resources (the message button is taller than the skin's minimum).
    if (height > 0) {
        setMinimumHeight(height);
    }
}

CPushButton::~CPushButton() = default;

QString CPushButton::imageKey() const
{
    return m_imageKey;
}

int CPushButton::buttonType() const
{
    return m_buttonType;
}

namespace {

// The badge text of "zr_img_message_num_<x>", or empty for other keys.
QString badgeText(const QString& key)
{
    static const QLatin1String prefix("zr_img_message_num_");
    // Exactly one character must follow the prefix, so a key ending in "12" draws no badge. The
    // test also makes the at() below stay in range.
    if (!key.startsWith(prefix) || key.size() != prefix.size() + 1) {
        return {};
    }
    const QChar c = key.at(prefix.size());
    // '0' is left out on purpose of the range, so it gives an empty text like any other key.
    if ((c >= QLatin1Char('1') && c <= QLatin1Char('9')) || c == QLatin1Char('N')) {
        return QString(c);
    }
    return {};
}

} // namespace

CImageWidget::CImageWidget(int type, const QString& imageKey, QWidget* parent)
    : QWidget(parent), m_type(type), m_imageKey(imageKey)
{}

CImageWidget::~CImageWidget() = default;

void CImageWidget::setImage(const QString& imageKey)
{
    if (m_imageKey == imageKey) {
        return;
    }
    m_imageKey = imageKey;
    // Only schedules a repaint; the early return above spares it when the key is unchanged.
    update();
}

QString CImageWidget::image() const
{
    return m_imageKey;
}

int CImageWidget::type() const
{
    return m_type;
}

QSize CImageWidget::sizeHint() const
{
    return QSize(16, 16);
}

void CImageWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QString text = badgeText(m_imageKey);
    if (text.isEmpty()) {
        return; // the stand-in has no image files
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The largest circle that fits, centred: a 30 by 16 widget gives side 16, left 7 and top 0.
    // Dividing by 2.0 keeps the half pixel when the difference is odd.
    const int side = qMin(width(), height());
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0x20, 0x20));
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setBold(true);
    // Two thirds of the circle in whole pixels: side 16 gives 10. The floor takes over for small
    // badges, where side 8 would give 5, and keeps the size above zero, as setPixelSize requires.
    font.setPixelSize(qMax(6, side * 2 / 3));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, text);
}

CMenu::CMenu(QWidget* parent) : QMenu(parent) {}

CMenu::~CMenu() = default;

// --- search data model ------------------------------------------------------

ISearchDataModel::ISearchDataModel() = default;
ISearchDataModel::~ISearchDataModel() = default;

int ISearchDataModel::getTestDataSize() const
{
    // Counts the display texts, whereas passFilter checks its index against the search texts; a
    // subclass should keep the two lists parallel.
    return displayTexts().size();
}

bool ISearchDataModel::passFilter(int index, const QString& input) const
{
    // Tested before the index, so empty input passes every row, even an index out of range.
    if (input.isEmpty()) {
        return true;
    }
    // The list is fetched again for each row tested, so its cost counts once per row when
    // filtering.
    const QStringList texts = searchTexts();
    if (index < 0 || index >= texts.size()) {
        return false;
    }
    // Matches anywhere in the text and ignores case: "bc" finds "ABCD".
    return texts.at(index).contains(input, Qt::CaseInsensitive);
}

} // namespace VQ

template <> VQ::CDockWindowManager* CSingletonT<VQ::CDockWindowManager>::instance()
{
    static VQ::CDockWindowManager manager;
    return &manager;
}

template <> VQ::CUiResource* CSingletonT<VQ::CUiResource>::instance()
{
    static VQ::CUiResource resource;
    return &resource;
}

namespace tradehost::detail {

// Every pair starts from 1 again afterwards. Panels keep the number stored in them, so one taken
// before the reset can be given out a second time.
void resetWidgetNumbers()
{
    // The manager's tables are private to it: replacing the singleton's
    // contents with a fresh manager frees every number.
    VQ::CDockWindowManager* manager = CSingletonT<VQ::CDockWindowManager>::instance();
    manager->~CDockWindowManager();
    new (manager) VQ::CDockWindowManager();
}

} // namespace tradehost::detail
