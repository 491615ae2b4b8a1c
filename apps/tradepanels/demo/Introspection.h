#pragma once

#include <QJsonObject>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tpdemo {

// Reports what a window shows, for tests that drive the program from outside
// (docs/demo-introspection.md): every visible widget with a text, its size,
// place and whether the text fits, the tabs of each dock area in order, the
// trade type, the focus and the open top-level windows.
//
// A report is written as JSON to a file, replaced whole (written beside it,
// then renamed): once the window is first shown, on the request shortcut and
// when the window closes or the application quits. Each report carries a
// sequence number and the reason it was written.
class Introspection : public QObject
{
    Q_OBJECT
public:
    // Ctrl+Shift+F12: out of the way of every shortcut a user types.
    static QKeySequence requestShortcut();

    Introspection(QWidget* window, const QString& path);
    ~Introspection() override;

    // Writes a report now; false when the file cannot be written.
    bool write(const QString& reason);
    int written() const { return m_sequence; }

    // The report on a window and the other visible top-level widgets.
    static QJsonObject report(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QString m_path;
    int m_sequence = 0;
    bool m_shown = false;
};

} // namespace tpdemo
