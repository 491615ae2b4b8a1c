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
#include <limits>

namespace VQ {

namespace {

// Tool tips interpret rich text; entries and inputs are shown literally.
QString plainToolTip(const QString& text)
{
    return text.isEmpty() ? QString()
                          : QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

// The entries that pass the filter, as rows of the popup list, found as the
// list shows them: a key finds the rows the popup shows and a few more, the
// view asks for the rest (fetchMore) as it scrolls. Holds indexes into the
// edit's copy of the display texts, one int per row.
//
// When the input grows at its end, the rows are looked for among the entries
// the shorter input matched (the rows found) and those it had not reached
// yet: an entry refused for an input is refused for its every extension.
class EntryListModel final : public QAbstractListModel
{
public:
    // Rows found beyond those asked for at a time, so that a view never
    // waits for the next one it shows.
    static constexpr int kBatch = 64;

    const QStringList* texts = nullptr;
    ISearchDataModel* search = nullptr;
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

    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && !exhausted(); }

    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid()) {
            fetch(rows.size() + kBatch);
        }
    }

    // Forgets the rows and what was matched (the texts changed).
    void drop()
    {
        // Every refresh drops the cache: when nothing was matched since,
        // the view has nothing to forget.
        if (!m_valid && rows.isEmpty()) {
            return;
        }
        beginResetModel();
        rows.clear();
        m_pending.clear();
        m_pendingPos = 0;
        m_from = m_to = 0;
        m_valid = false;
        endResetModel();
    }

    // The rows for `input`, at least `wanted` of them when there are so many.
    void setInput(const QString& input, int wanted)
    {
        if (m_valid && input == m_input) {
            fetch(wanted);
            return;
        }
        beginResetModel();
        if (m_valid && input.startsWith(m_input)) {
            // Narrowed: the rows found, then what was still to be looked at.
            QVector<int> candidates = std::move(rows);
            candidates.reserve(candidates.size() + m_pending.size() - m_pendingPos);
            for (int i = m_pendingPos; i < m_pending.size(); ++i) {
                candidates.append(m_pending.at(i));
            }
            m_pending = std::move(candidates);
        } else {
            m_pending.clear();
            m_from = 0;
            m_to = texts ? texts->size() : 0;
        }
        m_pendingPos = 0;
        rows = QVector<int>();
        m_input = input;
        m_valid = true;
        find(wanted, rows);
        endResetModel();
    }

    // Rows up to `wanted`, announced to the view as they are added.
    void fetch(int wanted)
    {
        if (rows.size() >= wanted || exhausted()) {
            return;
        }
        QVector<int> more;
        find(wanted - rows.size(), more);
        if (more.isEmpty()) {
            return;
        }
        beginInsertRows(QModelIndex(), rows.size(), rows.size() + more.size() - 1);
        rows += more;
        endInsertRows();
    }

    bool exhausted() const { return !m_valid || (m_pendingPos >= m_pending.size() && m_from >= m_to); }

private:
    // Looks at the entries still to be looked at until `count` more match.
    void find(int count, QVector<int>& out)
    {
        const int wanted = out.size() + count;
        while (out.size() < wanted) {
            int entry;
            if (m_pendingPos < m_pending.size()) {
                entry = m_pending.at(m_pendingPos++);
            } else if (m_from < m_to) {
                entry = m_from++;
            } else {
                break;
            }
            if (search && search->passFilter(entry, m_input)) {
                out.append(entry);
            }
        }
    }

    QString m_input;
    bool m_valid = false;
    // Still to be looked at for m_input: m_pending from m_pendingPos on,
    // then the entries m_from to m_to.
    QVector<int> m_pending;
    int m_pendingPos = 0;
    int m_from = 0;
    int m_to = 0;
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
    // Rows the popup shows at once.
    static constexpr int kVisibleRows = 10;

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

    const QStringList& displayTexts()
    {
        if (!textsValid) {
            texts = model ? model->displayTexts() : QStringList();
            textsValid = true;
        }
        return texts;
    }

    // Rows for the current input, at least `wanted` when there are so many.
    void ensureRows(int wanted)
    {
        listModel.texts = &displayTexts();
        listModel.search = model;
        listModel.setInput(filter, wanted);
    }

    void setFilter(const QString& text) { filter = text; }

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
        // The rows shown and one more, which tells whether the list scrolls.
        ensureRows(kVisibleRows + 1);
        if (listModel.rows.isEmpty()) {
            view->hide();
            return;
        }
        const int visibleRows = qMin(listModel.rows.size(), kVisibleRows);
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
            int row = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
            listModel.fetch(row + 2);
            const int rows = listModel.rows.size();
            row = event->key() == Qt::Key_Down ? qMin(row + 1, rows - 1) : qMax(row - 1, 0);
            view->setCurrentIndex(listModel.index(row, 0));
            return true;
        }
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            if (!open) {
                return false;
            }
            int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
            listModel.fetch(row + kVisibleRows + 1);
            const int rows = listModel.rows.size();
            row = event->key() == Qt::Key_PageDown ? qMin(row + kVisibleRows, rows - 1)
                                                   : qMax(row - kVisibleRows, 0);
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
    d->listModel.drop();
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
    d->ensureRows(std::numeric_limits<int>::max());
    return QList<int>(d->listModel.rows.begin(), d->listModel.rows.end());
}

void CAutoKeyboardLineEdit::showPopup()
{
    d->openPopup();
}

} // namespace VQ
