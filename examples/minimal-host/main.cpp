// A minimal host: one trade panel holding an account group selector, run
// against the stand-in host and its sample user.
//
//   minimal-host              shows the panel until its window is closed
//   minimal-host --selftest   prints what it did and exits (0 on success)
#include <host/CLayoutPage.h>
#include <host/CLogCenter.h>
#include <host/CUserConfig.h>
#include <host/TradeTypeRights.h>
#include <host/standin/ProfileLoader.h>
#include <tradepanels/panel/ICopyDelegate.h>
#include <tradepanels/panel/ITradeDockableWidget.h>
#include <tradepanels/selectors/CAccountGroupSelector.h>
#include <tradepanels/tradepanels_version.h>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/patternlayout.h>

#include <QApplication>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <list>
#include <memory>
#include <set>
#include <string>

namespace {

using AccountList = std::list<boost::shared_ptr<nnservice::CAccountInfo>>;

// A concrete panel of the catalogue kind "act". The base class stays abstract
// until the two layout operations of the dockable base are implemented.
class AccountsPanel : public ZR::ITradeDockableWidget
{
    Q_OBJECT
public:
    explicit AccountsPanel(int widgetId, QWidget* parent = nullptr)
        : ITradeDockableWidget("act", widgetId, getDockWidgetInfo("act"), parent),
          m_selector(new ZR::CAccountGroupSelector(tradeType(), this))
    {
        auto* layout = new QVBoxLayout(this);
        m_selector->setMinimumHeight(24);
        layout->addWidget(m_selector);
        layout->addStretch();

        connect(m_selector, &ZR::CAccountGroupSelector::sig_selectGroup, this,
                [this](int, const QString& name) { m_group = name; });
        connect(m_selector, &ZR::CAccountGroupSelector::sig_selectAccounts, this,
                [this](const AccountList& accounts) { showGroup(accounts); });
    }

    // This panel keeps nothing in the host's saved layout.
    void restoreLayout(const QString&) override {}
    QString saveLayout() const override { return {}; }

    // Called for every account the panel is to show: by the group selector
    // here, and by the base class on a copy the host makes of this panel.
    void requestAccount(const nnservice::CAccountInfo& account) override
    {
        if (!needRequestAccount(account.getKey())) {
            return;
        }
        m_curAccounts.insert(account.getKey());
        std::cout << "  account " << account.getKey() << " " << account.m_strName << "\n";
    }

    void setTradeType(nnservice::EKoTraderType type) override
    {
        ITradeDockableWidget::setTradeType(type); // retitles the panel
        m_selector->setTradeType(type);
        m_selector->reload(); // reports the chosen group at once
    }

    QString group() const { return m_group; }
    const std::set<std::string>& accounts() const { return m_curAccounts; }

private:
    // A new group replaces the accounts the panel shows. "全部账号" reports
    // an empty list, which stands for every account of the user that the
    // panel's trade type can use.
    void showGroup(const AccountList& accounts)
    {
        ignoreCurAccouunts();
        if (accounts.empty()) {
            for (const auto& account : ZR::getUserConfig()->getAccountDatas()) {
                if (account && ZR::isBrokerTypeMatchTradeType(account->m_nBrokerType, tradeType())) {
                    requestAccount(*account);
                }
            }
            return;
        }
        for (const auto& account : accounts) {
            requestAccount(*account);
        }
    }

    ZR::CAccountGroupSelector* m_selector;
    QString m_group;
};

// The base class cannot build its concrete subclass, so the host installs a
// delegate that does; getCopy() then hands the copy the user's logged-in
// accounts that match its trade type.
class AccountsPanelCopier : public ZR::ICopyDelegate
{
public:
    ZR::ITradeDockableWidget* createCopy(int widgetNumber, const VQ::CLayoutPage& page, int) override
    {
        auto* copy = new AccountsPanel(widgetNumber);
        copy->restoreLayout(page.m_qsLayout);
        return copy;
    }
};

// The library writes one INFO line through the host's logger (a log4cxx
// logger) when a panel is destroyed while the host's log switch is on. The
// host configures log4cxx once at start-up; without an appender log4cxx
// answers the first line with "No appender could be found".
void configureLogging()
{
    log4cxx::LayoutPtr layout(new log4cxx::PatternLayout(LOG4CXX_STR("%d{ISO8601} %-5p %c - %m%n")));
    log4cxx::AppenderPtr appender(
        new log4cxx::ConsoleAppender(layout, log4cxx::ConsoleAppender::getSystemErr()));
    log4cxx::BasicConfigurator::configure(appender);
    CLogCenter::instance()->setLogEnabled(true);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool selftest = app.arguments().contains("--selftest");
    configureLogging();

    std::cout << "TradePanels " << TRADEPANELS_VERSION_STRING << "\n";

    // The stand-in host answers every question from this user from now on.
    tradehost::ProfileLoader::install(tradehost::ProfileLoader::sample());

    AccountsPanel panel(1);
    panel.acquire();
    std::cout << "panel:\n";
    panel.setTradeType(nnservice::TRADER_TYPE_STOCK);

    const QString caption = panel.windowTitle();
    std::cout << "caption: " << caption.toStdString() << "\n"
              << "group: " << panel.group().toStdString() << "\n";

    AccountsPanelCopier copier;
    panel.setCopyDelegate(&copier);
    std::cout << "copy:\n";
    std::unique_ptr<VQ::IDockableWidget> copy(panel.getCopy(2));
    const auto* copiedPanel = dynamic_cast<const AccountsPanel*>(copy.get());

    int rc = 0;
    if (selftest) {
        // The panel shows the group's accounts (all the user's stock accounts
        // under "全部账号"); the copy those of them that are logged in.
        const bool shown = !panel.accounts().empty();
        const bool copied = copiedPanel && copiedPanel->getTradeType() == panel.getTradeType() &&
                            copiedPanel->widgetNo() == 2 && !copiedPanel->accounts().empty() &&
                            std::includes(panel.accounts().begin(), panel.accounts().end(),
                                          copiedPanel->accounts().begin(), copiedPanel->accounts().end());
        rc =
            (panel.isAcquired() && !caption.isEmpty() && !panel.group().isEmpty() && shown && copied) ? 0 : 1;
    } else {
        panel.resize(360, 120);
        panel.show();
        rc = app.exec();
    }

    // Gives the panel back to the docking system; the object stays alive.
    panel.release();
    if (selftest && (panel.isAcquired() || !panel.iAmAlive())) {
        rc = 1;
    }
    return rc;
}

#include "main.moc"
