#include "host/CAutoKeyboardLineEdit.h"

#include "host/ISearchDataModel.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QToolButton>
#include <QVector>

#include <functional>

namespace VQ {

namespace {

// Tool tips interpret rich text; entries and inputs are shown literally.
QString plainToolTip(const QString& text)
{
    return text.isEmpty() ? QString()
                          : QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

// The entries that pass the filter, as rows of the popup list. Holds
// indexes into the edit's copy of the display texts, so 100,000 entries
// cost one int each.
class EntryListModel final : public QAbstractListModel
{
public:
    const QStringList* texts = nullptr;
    QVector<int> rows;
    bool toolTips = false;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows.size(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!texts || !index.isValid() || index.row() >= rows.size()) {
            return {};
        }
        const int entry = rows.at(index.row());
        const QString text = entry < texts->size() ? texts->at(entry) : QString();
        if (role == Qt::DisplayRole) {
            return text;
        }
        if (role == Qt::ToolTipRole && toolTips) {
            return plainToolTip(text);
        }
        return {};
    }

    void reset(QVector<int> newRows)
    {
        beginResetModel();
        rows = std::move(newRows);
        endResetModel();
    }
};

// Watches the line edit's events; true from the hook consumes the event.
class EventHook final : public QObject
{
public:
    EventHook(QObject* parent, std::function<bool(QEvent*)> hook) : QObject(parent), m_hook(std::move(hook))
    {}

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_hook(event); }

private:
    std::function<bool(QEvent*)> m_hook;
};

} // namespace

struct CAutoKeyboardLineEdit::Private
{
    CAutoKeyboardLineEdit* q = nullptr;
    ISearchDataModel* model = nullptr;
    int editType = 0;
    bool popupOnFocus = false;
    bool autoToUpper = false;
    bool separation = false;
    bool itemToolTips = false;
    bool needCustom = false;
    bool pullBtnShow = false;

    QLineEdit* edit = nullptr;
    QToolButton* pullButton = nullptr;
    QHBoxLayout* layout = nullptr;
    QListView* view = nullptr;
    QObject* hook = nullptr;
    QObject* hideHook = nullptr;
    EntryListModel listModel;

    int index = 0; // a first fill finds an entry chosen
    QStringList texts;
    bool textsValid = false;
    QString filter;
    bool rowsValid = false;

    const QStringList& displayTexts()
    {
        if (!textsValid) {
            texts = model ? model->displayTexts() : QStringList();
            textsValid = true;
        }
        return texts;
    }

    void ensureRows()
    {
        if (rowsValid) {
            return;
        }
        const QStringList& all = displayTexts();
        QVector<int> rows;
        rows.reserve(filter.isEmpty() ? all.size() : 64);
        for (int i = 0; i < all.size(); ++i) {
            if (model && model->passFilter(i, filter)) {
                rows.append(i);
            }
        }
        listModel.texts = &texts;
        listModel.reset(std::move(rows));
        rowsValid = true;
    }

    void setFilter(const QString& text)
    {
        if (filter != text || !rowsValid) {
            filter = text;
            rowsValid = false;
        }
    }

    void setIndex(int newIndex, bool always)
    {
        const bool changed = newIndex != index;
        index = newIndex;
        if (changed || always) {
            Q_EMIT q->indexChanged(index);
        }
    }

    void updateToolTip() { edit->setToolTip(itemToolTips ? plainToolTip(edit->text()) : QString()); }

    void openPopup()
    {
        ensureRows();
        if (listModel.rows.isEmpty()) {
            view->hide();
            return;
        }
        const int visibleRows = qMin(listModel.rows.size(), 10);
        const int rowHeight = qMax(view->sizeHintForRow(0), 16);
        view->resize(qMax(q->width(), 120), visibleRows * rowHeight + 2 * view->frameWidth());
        view->move(q->mapToGlobal(QPoint(0, q->height())));
        view->setCurrentIndex(listModel.index(0, 0));
        view->show();
    }

    void closePopup() { view->hide(); }

    void pick(int row)
    {
        if (row < 0 || row >= listModel.rows.size()) {
            return;
        }
        const int entry = listModel.rows.at(row);
        edit->setText(entry < texts.size() ? texts.at(entry) : QString());
        updateToolTip();
        setFilter(QString());
        closePopup();
        // An explicit choice is reported even when it names the same entry.
        setIndex(entry, true);
    }

    void onTextEdited(QString text)
    {
        if (autoToUpper && text != text.toUpper()) {
            const int cursor = edit->cursorPosition();
            text = text.toUpper();
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
        updateToolTip();
        setIndex(model ? model->indexOfText(text) : -1, false);
        setFilter(text);
        openPopup();
    }

    bool handleKey(QKeyEvent* event)
    {
        const bool open = view->isVisible();
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up: {
            if (!open) {
                openPopup();
                return true;
            }
            const int rows = listModel.rows.size();
            int row = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
            row = event->key() == Qt::Key_Down ? qMin(row + 1, rows - 1) : qMax(row - 1, 0);
            view->setCurrentIndex(listModel.index(row, 0));
            return true;
        }
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            if (!open) {
                return false;
            }
            const int rows = listModel.rows.size();
            int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
            row = event->key() == Qt::Key_PageDown ? qMin(row + 10, rows - 1) : qMax(row - 10, 0);
            view->setCurrentIndex(listModel.index(row, 0));
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (open && view->currentIndex().isValid()) {
                pick(view->currentIndex().row());
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (open) {
                closePopup();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

CAutoKeyboardLineEdit::CAutoKeyboardLineEdit(ISearchDataModel* model, int editType, QWidget* parent,
                                             bool popupOnFocus)
    : QWidget(parent), d(new Private)
{
    d->q = this;
    d->model = model;
    d->editType = editType;
    d->popupOnFocus = popupOnFocus;

    d->edit = new QLineEdit(this);
    d->pullButton = new QToolButton(this);
    d->pullButton->setArrowType(Qt::DownArrow);
    // Tab reaches it, a click does not take the focus from the edit.
    d->pullButton->setFocusPolicy(Qt::TabFocus);
    d->pullButton->setVisible(false);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->layout->addWidget(d->edit, 1);
    d->layout->addWidget(d->pullButton);
    setFocusProxy(d->edit);

    // A window of its own that never takes the focus, so typing goes on in
    // the edit while the list is open.
    d->view = new QListView(this);
    d->view->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    d->view->setAttribute(Qt::WA_ShowWithoutActivating);
    d->view->setFocusPolicy(Qt::NoFocus);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->view->setUniformItemSizes(true); // keeps 100,000 rows cheap
    d->view->setTextElideMode(Qt::ElideRight);
    d->listModel.texts = &d->texts;
    d->view->setModel(&d->listModel);
    d->view->hide();

    connect(d->edit, &QLineEdit::textEdited, this, [this](const QString& text) { d->onTextEdited(text); });
    connect(d->view, &QListView::clicked, this, [this](const QModelIndex& index) { d->pick(index.row()); });
    connect(d->pullButton, &QToolButton::clicked, this, [this] {
        if (d->view->isVisible()) {
            d->closePopup();
        } else {
            // The list is worked from the edit (arrows, Enter, Escape):
            // opened from the keyboard on the button, the focus goes there.
            d->edit->setFocus(Qt::OtherFocusReason);
            showPopup();
        }
    });
    d->hook = new EventHook(d->edit, [this](QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return d->handleKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (d->popupOnFocus) {
                d->openPopup();
            }
            return false;
        case QEvent::FocusOut:
            d->closePopup();
            return false;
        default:
            return false;
        }
    });
    d->edit->installEventFilter(d->hook);
    // The list is a window of its own: hiding the edit (a released panel,
    // a page switched away) would leave it on screen, also when it was
    // opened from the pull button while the focus was elsewhere.
    d->hideHook = new EventHook(this, [this](QEvent* event) {
        if (event->type() == QEvent::Hide) {
            d->closePopup();
        }
        return false;
    });
    installEventFilter(d->hideHook);
}

CAutoKeyboardLineEdit::~CAutoKeyboardLineEdit()
{
    // Children outlive d (QWidget's destructor deletes them): drop those that
    // reach into d first. The edit loses the focus on the way out.
    delete d->hook;
    d->hook = nullptr;
    delete d->hideHook;
    d->hideHook = nullptr;
    delete d->view;
    d->view = nullptr;
}

QString CAutoKeyboardLineEdit::getInput() const
{
    return d->edit->text();
}

int CAutoKeyboardLineEdit::getIndex() const
{
    return d->index;
}

void CAutoKeyboardLineEdit::clearCache()
{
    d->texts.clear();
    d->textsValid = false;
    d->rowsValid = false;
    d->listModel.reset({});
    d->closePopup();
}

void CAutoKeyboardLineEdit::clear()
{
    d->edit->clear();
    d->updateToolTip();
    d->index = -1;
    d->setFilter(QString());
    d->closePopup();
}

void CAutoKeyboardLineEdit::setIndexAndText(int index, const QString& text)
{
    d->edit->setText(text);
    d->updateToolTip();
    d->setFilter(QString());
    d->closePopup();
    d->setIndex(index, false);
}

void CAutoKeyboardLineEdit::setAutoToUpper(bool on)
{
    d->autoToUpper = on;
}

void CAutoKeyboardLineEdit::setEditAndArrowSeparation(bool on)
{
    d->separation = on;
    d->layout->setSpacing(on ? 2 : 0);
}

void CAutoKeyboardLineEdit::setItemToolTipShow(bool on)
{
    d->itemToolTips = on;
    d->listModel.toolTips = on;
    d->updateToolTip();
}

void CAutoKeyboardLineEdit::setNeedCustom(bool on)
{
    d->needCustom = on;
}

void CAutoKeyboardLineEdit::setPullBtnShow(bool on)
{
    d->pullBtnShow = on;
    d->pullButton->setVisible(on);
}

int CAutoKeyboardLineEdit::editType() const
{
    return d->editType;
}
bool CAutoKeyboardLineEdit::isAutoToUpper() const
{
    return d->autoToUpper;
}
bool CAutoKeyboardLineEdit::isEditAndArrowSeparation() const
{
    return d->separation;
}
bool CAutoKeyboardLineEdit::isItemToolTipShow() const
{
    return d->itemToolTips;
}
bool CAutoKeyboardLineEdit::isNeedCustom() const
{
    return d->needCustom;
}
bool CAutoKeyboardLineEdit::isPullBtnShow() const
{
    return d->pullBtnShow;
}

QList<int> CAutoKeyboardLineEdit::visibleEntries() const
{
    d->ensureRows();
    return QList<int>(d->listModel.rows.begin(), d->listModel.rows.end());
}

void CAutoKeyboardLineEdit::showPopup()
{
    d->openPopup();
}

} // namespace VQ
