#pragma once

#include "host/CBaseWidget.h"
#include "host/tradehost_export.h"

#include <QSize>
#include <QString>

class QKeyEvent;

namespace VQ {

// A widget that the docking system can show in a dock tab, copy and close.
// It adds no meta-object of its own. The order of the virtual operations is
// part of the binary interface of every panel.
class TRADEHOST_EXPORT IDockableWidget : public CBaseWidget
{
public:
    IDockableWidget(bool copiable, QString id, QString title, QWidget* parent, int widgetId,
                    bool tradeWidget);
    ~IDockableWidget() override;

    QString id() const;
    QString title() const;
    bool isCopiable() const;
    bool isTradeWidget() const;

    // The widget number the dock window manager handed out for this panel.
    int widgetNo() const;
    void setWidgetNo(int widgetNo);

    virtual void setWindowFocusWidget(bool focus);
    // Restores the panel from its layout text.
    virtual void restoreLayout(const QString& layout) = 0;
    // The panel's layout text (what restoreLayout takes back).
    virtual QString saveLayout() const = 0;
    virtual void acquire();
    virtual void release();
    virtual IDockableWidget* getCopy(int widgetNumber);
    virtual void setTableShowSort(bool show);
    virtual void setWidgetActive(bool active);
    virtual bool isSimpleHeaderTitle();
    virtual void handleReserveBtnActive(int button);
    virtual bool handleShortcut(int shortcut, QKeyEvent* event);
    virtual bool getActivable() const;
    virtual void setActivable(bool activable);
    virtual int getPairID() const;
    virtual void setPairID(int pairId);
    virtual void handlePairEvent(int event, QString text);
    virtual void setCopiable(bool copiable);
    virtual void setMinSize(bool use, QSize size);
    virtual bool getMinSize(QSize& size);
    virtual int widgetID() const;
    virtual int getTradeType() const;
    virtual bool isClosed();
    virtual bool getOptActivable() const;
    virtual void setOptActivable(bool activable);
    virtual void setActiveWidgetId();
    virtual bool isShowTitleMenu();
    virtual void setBtnToolVisible();
    virtual bool hasControlShowToolBtn();

protected:
    bool m_copiable;
    QString m_qsId;
    QString m_qsTitle;
    int m_widgetId;
    int m_widgetNo;
    bool m_tradeWidget;
    bool m_activable;
    bool m_optActivable;
    int m_pairId;
    bool m_useMinSize;
    QSize m_minSize;
};

} // namespace VQ
