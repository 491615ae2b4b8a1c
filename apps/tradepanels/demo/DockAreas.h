#pragma once

#include <QList>
#include <QSplitter>
#include <QString>
#include <QVector>

class QPoint;
class QTabWidget;

namespace tpdemo {

class DemoPanel;

// The window's dock area: tab widgets in two columns, each tab a dock tab
// page holding one panel. It places and removes panels and reports what the
// user asks of a tab; what a panel does then is the panel host's business.
class DockAreas : public QSplitter
{
    Q_OBJECT
public:
    // The dock area is split in this many tab widgets.
    static constexpr int AreaCount = 4;

    explicit DockAreas(QWidget* parent = nullptr);
    ~DockAreas() override;

    QTabWidget* area(int index) const { return m_areas.value(index); }
    int indexOf(const QTabWidget* area) const;
    // The area new panels go to and the keyboard acts on: the one last
    // clicked, focused or filled.
    int currentArea() const { return m_currentArea; }
    void setCurrentArea(int index);

    // Puts the panel in a new dock tab page at that tab index (appended when
    // out of range) and makes it the current tab.
    void insertPanel(DemoPanel* panel, int area, int index);
    // Removes the tab of that page; the page itself is the caller's. When
    // that empties the current area, the first area with tabs becomes the
    // current one.
    void removePage(QWidget* page);
    // Where the panel's tab is; false when it has none.
    bool locate(const DemoPanel* panel, int& area, int& index) const;
    DemoPanel* panelAt(const QTabWidget* area, int index) const;
    // The panel of the current area's current tab; null when it has none.
    DemoPanel* currentPanel() const;
    // Makes the tab that many steps away in the current area the current
    // one, wrapping round, and focuses the area's tab bar.
    void stepTab(int steps);
    // Makes the panel's tab current and focuses its tab bar.
    void focusPanel(const DemoPanel* panel);
    // What Tab visits in the dock area, in order: each area's tab bar, then
    // the focusable widgets of its pages.
    QList<QWidget*> focusChain() const;
    // The sizes of the columns and of the areas in each, for the saved
    // state ("700 500 | 300 400 | 350 350"); restoreSizes returns false,
    // changing nothing, for a text that is not such sizes.
    QString saveSizes() const;
    bool restoreSizes(const QString& sizes);

Q_SIGNALS:
    // The tab's close button, the tab bar's close request or the tab menu.
    // Qualified for moc, which names the types in the meta-object.
    void closeRequested(tpdemo::DemoPanel* panel);
    void copyRequested(tpdemo::DemoPanel* panel);
    void settingsRequested(tpdemo::DemoPanel* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu of the tab at index (nothing when there is none) at that
    // place on the screen; the keyboard's for the current tab.
    void showTabMenu(QTabWidget* area, int index, QPoint globalPos);
    void showKeyboardTabMenu(QTabWidget* area);
    void followFocus(QWidget* old, QWidget* now);
    void leaveEmptyArea(QTabWidget* emptied);

    QVector<QTabWidget*> m_areas;
    int m_currentArea = 0;
    QMetaObject::Connection m_focusConnection;
};

} // namespace tpdemo
