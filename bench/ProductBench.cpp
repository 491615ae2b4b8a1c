// The product search box: refreshing against the least work that gives the
// same entries, typing against Qt's own type-ahead list.
#include "bench/BenchSupport.h"

#include "host/CAutoKeyboardLineEdit.h"
#include "host/StringConvert.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QStringList>
#include <QStringListModel>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <list>
#include <map>

namespace {

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("products")->Unit(benchmark::kMicrosecond);
}

// Refreshing and typing, where a host's product list reaches a million.
void sizesToAMillion(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->ArgName("products")->Unit(benchmark::kMicrosecond);
}

// A widget showing every product of the profile, "全部产品" chosen.
struct Box
{
    explicit Box(int products) : widget(0)
    {
        bench::install(bench::productProfile(products));
        widget.resetProducts();
        widget.refreshData();
        widget.setCurrentIndex(0);
    }
    ZR::CProductInputSelectWidget widget;
};

void BM_refreshData(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench::countedCallBegin();
        box.widget.refreshData();
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.convertCompare+floor.editCalls");
}

// The products change between two refreshes: the list loses or regains
// its last product, a change at the end.
void BM_refreshDataChanged(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    const QVector<boost::shared_ptr<nnservice::CProduct>> all =
        bench::productProfile(static_cast<int>(state.range(0))).products;
    const QVector<boost::shared_ptr<nnservice::CProduct>> fewer = all.mid(0, all.size() - 1);
    bool full = false;
    for (auto _ : state) {
        state.PauseTiming();
        box.widget.setProducts(full ? all : fewer);
        full = !full;
        state.ResumeTiming();
        bench::countedCallBegin();
        box.widget.refreshData();
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.convertCompareMend+floor.editCalls");
}

// The same products under other names ("产品<n>" and "产品<n>b"), so that
// every entry changes and the whole list is made anew.
const QVector<boost::shared_ptr<nnservice::CProduct>>& renamedProducts(int products)
{
    static std::map<int, QVector<boost::shared_ptr<nnservice::CProduct>>> cache;
    auto& renamed = cache[products];
    if (renamed.isEmpty()) {
        for (const auto& product : bench::productProfile(products).products) {
            auto copy = boost::make_shared<nnservice::CProduct>(*product);
            copy->m_strName += 'b';
            renamed.append(std::move(copy));
        }
    }
    return renamed;
}

void BM_refreshDataRebuilt(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    Box box(size);
    const QVector<boost::shared_ptr<nnservice::CProduct>> all = bench::productProfile(size).products;
    const QVector<boost::shared_ptr<nnservice::CProduct>>& renamed = renamedProducts(size);
    bool original = false;
    for (auto _ : state) {
        state.PauseTiming();
        box.widget.setProducts(original ? all : renamed);
        original = !original;
        state.ResumeTiming();
        box.widget.refreshData();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.boxStorage+floor.editCalls");
}

void BM_getProducts(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.widget.getProducts());
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.productsCopy");
}

void BM_getAccounts(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.widget.getAccounts(0));
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.accountLookups");
}

void BM_getAccountInfos(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.widget.getAccountInfos());
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.accountInfoList");
}

// The floors' work, each in a function of its own, so that a profile
// names it apart from the set-up around it.
Q_NEVER_INLINE void convertCompareMendOnce(const QVector<boost::shared_ptr<nnservice::CProduct>>& products,
                                           const QString& allText, QStringList& texts, QVector<int>& ids,
                                           QMap<QString, int>& index)
{
    int same = !texts.isEmpty() && ids.at(0) == -3 && texts.at(0) == allText ? 1 : 0;
    QString name;
    for (int i = 0; same == i + 1 && i < products.size(); ++i) {
        const nnservice::CProduct& product = *products.at(i);
        name = VQ::sToQs(product.m_strName);
        if (i + 1 < texts.size() && ids.at(i + 1) == product.m_nProductId && texts.at(i + 1) == name) {
            ++same;
            name.clear();
        }
    }
    for (int p = same; p < texts.size(); ++p) {
        index.remove(texts.at(p));
    }
    texts.erase(texts.begin() + same, texts.end());
    ids.erase(ids.begin() + same, ids.end());
    for (int i = same - 1; i < products.size(); ++i) {
        const nnservice::CProduct& product = *products.at(i);
        texts.append(i == same - 1 && !name.isNull() ? name : VQ::sToQs(product.m_strName));
        ids.append(product.m_nProductId);
        index.insert(texts.last(), texts.size() - 1);
    }
}

Q_NEVER_INLINE bool convertCompareOnce(const QVector<boost::shared_ptr<nnservice::CProduct>>& products,
                                       const QString& all, const QStringList& texts, const QVector<int>& ids)
{
    bool same = texts.size() == products.size() + 1 && ids.at(0) == -3 && texts.at(0) == all;
    for (int i = 0; same && i < products.size(); ++i) {
        const nnservice::CProduct& product = *products.at(i);
        same = ids.at(i + 1) == product.m_nProductId && texts.at(i + 1) == VQ::sToQs(product.m_strName);
    }
    return same;
}

Q_NEVER_INLINE void editCallsOnce(VQ::CAutoKeyboardLineEdit* edit, const QString& all)
{
    edit->clearCache();
    edit->clear();
    edit->setIndexAndText(0, all);
}

// The least a refresh must do when the list loses or regains its last
// product: convert and compare the names with the entries shown (texts in a
// QStringList, identifiers in a QVector<int>) up to the first difference,
// then drop the entries from there on and add the new ones, in the lists
// and in the text index (QMap<QString,int>).
void BM_floorConvertCompareMend(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    const QVector<boost::shared_ptr<nnservice::CProduct>> all = profile.products;
    const QVector<boost::shared_ptr<nnservice::CProduct>> fewer = all.mid(0, all.size() - 1);
    const QString allText = QStringLiteral("全部产品");
    QStringList texts{allText};
    QVector<int> ids{-3};
    QMap<QString, int> index{{allText, 0}};
    for (const auto& product : all) {
        texts.append(VQ::sToQs(product->m_strName));
        ids.append(product->m_nProductId);
        index.insert(texts.last(), texts.size() - 1);
    }
    bool full = false;
    for (auto _ : state) {
        bench::countedCallBegin();
        convertCompareMendOnce(full ? all : fewer, allText, texts, ids, index);
        bench::countedCallEnd();
        full = !full;
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(ids);
        benchmark::DoNotOptimize(index);
    }
    bench::setCalls(state, 1);
}

// The least a refresh must do to learn that nothing changed: convert every
// name and compare it, and the identifier, with the entry shown (texts in a
// QStringList, identifiers in a QVector<int>).
void BM_floorConvertCompare(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    const QString all = QStringLiteral("全部产品");
    QStringList texts{all};
    QVector<int> ids{-3};
    for (const auto& product : profile.products) {
        texts.append(VQ::sToQs(product->m_strName));
        ids.append(product->m_nProductId);
    }
    for (auto _ : state) {
        bench::countedCallBegin();
        const bool same = convertCompareOnce(profile.products, all, texts, ids);
        bench::countedCallEnd();
        benchmark::DoNotOptimize(same);
    }
    bench::setCalls(state, 1);
}

// The three calls every refresh makes of the host's edit, whatever
// changed: its copy of the entries dropped, its text cleared, then the
// choice and its text set again. On the box's own edit, with its entries.
void BM_floorEditCalls(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    VQ::CAutoKeyboardLineEdit* edit = box.widget.getAutoKeyboardLineEdit();
    const QString all = QStringLiteral("全部产品");
    for (auto _ : state) {
        bench::countedCallBegin();
        editCallsOnce(edit, all);
        bench::countedCallEnd();
    }
    bench::setCalls(state, 1);
}

// What a rebuild must make by the box's exported layout: the text list and
// index above, and besides them each entry's item (a QVariant holding the
// identifier and text). The box's own list of products is made by
// setProducts, outside the timed part.
void BM_floorBoxStorage(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    const QString all = QStringLiteral("全部产品");
    for (auto _ : state) {
        QStringList texts;
        QList<QVariant> items;
        texts.reserve(profile.products.size() + 1);
        items.reserve(profile.products.size() + 1);
        texts.append(all);
        items.append(QVariant(QVariantList{-3, all}));
        for (const auto& product : profile.products) {
            const QString name = VQ::sToQs(product->m_strName);
            texts.append(name);
            items.append(QVariant(QVariantList{product->m_nProductId, name}));
        }
        QMap<QString, int> index;
        for (int p = 0; p < texts.size(); ++p) {
            index[texts.at(p)] = p;
        }
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(index);
    }
    bench::setCalls(state, 1);
}

// "全部产品" stands for every product: the bare work is reading the chosen
// item (a QVariant holding the identifier and text) and copying the list.
void BM_floorProductsCopy(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    const QVector<boost::shared_ptr<nnservice::CProduct>> products = profile.products;
    const QList<QVariant> items{QVariant(QVariantList{-3, QStringLiteral("全部产品")})};
    for (auto _ : state) {
        const QVariantList item = items.at(0).toList();
        QVector<boost::shared_ptr<nnservice::CProduct>> copy;
        if (item.size() >= 2 && item.at(0).toInt() == -3) {
            copy = products;
        }
        benchmark::DoNotOptimize(copy);
    }
    bench::setCalls(state, 1);
}

// Every account of every product looked up by its key in a hash of the
// accounts, as the host's user configuration does.
void BM_floorAccountLookups(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    QHash<QString, boost::shared_ptr<ZR::CAccount>> accounts;
    for (const auto& account : profile.accounts) {
        accounts.insert(QString::fromStdString(account->m_strKey), account);
    }
    for (auto _ : state) {
        QVector<boost::shared_ptr<ZR::CAccount>> out;
        for (const auto& product : profile.products) {
            for (const auto& info : product->m_accountInfos) {
                const auto it = accounts.constFind(VQ::sToQs(info->getKey()));
                if (it != accounts.constEnd()) {
                    out.append(it.value());
                }
            }
        }
        benchmark::DoNotOptimize(out);
    }
    bench::setCalls(state, 1);
}

// Every account description of every product appended to a list.
void BM_floorAccountInfoList(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::list<boost::shared_ptr<nnservice::CAccountInfo>> out;
        for (const auto& product : profile.products) {
            for (const auto& info : product->m_accountInfos) {
                out.push_back(info);
            }
        }
        benchmark::DoNotOptimize(out);
    }
    bench::setCalls(state, 1);
}

// Typing into the product box: the first key (from an empty edit), a
// narrowing key (the text grows by one character), and the first key after
// a refresh dropped the edit's copy of the entries (cold). A key is one key
// press and release sent to the line edit, then the events it leaves queued
// (the list laid out, filled as far as it is shown, painted) are handled.

void sendKey(QWidget* target, char key)
{
    const QString text{QLatin1Char(key)};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (key - '0'), Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (key - '0'), Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

enum class Keystroke
{
    First,
    Narrowing,
    Cold
};

// Names are "产品<n>": "1" matches about half of them, "12" about one in
// twenty at a million, and both keep matching past the rows shown.
struct TypedBox
{
    explicit TypedBox(int products) : box(products)
    {
        box.widget.resize(240, 24);
        box.widget.show();
        line = box.widget.getAutoKeyboardLineEdit()->findChild<QLineEdit*>();
        QApplication::processEvents();
    }
    void reset(Keystroke keystroke)
    {
        box.widget.setCurrentIndex(0);
        line->clear();
        if (keystroke == Keystroke::Cold) {
            box.widget.getAutoKeyboardLineEdit()->clearCache();
        }
        QApplication::processEvents();
        if (keystroke == Keystroke::Narrowing) {
            sendKey(line, '1');
        }
    }
    Box box;
    QLineEdit* line = nullptr;
};

void productTyping(benchmark::State& state, Keystroke keystroke, const char* floor)
{
    TypedBox typed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        typed.reset(keystroke);
        state.ResumeTiming();
        sendKey(typed.line, keystroke == Keystroke::Narrowing ? '2' : '1');
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, floor);
}

void BM_typeFirst(benchmark::State& state)
{
    productTyping(state, Keystroke::First, "floor.completerFirst");
}
void BM_typeNarrowing(benchmark::State& state)
{
    productTyping(state, Keystroke::Narrowing, "floor.completerNarrowing");
}
void BM_typeCold(benchmark::State& state)
{
    productTyping(state, Keystroke::Cold, "floor.completerCold");
}

// The same keys in an editable QComboBox holding the same texts, completed
// by a QCompleter that matches anywhere in the text, ignoring case, in a
// popup of ten rows of uniform height: Qt's own type-ahead list. It finds
// matches as the popup shows them and narrows from the previous ones; its
// cache of earlier inputs is dropped before each key, so no key is answered
// from a previous iteration.
struct CompleterBox
{
    explicit CompleterBox(int products)
    {
        const tradehost::Profile& profile = bench::productProfile(products);
        QStringList texts{QStringLiteral("全部产品")};
        texts.reserve(profile.products.size() + 1);
        for (const auto& product : profile.products) {
            texts.append(VQ::sToQs(product->m_strName));
        }
        model.setStringList(texts);
        combo.setEditable(true);
        combo.setModel(&model);
        completer = new QCompleter(&model, &combo);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setMaxVisibleItems(10);
        if (auto* view = qobject_cast<QListView*>(completer->popup())) {
            view->setUniformItemSizes(true);
        }
        combo.setCompleter(completer);
        combo.resize(240, 24);
        combo.show();
        line = combo.lineEdit();
        QApplication::processEvents();
    }
    void reset(Keystroke keystroke)
    {
        completer->popup()->hide();
        line->clear();
        // A new matching engine: nothing is answered from an earlier key.
        completer->setCaseSensitivity(Qt::CaseSensitive);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        QApplication::processEvents();
        if (keystroke == Keystroke::Narrowing) {
            sendKey(line, '1');
        }
    }
    QStringListModel model;
    QComboBox combo;
    QCompleter* completer = nullptr;
    QLineEdit* line = nullptr;
};

void completerTyping(benchmark::State& state, Keystroke keystroke)
{
    CompleterBox box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        box.reset(keystroke);
        state.ResumeTiming();
        sendKey(box.line, keystroke == Keystroke::Narrowing ? '2' : '1');
    }
    bench::setCalls(state, 1);
}

void BM_floorCompleterFirst(benchmark::State& state)
{
    completerTyping(state, Keystroke::First);
}
void BM_floorCompleterNarrowing(benchmark::State& state)
{
    completerTyping(state, Keystroke::Narrowing);
}
void BM_floorCompleterCold(benchmark::State& state)
{
    completerTyping(state, Keystroke::Cold);
}

} // namespace

BENCHMARK(BM_refreshData)->Name("product.refreshData")->Apply(sizesToAMillion);
BENCHMARK(BM_refreshDataChanged)->Name("product.refreshData(changed)")->Apply(sizesToAMillion);
BENCHMARK(BM_refreshDataRebuilt)->Name("product.refreshData(rebuilt)")->Apply(sizesToAMillion);
BENCHMARK(BM_getProducts)->Name("product.getProducts")->Apply(sizes);
BENCHMARK(BM_getAccounts)->Name("product.getAccounts")->Apply(sizes);
BENCHMARK(BM_getAccountInfos)->Name("product.getAccountInfos")->Apply(sizes);
BENCHMARK(BM_floorConvertCompare)->Name("floor.convertCompare")->Apply(sizesToAMillion);
BENCHMARK(BM_floorConvertCompareMend)->Name("floor.convertCompareMend")->Apply(sizesToAMillion);
BENCHMARK(BM_floorEditCalls)->Name("floor.editCalls")->Apply(sizesToAMillion);
BENCHMARK(BM_floorBoxStorage)->Name("floor.boxStorage")->Apply(sizesToAMillion);
BENCHMARK(BM_floorProductsCopy)->Name("floor.productsCopy")->Apply(sizes);
BENCHMARK(BM_floorAccountLookups)->Name("floor.accountLookups")->Apply(sizes);
BENCHMARK(BM_floorAccountInfoList)->Name("floor.accountInfoList")->Apply(sizes);
BENCHMARK(BM_typeFirst)->Name("product.type(first)")->Apply(sizesToAMillion);
BENCHMARK(BM_typeNarrowing)->Name("product.type(narrowing)")->Apply(sizesToAMillion);
BENCHMARK(BM_typeCold)->Name("product.type(cold)")->Apply(sizesToAMillion);
BENCHMARK(BM_floorCompleterFirst)->Name("floor.completerFirst")->Apply(sizesToAMillion);
BENCHMARK(BM_floorCompleterNarrowing)->Name("floor.completerNarrowing")->Apply(sizesToAMillion);
BENCHMARK(BM_floorCompleterCold)->Name("floor.completerCold")->Apply(sizesToAMillion);
