#include "apps/tradepanels/demo/SessionState.h"

#include "apps/tradepanels/demo/TradeTypeChoice.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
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
constexpr int maxLayoutSize = 4 * 1024;
constexpr int maxSideLength = 100000;
// Keys named in a note about entries the window does not use.
constexpr int namedForeignKeys = 3;

QString areaGroup(int area)
{
    return QStringLiteral("area%1").arg(area);
}

// A key as the INI file spells it: "[area0] tabs\1\kind".
QString iniName(const QString& key)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    const QString group = slash < 0 ? QStringLiteral("General") : key.left(slash);
    QString rest = slash < 0 ? key : key.mid(slash + 1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("[%1] %2").arg(group, rest);
}

// Reads settings by their whole key and remembers which keys it asked for,
// so that what is left can be named.
class KeyReader
{
public:
    explicit KeyReader(const QSettings& settings) : m_settings(settings) {}

    bool contains(const QString& key) const { return m_settings.contains(key); }
    QVariant value(const QString& key)
    {
        m_used.insert(key);
        return m_settings.value(key);
    }
    // False when the key is missing or holds no integer.
    bool integer(const QString& key, int& value)
    {
        bool ok = false;
        value = this->value(key).toInt(&ok);
        return ok;
    }
    // The text of a value, for a note.
    QString text(const QString& key) const { return m_settings.value(key).toString().left(40); }
    // Keys under the prefix count as read: a note covers them already.
    void cover(const QString& prefix) { m_covered << prefix; }
    bool used(const QString& key) const
    {
        return m_used.contains(key) || std::any_of(m_covered.cbegin(), m_covered.cend(),
                                                   [&key](const QString& p) { return key.startsWith(p); });
    }

private:
    const QSettings& m_settings;
    QSet<QString> m_used;
    QStringList m_covered;
};

QString statusText(QSettings::Status status)
{
    return status == QSettings::AccessError ? SessionState::tr("it cannot be read")
                                            : SessionState::tr("it is not a valid INI file");
}

// The largest tab number under "areaN/tabs", for a count that was damaged.
int highestTab(QSettings& settings, const QString& group)
{
    settings.beginGroup(group + QStringLiteral("/tabs"));
    int highest = 0;
    const auto children = settings.childGroups();
    for (const QString& child : children) {
        bool ok = false;
        const int index = child.toInt(&ok);
        if (ok && index > highest) {
            highest = index;
        }
    }
    settings.endGroup();
    return highest;
}

bool isLayoutOf(const QString& layout, const QString& kind)
{
    const QJsonDocument document = QJsonDocument::fromJson(layout.toUtf8());
    return document.isObject() && document.object().value(QStringLiteral("kind")).toString() == kind;
}

// One area's tabs: the ones that can be used, and a note for each entry
// that cannot or was changed.
SessionState::Area readArea(QSettings& settings, KeyReader& keys, int index, int tradeType,
                            QStringList& notes)
{
    SessionState::Area area;
    const QString group = areaGroup(index);
    const QString sizeKey = group + QStringLiteral("/tabs/size");
    int count = 0;
    if (!keys.integer(sizeKey, count) || count < 0) {
        // Each entry stands on its own: a damaged count loses none of them.
        count = highestTab(settings, group);
        if (keys.contains(sizeKey) || count > 0) {
            notes << SessionState::tr("%1=%2 is not a tab count; the %3 tabs found were read")
                         .arg(iniName(sizeKey), keys.text(sizeKey))
                         .arg(count);
        }
    }
    if (count > maxTabsPerArea) {
        notes << SessionState::tr("[%1]: %2 tabs saved; only the first %3 were read")
                     .arg(group)
                     .arg(count)
                     .arg(maxTabsPerArea);
        count = maxTabsPerArea;
        keys.cover(group + QStringLiteral("/tabs/"));
    }
    QVector<int> fileIndex; // each kept panel's place in the file, from 0
    for (int i = 0; i < count; ++i) {
        const QString prefix = QStringLiteral("%1/tabs/%2/").arg(group).arg(i + 1);
        SessionState::Panel panel;
        panel.key = iniName(prefix.chopped(1));
        panel.kind = keys.value(prefix + QStringLiteral("kind")).toString();
        panel.layout = keys.value(prefix + QStringLiteral("layout")).toString();
        if (!keys.integer(prefix + QStringLiteral("tradeType"), panel.tradeType)) {
            panel.tradeType = tradeType;
        }
        if (panel.kind.isEmpty()) {
            notes << SessionState::tr("%1 names no panel kind; the tab was left out").arg(panel.key);
            continue;
        }
        if (panel.layout.size() > maxLayoutSize) {
            notes << SessionState::tr("%1\\layout is longer than %2 characters; the tab was left out")
                         .arg(panel.key)
                         .arg(maxLayoutSize);
            continue;
        }
        const QString numberKey = prefix + QStringLiteral("number");
        // A tab without a number takes the next free one, as a new tab does.
        if (keys.contains(numberKey) && (!keys.integer(numberKey, panel.widgetNumber) ||
                                         panel.widgetNumber < 1 || panel.widgetNumber > maxWidgetNumber)) {
            notes << SessionState::tr(
                         "%1=%2 is not a widget number (1 to %3); the tab gets the next free one")
                         .arg(iniName(numberKey), keys.text(numberKey))
                         .arg(maxWidgetNumber);
            panel.widgetNumber = 0;
        }
        if (!panel.layout.isEmpty() && !isLayoutOf(panel.layout, panel.kind)) {
            notes << SessionState::tr(
                         "%1\\layout is not a layout of a %2 panel; the panel starts as a new one")
                         .arg(panel.key, panel.kind);
            panel.layout.clear();
        }
        area.panels << panel;
        fileIndex << i;
    }

    const QString currentKey = group + QStringLiteral("/currentTab");
    int current = -1;
    const bool currentRead = keys.integer(currentKey, current);
    if (area.panels.isEmpty()) {
        area.currentTab = -1;
    } else if (currentRead && current >= 0 && current < count) {
        // The last tab kept at or before the saved one.
        area.currentTab = 0;
        for (int p = 0; p < fileIndex.size() && fileIndex.at(p) <= current; ++p) {
            area.currentTab = p;
        }
    } else {
        notes << SessionState::tr("%1=%2 is not one of the area's %3 tabs; its first tab is current")
                     .arg(iniName(currentKey), keys.text(currentKey))
                     .arg(count);
        area.currentTab = 0;
    }
    return area;
}

} // namespace

bool SessionState::read(QSettings& settings, int areaCount, SessionState& state, QString& message,
                        QStringList& notes, const QString& fileName)
{
    message.clear();
    const QString file = QDir::toNativeSeparators(fileName.isEmpty() ? settings.fileName() : fileName);
    if (settings.status() != QSettings::NoError) {
        message = tr("Saved state ignored: %1 (%2)").arg(file, statusText(settings.status()));
        return false;
    }
    const QStringList allKeys = settings.allKeys();
    if (allKeys.isEmpty()) {
        return false; // nothing saved yet
    }
    if (settings.value(QLatin1String(formatKey)).toString() != QLatin1String(formatValue)) {
        message = tr("Saved state ignored: %1 holds no state of this window").arg(file);
        return false;
    }

    KeyReader keys(settings);
    keys.value(QLatin1String(formatKey));
    SessionState read;
    const bool typeRead = keys.integer(QStringLiteral("window/tradeType"), read.tradeType);
    if (!typeRead || !isTradeTypeChoice(read.tradeType)) {
        message = tr("Saved state ignored: %1 names no trade type this window offers").arg(file);
        return false;
    }
    read.geometry = keys.value(QStringLiteral("window/geometry")).toByteArray();
    read.windowState = keys.value(QStringLiteral("window/state")).toByteArray();
    read.dockSizes = keys.value(QStringLiteral("window/docks")).toString();
    read.maximized = keys.value(QStringLiteral("window/maximized")).toBool();
    const QSize size = keys.value(QStringLiteral("window/size")).toSize();
    if (size.width() > 0 && size.height() > 0 && size.width() <= maxSideLength &&
        size.height() <= maxSideLength) {
        read.windowSize = size;
    }
    read.profilePath = keys.value(QStringLiteral("window/profile")).toString();
    const QString areaKey = QStringLiteral("window/currentArea");
    if (!keys.integer(areaKey, read.currentArea) || read.currentArea < 0 || read.currentArea >= areaCount) {
        if (keys.contains(areaKey)) {
            notes << tr("%1=%2 is not an area (0 to %3); area 0 is current")
                         .arg(iniName(areaKey), keys.text(areaKey))
                         .arg(areaCount - 1);
        }
        read.currentArea = 0;
    }

    for (int a = 0; a < areaCount; ++a) {
        read.areas << readArea(settings, keys, a, read.tradeType, notes);
    }

    QStringList foreign;
    for (const QString& key : allKeys) {
        if (!keys.used(key)) {
            foreign << iniName(key);
        }
    }
    if (!foreign.isEmpty()) {
        const QString named = QStringList(foreign.mid(0, namedForeignKeys)).join(QStringLiteral(", "));
        notes << (foreign.size() > namedForeignKeys
                      ? tr("%1 holds %2 entries this window does not use (%3, ...); they are not kept")
                            .arg(file)
                            .arg(foreign.size())
                            .arg(named)
                      : tr("%1 holds entries this window does not use (%2); they are not kept")
                            .arg(file, named));
    }
    state = read;
    return true;
}

bool SessionState::write(QSettings& settings, QString& message) const
{
    // Only this window's groups: whatever else the settings hold stays.
    settings.remove(QStringLiteral("window"));
    for (int a = 0; a < areas.size(); ++a) {
        settings.remove(areaGroup(a));
    }
    settings.setValue(QLatin1String(formatKey), QLatin1String(formatValue));
    settings.beginGroup(QStringLiteral("window"));
    settings.setValue(QStringLiteral("tradeType"), tradeType);
    settings.setValue(QStringLiteral("geometry"), geometry);
    settings.setValue(QStringLiteral("state"), windowState);
    settings.setValue(QStringLiteral("size"), windowSize);
    settings.setValue(QStringLiteral("maximized"), maximized);
    settings.setValue(QStringLiteral("docks"), dockSizes);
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
        message =
            tr("State not saved: %1 cannot be written").arg(QDir::toNativeSeparators(settings.fileName()));
        return false;
    }
    return true;
}

} // namespace tpdemo
