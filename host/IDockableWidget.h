#pragma once

#include "host/CBaseWidget.h"
#include "host/tradehost_export.h"

#include <QSize>
#include <QString>

class QKeyEvent;

namespace VQ {

/// A widget that the docking system can show in a dock tab, copy and close.
/// It adds no meta-object of its own. The order of the virtual operations is
/// part of the binary interface of every panel.
class TRADEHOST_EXPORT IDockableWidget : public CBaseWidget
{
public:
    /// A dockable widget with panel identifier \a id and window title
    /// \a title; \a tradeWidget marks a trade panel.
    IDockableWidget(bool copiable, QString id, QString title, QWidget* parent, int widgetId,
                    bool tradeWidget);
    ~IDockableWidget() override;

    /// The panel identifier given at construction ("act", "pst", ...).
    QString id() const;
    /// The title given at construction.
    QString title() const;
    /// Whether the docking system may copy this panel.
    bool isCopiable() const;
    /// Whether this is a trade panel.
    bool isTradeWidget() const;

    /// The widget number the dock window manager handed out for this panel.
    int widgetNo() const;
    /// Sets the widget number.
    void setWidgetNo(int widgetNo);

    /// The docking system tells the panel whether it holds the focus.
    virtual void setWindowFocusWidget(bool focus);
    /// Restores the panel from its layout text.
    virtual void restoreLayout(const QString& layout) = 0;
    /// The panel's layout text (what restoreLayout takes back).
    virtual QString saveLayout() const = 0;
    /// The docking system hands the panel out for use.
    virtual void acquire();
    /// The docking system takes the panel back.
    virtual void release();
    /// A copy of the panel with that widget number, or null.
    virtual IDockableWidget* getCopy(int widgetNumber);
    /// Shows or hides the sort indicators of the panel's tables.
    virtual void setTableShowSort(bool show);
    /// The panel became the active one, or stopped being it.
    virtual void setWidgetActive(bool active);
    /// Whether the dock tab shows a plain title.
    virtual bool isSimpleHeaderTitle();
    /// One of the title bar's reserved buttons was pressed.
    virtual void handleReserveBtnActive(int button);
    /// A shortcut for the panel; true when handled.
    virtual bool handleShortcut(int shortcut, QKeyEvent* event);
    /// Whether the panel may become the active one.
    virtual bool getActivable() const;
    /// Sets whether the panel may become the active one.
    virtual void setActivable(bool activable);
    /// The identifier of the panel paired with this one.
    virtual int getPairID() const;
    /// Pairs this panel with another.
    virtual void setPairID(int pairId);
    /// An event from the paired panel.
    virtual void handlePairEvent(int event, QString text);
    /// Sets whether the panel may be copied.
    virtual void setCopiable(bool copiable);
    /// Sets, or with \a use false drops, the panel's minimum size.
    virtual void setMinSize(bool use, QSize size);
    /// The minimum size set by setMinSize() into \a size; false when none is set.
    virtual bool getMinSize(QSize& size);
    /// The widget identifier given at construction.
    virtual int widgetID() const;
    /// The trade type the panel works under.
    virtual int getTradeType() const;
    /// Whether the panel is closed.
    virtual bool isClosed();
    /// Whether the panel may become the active order panel.
    virtual bool getOptActivable() const;
    /// Sets whether the panel may become the active order panel.
    virtual void setOptActivable(bool activable);
    /// Makes this panel the active one of its kind.
    virtual void setActiveWidgetId();
    /// Whether the dock tab offers its title menu.
    virtual bool isShowTitleMenu();
    /// Updates which tool buttons the title bar shows.
    virtual void setBtnToolVisible();
    /// Whether the panel decides itself which tool buttons are shown.
    virtual bool hasControlShowToolBtn();

protected:
    bool m_copiable;     ///< see isCopiable()
    QString m_qsId;      ///< see id()
    QString m_qsTitle;   ///< see title()
    int m_widgetId;      ///< see widgetID()
    int m_widgetNo;      ///< see widgetNo()
    bool m_tradeWidget;  ///< see isTradeWidget()
    bool m_activable;    ///< see getActivable()
    bool m_optActivable; ///< see getOptActivable()
    int m_pairId;        ///< see getPairID()
    bool m_useMinSize;   ///< a minimum size is set (setMinSize())
    QSize m_minSize;     ///< see setMinSize()
};

} // namespace VQ
