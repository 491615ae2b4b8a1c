#pragma once

#include <QByteArray>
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
    struct Panel
    {
        QString kind;
        int widgetNumber = 0;
        int tradeType = 0;
        QString layout; // the panel's own layout text
    };
    struct Area
    {
        QVector<Panel> panels;
        int currentTab = -1;
    };

    QByteArray geometry;
    QByteArray windowState;
    int tradeType = 0;
    QString profilePath; // empty: the built-in sample
    int currentArea = 0;
    QVector<Area> areas;

    // The state saved in the settings. False, with a message, for a file that
    // cannot be read or holds something else (nothing is taken from it then);
    // false with an empty message when nothing was saved yet. Entries that
    // are out of range are left out, each with a note.
    static bool read(QSettings& settings, int areaCount, SessionState& state, QString& message,
                     QStringList& notes);
    // Replaces what the settings hold with this state and writes them out;
    // false, with a message, when they could not be written.
    bool write(QSettings& settings, QString& message) const;
};

} // namespace tpdemo
