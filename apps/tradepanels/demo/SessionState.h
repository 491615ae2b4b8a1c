#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QSettings;

namespace tpdemo {

// What the window keeps between runs, as read from or written to its
// settings file: geometry and dock state, the trade type, the profile path,
// and the tabs of each dock area in order.
struct SessionState
{
    Q_DECLARE_TR_FUNCTIONS(SessionState)

public:
    struct Panel
    {
        QString kind;
        int widgetNumber = 0; // 0: none saved, or not a usable one
        int tradeType = 0;
        QString layout; // the panel's own layout text
        QString key;    // where it was read ("[area0] tabs\2"), for notes
    };
    struct Area
    {
        QVector<Panel> panels;
        int currentTab = -1;
    };

    QByteArray geometry;
    QByteArray windowState;
    // The window's own size in device-independent pixels and whether it was
    // maximized: what comes back when the geometry above cannot (another
    // screen, another pixel density).
    QSize windowSize;
    bool maximized = false;
    QString dockSizes; // DockAreas::saveSizes()
    int tradeType = 0;
    QString profilePath; // empty: the built-in sample
    int currentArea = 0;
    QVector<Area> areas;

    // The state saved in the settings. False, with a message, for a file that
    // cannot be read or holds something else (nothing is taken from it then);
    // false with an empty message when nothing was saved yet. What is read
    // is kept; each entry that is damaged, out of range or not this window's
    // gives a note naming it as the file does. Messages and notes name the
    // file as fileName (default: the settings' own).
    static bool read(QSettings& settings, int areaCount, SessionState& state, QString& message,
                     QStringList& notes, const QString& fileName = QString());
    // Replaces what the settings hold with this state and writes them out;
    // false, with a message, when they could not be written.
    bool write(QSettings& settings, QString& message) const;
};

} // namespace tpdemo
