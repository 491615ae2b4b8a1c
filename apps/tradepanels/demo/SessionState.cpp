#include "apps/tradepanels/demo/SessionState.h"

#include "apps/tradepanels/demo/TradeTypeChoice.h"

#include <QSettings>

#include <algorithm>

namespace tpdemo {

namespace {

// Marks a file as the demo's own; another value is a foreign file.
const char* const formatKey = "window/format";
const char* const formatValue = "tradepanels demo 1";
// Bounds what a damaged file can make the window build.
constexpr int maxTabsPerArea = 64;
constexpr int maxWidgetNumber = 99;
constexpr int maxLayoutSize = 64 * 1024;

QString areaGroup(int area)
{
    return QStringLiteral("area%1").arg(area);
}

// An integer setting; false when it is missing or not an integer.
bool readInt(const QSettings& settings, const QString& key, int& value)
{
    bool ok = false;
    value = settings.value(key).toInt(&ok);
    return ok;
}

QString statusText(QSettings::Status status)
{
    return status == QSettings::AccessError ? QStringLiteral("it cannot be read")
                                            : QStringLiteral("it is not a valid INI file");
}

} // namespace

bool SessionState::read(QSettings& settings, int areaCount, SessionState& state, QString& message,
                        QStringList& notes)
{
    message.clear();
    const QString file = settings.fileName();
    if (settings.status() != QSettings::NoError) {
        message = QStringLiteral("Saved state ignored: %1 (%2)").arg(file, statusText(settings.status()));
        return false;
    }
    if (settings.allKeys().isEmpty()) {
        return false; // nothing saved yet
    }
    if (settings.value(QLatin1String(formatKey)).toString() != QLatin1String(formatValue)) {
        message = QStringLiteral("Saved state ignored: %1 holds no state of this window").arg(file);
        return false;
    }

    SessionState read;
    settings.beginGroup(QStringLiteral("window"));
    const bool typeRead = readInt(settings, QStringLiteral("tradeType"), read.tradeType);
    read.geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    read.windowState = settings.value(QStringLiteral("state")).toByteArray();
    read.profilePath = settings.value(QStringLiteral("profile")).toString();
    if (!readInt(settings, QStringLiteral("currentArea"), read.currentArea) || read.currentArea < 0 ||
        read.currentArea >= areaCount) {
        read.currentArea = 0;
    }
    settings.endGroup();
    if (!typeRead || !isTradeTypeChoice(read.tradeType)) {
        message = QStringLiteral("Saved state ignored: %1 names no trade type this window offers").arg(file);
        return false;
    }

    read.areas.resize(areaCount);
    for (int a = 0; a < areaCount; ++a) {
        Area& area = read.areas[a];
        settings.beginGroup(areaGroup(a));
        const int count = settings.beginReadArray(QStringLiteral("tabs"));
        if (count > maxTabsPerArea) {
            notes << QStringLiteral("Area %1: only the first %2 of %3 saved tabs restored")
                         .arg(a + 1)
                         .arg(maxTabsPerArea)
                         .arg(count);
        }
        for (int i = 0; i < std::min(count, maxTabsPerArea); ++i) {
            settings.setArrayIndex(i);
            Panel panel;
            panel.kind = settings.value(QStringLiteral("kind")).toString();
            panel.layout = settings.value(QStringLiteral("layout")).toString();
            if (!readInt(settings, QStringLiteral("number"), panel.widgetNumber) || panel.widgetNumber < 1 ||
                panel.widgetNumber > maxWidgetNumber) {
                panel.widgetNumber = 0;
            }
            if (!readInt(settings, QStringLiteral("tradeType"), panel.tradeType)) {
                panel.tradeType = read.tradeType;
            }
            if (panel.kind.isEmpty() || panel.layout.size() > maxLayoutSize) {
                notes << QStringLiteral("Area %1, tab %2: damaged entry skipped").arg(a + 1).arg(i + 1);
                continue;
            }
            area.panels << panel;
        }
        settings.endArray();
        if (!readInt(settings, QStringLiteral("currentTab"), area.currentTab) || area.currentTab < 0 ||
            area.currentTab >= area.panels.size()) {
            area.currentTab = area.panels.isEmpty() ? -1 : 0;
        }
        settings.endGroup();
    }
    state = read;
    return true;
}

bool SessionState::write(QSettings& settings, QString& message) const
{
    // Only this window's groups: whatever else the file holds stays.
    settings.remove(QStringLiteral("window"));
    for (int a = 0; a < areas.size(); ++a) {
        settings.remove(areaGroup(a));
    }
    settings.setValue(QLatin1String(formatKey), QLatin1String(formatValue));
    settings.beginGroup(QStringLiteral("window"));
    settings.setValue(QStringLiteral("tradeType"), tradeType);
    settings.setValue(QStringLiteral("geometry"), geometry);
    settings.setValue(QStringLiteral("state"), windowState);
    settings.setValue(QStringLiteral("profile"), profilePath);
    settings.setValue(QStringLiteral("currentArea"), currentArea);
    settings.endGroup();
    for (int a = 0; a < areas.size(); ++a) {
        settings.beginGroup(areaGroup(a));
        settings.setValue(QStringLiteral("currentTab"), areas.at(a).currentTab);
        settings.beginWriteArray(QStringLiteral("tabs"), static_cast<int>(areas.at(a).panels.size()));
        for (int i = 0; i < areas.at(a).panels.size(); ++i) {
            const Panel& panel = areas.at(a).panels.at(i);
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("kind"), panel.kind);
            settings.setValue(QStringLiteral("number"), panel.widgetNumber);
            settings.setValue(QStringLiteral("tradeType"), panel.tradeType);
            settings.setValue(QStringLiteral("layout"), panel.layout);
        }
        settings.endArray();
        settings.endGroup();
    }
    settings.sync();
    // A format error stays from reading a damaged file, which this write
    // has replaced; only a failed write counts.
    if (settings.status() == QSettings::AccessError) {
        message = QStringLiteral("State not saved: %1 cannot be written").arg(settings.fileName());
        return false;
    }
    return true;
}

} // namespace tpdemo
