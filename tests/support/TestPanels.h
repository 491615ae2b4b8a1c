/*
 * Gives tests concrete panels on which the shared panel base class can be exercised, and a fixture
 * that reads back what the host was asked. The plain panel keeps its layout as a string and opens
 * up protected base state; the recording one also logs hook calls in arrival order. Host calls are
 * not logged by the panels but by the one shared call record, so clear it after setup to see only
 * the calls of the step under test.
 */
#pragma once

#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StandInSupport.h"
#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

#include <ostream>

namespace paneltest {

inline ZR::CDockWidgetInfo makeInfo(const QString& id, int tradeTypes, bool copiable = false)
{
    // The int is taken bit for bit as a flag set: 0x5 sets bits 0 and 2.
    return ZR::CDockWidgetInfo(copiable, id, QFlags<nnservice::EKoTraderType>(tradeTypes));
}

// The smallest concrete panel: only the two pure operations.
class BarePanel : public ZR::ITradeDockableWidget
{
public:
    explicit BarePanel(QString id = QStringLiteral("pst"), int widgetId = 42, QWidget* parent = nullptr,
                       int tradeTypes = 0x3fd07dff)
        : BarePanel(id, widgetId, makeInfo(id, tradeTypes), parent)
    {}
    BarePanel(QString id, int widgetId, const ZR::CDockWidgetInfo& info, QWidget* parent)
        : ZR::ITradeDockableWidget(id, widgetId, info, parent)
    {}

    void restoreLayout(const QString& layout) override { m_layout = layout; }
    QString saveLayout() const override
    {
        // Counted in a mutable member because saving is const.
        ++m_saveLayoutCalls;
        return m_layout;
    }

    // Protected state, for tests only.
    bool acquiredFlag() const { return m_acquired; }
    bool pendingFlag() const { return m_pendingRelease; }
    // A reference, so a test can change the panel's own set directly.
    std::set<std::string>& curAccounts() { return m_curAccounts; }
    QFlags<nnservice::EKoTraderType> allowedTradeTypes() const { return m_allowedTradeTypes; }
    ZR::ICopyDelegate* copyDelegate() const { return m_copyDelegate; }

    QString m_layout;
    mutable int m_saveLayoutCalls = 0;
};

// Records the hooks the base calls on it.
class RecordingPanel : public BarePanel
{
public:
    using BarePanel::BarePanel;

    // Only records the key; the base implementation is not called.
    void requestAccount(const nnservice::CAccountInfo& account) override
    {
        m_requested.push_back(account.getKey());
    }
    void onTimer(QFlags<ZR::ETimerUpdateFlag> flags) override { m_timerFlags.push_back(int(flags)); }
    void release() override
    {
        ++m_releaseCalls;
        // Forwards to the base after counting, so the real release still runs.
        ZR::ITradeDockableWidget::release();
    }

    std::vector<std::string> m_requested;
    std::vector<int> m_timerFlags;
    int m_releaseCalls = 0;
};

// Every test starts from an empty stand-in host with a clear call record.
class PanelTest : public testsupport::StandInTest
{
protected:
    static void clearCalls() { testsupport::clearHostCalls(); }

    // The recorded calls of one question, as "question(argument)".
    static QStringList callsOf(const QString& question)
    {
        // Keeps recorded order and repeats; question "q" with argument "a1" gives "q(a1)", and no
        // match gives an empty list.
        QStringList out;
        const auto calls = tradehost::HostCallRecord::instance().calls();
        for (const auto& call : calls) {
            if (call.question == question) {
                out << call.question + QLatin1Char('(') + call.argument + QLatin1Char(')');
            }
        }
        return out;
    }

    static QStringList allCalls() { return tradehost::HostCallRecord::instance().questions(); }
};

} // namespace paneltest
