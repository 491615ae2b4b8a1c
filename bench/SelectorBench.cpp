// The account group selector against filling the drop-down with the same
// entries.
#include "bench/BenchSupport.h"

#include "host/CComboPushButton.h"
#include "host/EKoTraderType.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"

#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QVariant>
#include <QVariantList>

#include <list>
#include <memory>

namespace {

void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({100, 1000})->Args({1000, 10000})->Args({10000, 100000})->ArgNames({"groups", "accounts"});
    b->Unit(benchmark::kMicrosecond);
}

void BM_reload(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    bench::install(bench::groupProfile(groups, static_cast<int>(state.range(1))));
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK);
    selector.reload();
    // A group in the middle stays chosen across reloads, as in use.
    selector.comboButton()->setCurrentItem(groups / 2);
    for (auto _ : state) {
        selector.reload();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.comboFill");
}

void BM_select(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    bench::install(bench::groupProfile(groups, static_cast<int>(state.range(1))));
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK);
    selector.reload();
    const int first = groups / 3;
    const int second = 2 * groups / 3;
    bool toFirst = true;
    for (auto _ : state) {
        // The callback runs on a change only, so alternate between two groups.
        selector.comboButton()->setCurrentItem(toFirst ? first : second);
        toFirst = !toFirst;
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.groupAccounts");
}

void BM_floorComboFill(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    const tradehost::Profile& profile = bench::groupProfile(groups, static_cast<int>(state.range(1)));
    const QVector<ZR::CAccountGroup>& list = profile.accountGroups.value(2);
    VQ::CComboPushButton combo(QStringLiteral("zr_img_combo_btn_small_nonormal"), 0, 10, 24, 3, 20);
    const QString all = QStringLiteral("全部账号");
    for (auto _ : state) {
        combo.clear();
        combo.addItem(0, all, QVariant(QVariantList{-2, all}), false, true, nullptr);
        int index = 1;
        for (const ZR::CAccountGroup& group : list) {
            combo.addItem(index, group.m_qsName, QVariant(QVariantList{2, group.m_qsName}), false, true,
                          nullptr);
            ++index;
        }
    }
    bench::setCalls(state, 1);
}

// Choosing a group comes down to its accounts: every group of the broker
// type whose name is the chosen one (names need not be unique), and every
// key of such a group looked up in a hash of the accounts, the account
// appended to the list.
void BM_floorGroupAccounts(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    const tradehost::Profile& profile = bench::groupProfile(groups, static_cast<int>(state.range(1)));
    QHash<QString, boost::shared_ptr<ZR::CAccount>> accounts;
    for (const auto& account : profile.accounts) {
        accounts.insert(QString::fromStdString(account->m_strKey), account);
    }
    const QVector<ZR::CAccountGroup>& list = profile.accountGroups.value(2);
    const QString first = bench::groupName(groups / 3 - 1); // entry index - 1: entry 0 is "全部账号"
    const QString second = bench::groupName(2 * groups / 3 - 1);
    bool toFirst = true;
    for (auto _ : state) {
        const QString& name = toFirst ? first : second;
        toFirst = !toFirst;
        std::list<boost::shared_ptr<nnservice::CAccountInfo>> out;
        for (const ZR::CAccountGroup& group : list) {
            if (group.m_qsName != name) {
                continue;
            }
            for (auto it = group.m_accounts.constBegin(); it != group.m_accounts.constEnd(); ++it) {
                const auto found = accounts.constFind(it.key());
                if (found != accounts.constEnd() && found.value()) {
                    out.push_back(found.value());
                }
            }
        }
        benchmark::DoNotOptimize(out);
    }
    bench::setCalls(state, 1);
}

// Opening the list and closing it again, as a user looks at it and leaves
// it. The selector has the size of a toolbar's drop-down.
void openAndClose(ZR::CAccountGroupSelector& selector)
{
    selector.comboButton()->showPopup();
    if (auto* menu = selector.comboButton()->findChild<QMenu*>()) {
        menu->hide();
    }
}

// A reloaded selector of `groups` groups, a group in the middle chosen, its
// list opened once: the first opening ever makes the menu's actions, a cost
// openList(cold) measures; left in the timed loop, it is shared out over
// however many iterations the timing picks, and the row's growth with it.
struct ReloadedSelector
{
    explicit ReloadedSelector(const benchmark::State& state) : selector(nnservice::TRADER_TYPE_STOCK)
    {
        const int groups = static_cast<int>(state.range(0));
        bench::install(bench::groupProfile(groups, static_cast<int>(state.range(1))));
        selector.resize(160, 24);
        selector.reload();
        selector.comboButton()->setCurrentItem(groups / 2);
        openAndClose(selector);
    }
    ZR::CAccountGroupSelector selector;
};

// The list opened again, with the entries as the last reload left them.
void BM_openList(benchmark::State& state)
{
    ReloadedSelector reloaded(state);
    for (auto _ : state) {
        bench::countedCallBegin();
        openAndClose(reloaded.selector);
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.comboBoxOpen");
}

// The first opening after a reload, reload included.
void BM_openListFirst(benchmark::State& state)
{
    ReloadedSelector reloaded(state);
    for (auto _ : state) {
        bench::countedCallBegin();
        reloaded.selector.reload();
        openAndClose(reloaded.selector);
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.comboBoxRefillOpen");
}

// A selector made, filled and opened once, then destroyed.
void BM_openListCold(benchmark::State& state)
{
    bench::install(bench::groupProfile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    for (auto _ : state) {
        bench::countedCallBegin();
        {
            ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK);
            selector.resize(160, 24);
            selector.reload();
            openAndClose(selector);
        }
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.comboBoxCold");
}

// A QComboBox of the selector's size and the drop-down's 20 visible items,
// holding the same entries (text and group key), filled by hand.
void fillComboBox(QComboBox& combo, const benchmark::State& state)
{
    const tradehost::Profile& profile =
        bench::groupProfile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QString all = QStringLiteral("全部账号");
    combo.resize(160, 24);
    combo.setMaxVisibleItems(20);
    combo.clear();
    combo.addItem(all, QVariant(QVariantList{-2, all}));
    for (const ZR::CAccountGroup& group : profile.accountGroups.value(2)) {
        combo.addItem(group.m_qsName, QVariant(QVariantList{2, group.m_qsName}));
    }
    combo.setCurrentIndex(static_cast<int>(state.range(0)) / 2);
}

// As openAndClose for the selector; the floors that keep their combo box
// open it once before timing, as the selector is (ReloadedSelector).
void openAndClose(QComboBox& combo)
{
    combo.showPopup();
    combo.hidePopup();
}

void BM_floorComboBoxOpen(benchmark::State& state)
{
    QComboBox combo;
    fillComboBox(combo, state);
    openAndClose(combo);
    for (auto _ : state) {
        bench::countedCallBegin();
        openAndClose(combo);
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
}

void BM_floorComboBoxRefillOpen(benchmark::State& state)
{
    QComboBox combo;
    fillComboBox(combo, state);
    openAndClose(combo);
    for (auto _ : state) {
        bench::countedCallBegin();
        fillComboBox(combo, state);
        openAndClose(combo);
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
}

void BM_floorComboBoxCold(benchmark::State& state)
{
    for (auto _ : state) {
        bench::countedCallBegin();
        {
            QComboBox combo;
            fillComboBox(combo, state);
            openAndClose(combo);
        }
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
}

} // namespace

BENCHMARK(BM_reload)->Name("selector.reload")->Apply(sizes);
BENCHMARK(BM_select)->Name("selector.selectGroup")->Apply(sizes);
BENCHMARK(BM_openList)->Name("selector.openList")->Apply(sizes);
BENCHMARK(BM_openListFirst)->Name("selector.openList(first)")->Apply(sizes);
BENCHMARK(BM_openListCold)->Name("selector.openList(cold)")->Apply(sizes);
BENCHMARK(BM_floorComboFill)->Name("floor.comboFill")->Apply(sizes);
BENCHMARK(BM_floorGroupAccounts)->Name("floor.groupAccounts")->Apply(sizes);
BENCHMARK(BM_floorComboBoxOpen)->Name("floor.comboBoxOpen")->Apply(sizes);
BENCHMARK(BM_floorComboBoxRefillOpen)->Name("floor.comboBoxRefillOpen")->Apply(sizes);
BENCHMARK(BM_floorComboBoxCold)->Name("floor.comboBoxCold")->Apply(sizes);
