#include "tests/support/TestPanels.h"

#include "host/CDockTabPage.h"
#include "tradepanels/catalogue/PanelTitle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

using namespace paneltest;
using nnservice::EKoTraderType;

namespace {

EKoTraderType tt(int bits)
{
    return static_cast<EKoTraderType>(bits);
}

} // namespace

// --- construction, trade type and titles ----------------------------------------

TEST_F(PanelTest, ConstructionTakesTheCatalogueRecordAndTheStockCaption)
{
    // "itm" allows many trade types; its caption is still the one of 0x1.
    BarePanel panel(QStringLiteral("itm"), 5, nullptr, 0x7fd4dfff);
    EXPECT_EQ(panel.id(), "itm");
    EXPECT_EQ(panel.widgetID(), 5);
    EXPECT_EQ(panel.title(), QStringLiteral("股票列表"));
    EXPECT_EQ(panel.title(), ZR::getTitle(QStringLiteral("itm"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_TRUE(panel.isTradeWidget());
    EXPECT_FALSE(panel.VQ::IDockableWidget::isCopiable());
    EXPECT_EQ(panel.tradeType(), nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(panel.getTradeType(), 1);
    EXPECT_EQ(int(panel.allowedTradeTypes()), 0x7fd4dfff);
    EXPECT_FALSE(panel.isAcquired());
    EXPECT_FALSE(panel.isTemporary());
    EXPECT_EQ(panel.copyDelegate(), nullptr);
    EXPECT_TRUE(panel.curAccounts().empty());
    EXPECT_EQ(panel.getDefaultSize(), QSize(0, 0));

    BarePanel copiable(QStringLiteral("act"), 1, makeInfo("act", 0x7ff4ffff, true), nullptr);
    EXPECT_TRUE(copiable.VQ::IDockableWidget::isCopiable());
}

TEST_F(PanelTest, SetTradeTypeRetitlesTheWindowButNotTheTab)
{
    QTabWidget tabs;
    auto* page = new VQ::CDockTabPage;
    tabs.addTab(page, QString());
    auto* panel = new BarePanel(QStringLiteral("itm"), 5, nullptr, 0x7fd4dfff);
    page->setWidget(panel);
    page->updateTitle(panel->title());
    ASSERT_EQ(tabs.tabText(0), QStringLiteral("股票列表"));
    clearCalls();

    panel->setTradeType(nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(panel->tradeType(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(panel->getTradeType(), 0x2);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("合约列表"));
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("股票列表"));
    EXPECT_TRUE(callsOf("updateTitle").isEmpty());

    // Retitles even when the type does not change.
    panel->setWindowTitle(QStringLiteral("x"));
    panel->setTradeType(nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("合约列表"));

    panel->resetWindowTitle(panel->windowTitle());
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("合约列表"));
}

TEST_F(PanelTest, ResetWindowTitleRetitlesTheTabOnlyInsideADockTabPage)
{
    QTabWidget tabs;
    auto* page = new VQ::CDockTabPage;
    tabs.addTab(page, QStringLiteral("old"));
    auto* docked = new BarePanel;
    page->setWidget(docked);
    clearCalls();

    docked->resetWindowTitle(QStringLiteral("新标题"));
    EXPECT_EQ(docked->windowTitle(), QStringLiteral("新标题"));
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("新标题"));
    EXPECT_EQ(callsOf("updateTitle"), QStringList{QStringLiteral("updateTitle(新标题)")});

    QWidget plainParent;
    BarePanel inPlainWidget(QStringLiteral("pst"), 1, &plainParent);
    BarePanel withoutParent;
    clearCalls();
    inPlainWidget.resetWindowTitle(QStringLiteral("a"));
    withoutParent.resetWindowTitle(QStringLiteral("b"));
    EXPECT_EQ(inPlainWidget.windowTitle(), "a");
    EXPECT_EQ(withoutParent.windowTitle(), "b");
    EXPECT_TRUE(callsOf("updateTitle").isEmpty());
}

// --- hooks -------------------------------------------------------------------

TEST_F(PanelTest, OnActiveRunsTheBaseThenOnTimerWithNoFlags)
{
    RecordingPanel recording;
    clearCalls();
    recording.onActive();
    EXPECT_EQ(callsOf("onActive").size(), 1);
    EXPECT_EQ(recording.m_timerFlags, std::vector<int>{0});

    BarePanel bare;
    clearCalls();
    bare.onActive();
    EXPECT_EQ(callsOf("onActive").size(), 1);
}

TEST_F(PanelTest, DefaultHooksChangeNothing)
{
    BarePanel panel;
    panel.curAccounts() = {"k1", "k2"};
    panel.acquire();
    const QString title = panel.windowTitle();
    clearCalls();

    nnservice::CAccountInfo account;
    account.m_strKey = "k3";
    panel.requestAccount(account);
    panel.loadAccountGroupSettings();
    panel.refreshAccounts();
    panel.clear();
    panel.onTimer(ZR::TimerUpdateFlags(ZR::TUF_QUOTE | ZR::TUF_TRADE));
    panel.prepareActive();
    panel.adjustTableWidth();
    panel.moneyUnitChange();
    panel.emptyStringChange();
    panel.showRunningStatus(nnservice::TRADER_TYPE_FUTURE);
    panel.tradeVolumeSettingModify(1, 2);
    panel.setUIType(3);

    EXPECT_EQ(panel.curAccounts(), (std::set<std::string>{"k1", "k2"}));
    EXPECT_EQ(panel.windowTitle(), title);
    EXPECT_EQ(panel.tradeType(), nnservice::TRADER_TYPE_STOCK);
    EXPECT_TRUE(panel.isAcquired());
    EXPECT_TRUE(allCalls().isEmpty()) << allCalls().join(' ').toStdString();
}

TEST_F(PanelTest, CurrentAccountBookkeeping)
{
    BarePanel panel;
    EXPECT_TRUE(panel.needRequestAccount("a"));
    EXPECT_TRUE(panel.needRequestAccount(""));

    panel.curAccounts() = {"a", "b", "c"};
    EXPECT_FALSE(panel.needRequestAccount("a"));
    EXPECT_TRUE(panel.needRequestAccount("A")); // byte-wise keys

    panel.ignoreAccount("b");
    panel.ignoreAccount("absent");
    EXPECT_EQ(panel.curAccounts(), (std::set<std::string>{"a", "c"}));
    EXPECT_TRUE(panel.needRequestAccount("b"));

    panel.ignoreCurAccouunts();
    EXPECT_TRUE(panel.curAccounts().empty());
    EXPECT_TRUE(panel.needRequestAccount("a"));
}

// --- trade-type rights ---------------------------------------------------------

namespace {

struct AllowedCase
{
    const char* id;
    int panelTradeType;
    bool approveOnly;
    int query;
    bool expected;
};

// Without it gtest prints the case as raw bytes, padding included, which
// reads uninitialised memory (valgrind reports it).
void PrintTo(const AllowedCase& c, std::ostream* os)
{
    *os << c.id << " type 0x" << std::hex << c.panelTradeType << (c.approveOnly ? " approve-only" : "")
        << " query 0x" << c.query << std::dec << (c.expected ? " allowed" : " refused");
}

class PanelAllowed : public PanelTest, public ::testing::WithParamInterface<AllowedCase>
{};

} // namespace

TEST_P(PanelAllowed, AllowedInTradeType)
{
    const AllowedCase& c = GetParam();
    tradehost::Profile profile;
    profile.traderApproveOnly = c.approveOnly;
    tradehost::ProfileLoader::install(profile);
    BarePanel panel(QString::fromLatin1(c.id), 1, nullptr, 0x7ff4ffff);
    panel.setTradeType(tt(c.panelTradeType));
    clearCalls();

    EXPECT_EQ(panel.allowedInTradeType(tt(c.query)), c.expected);
    // The user configuration is asked only for a panel under the product type.
    EXPECT_EQ(callsOf("hasTraderApproveOnly").size(), c.panelTradeType == 0x10000 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PanelAllowed,
    ::testing::Values(
        // Rule 1: product trade type, approve-only user, the four identifiers.
        AllowedCase{"act", 0x10000, true, 0x1, false}, AllowedCase{"qte", 0x10000, true, 0x1, false},
        AllowedCase{"itm", 0x10000, true, 0x1, false}, AllowedCase{"opt", 0x10000, true, 0x2, false},
        AllowedCase{"pst", 0x10000, true, 0x1, true}, AllowedCase{"act", 0x10000, false, 0x1, true},
        AllowedCase{"act", 0x10000, false, 0x10000, false},
        // Rule 2: transfer entry refuses everything for "act" and "itm".
        AllowedCase{"act", 0x40000000, false, 0x1, false},
        AllowedCase{"itm", 0x40000000, true, 0x40000000, false},
        AllowedCase{"qte", 0x40000000, false, 0x40000000, true},
        // Rule 3: the allowed set, whatever the identifier; case matters for the names.
        AllowedCase{"act", 0x1, true, 0x2, true}, AllowedCase{"act", 0x1, false, 0x80000, false},
        AllowedCase{"act", 0x1, false, 0, false}, AllowedCase{"ACT", 0x40000000, false, 0x1, true},
        AllowedCase{"act", 0x2, false, 0x80001, true}));

TEST_F(PanelTest, MemberAuthorizationUsesThePanelsSetTypeAndIdentifier)
{
    tradehost::Profile profile;
    profile.tradeTypeRights = {0x40000, 0x80000};
    tradehost::ProfileLoader::install(profile);

    // Never asks for 0x40000, even when the allowed set holds it.
    BarePanel onlyBit40000(QStringLiteral("x"), 1, nullptr, 0x40000);
    clearCalls();
    EXPECT_FALSE(onlyBit40000.hasAuthTradeType());
    EXPECT_TRUE(callsOf("hasTradeTypeAuth").isEmpty());

    BarePanel wide(QStringLiteral("msg"), 1, nullptr, 0x7fffffff);
    clearCalls();
    EXPECT_TRUE(wide.hasAuthTradeType());
    EXPECT_EQ(callsOf("hasTradeTypeAuth").constLast(), "hasTradeTypeAuth(0x80000)");
    EXPECT_FALSE(callsOf("hasTradeTypeAuth").contains("hasTradeTypeAuth(0x40000)"));

    // "nbkt" under 0xc5dff is authorized by its identifier and trade type.
    tradehost::ProfileLoader::install(tradehost::Profile{});
    BarePanel nbkt(QStringLiteral("nbkt"), 1, nullptr, 0x3ff07dff);
    EXPECT_FALSE(nbkt.hasAuthTradeType());
    nbkt.setTradeType(nnservice::TRADER_TYPE_SET_C5DFF);
    EXPECT_TRUE(nbkt.hasAuthTradeType());
}

// --- meta-object ---------------------------------------------------------------

TEST_F(PanelTest, MetaObjectHasTheClassNameParentAndThreeSignals)
{
    const QMetaObject& mo = ZR::ITradeDockableWidget::staticMetaObject;
    EXPECT_STREQ(mo.className(), "ZR::ITradeDockableWidget");
    EXPECT_EQ(mo.superClass(), &VQ::CBaseWidget::staticMetaObject);
    EXPECT_EQ(mo.methodOffset(), VQ::CBaseWidget::staticMetaObject.methodCount());
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 3);
    const char* const signatures[] = {"sig_showSettingPage(int)", "sig_showSettingPageWithParam(int,QString)",
                                      "sig_showSettingPageWithSubPage(int,int,QString)"};
    for (int i = 0; i < 3; ++i) {
        const QMetaMethod m = mo.method(mo.methodOffset() + i);
        EXPECT_EQ(m.methodSignature(), QByteArray(signatures[i]));
        EXPECT_EQ(m.methodType(), QMetaMethod::Signal);
        const auto names = m.parameterNames();
        for (const QByteArray& name : names) {
            EXPECT_TRUE(name.isEmpty()) << signatures[i];
        }
    }
    EXPECT_EQ(QMetaMethod::fromSignal(&ZR::ITradeDockableWidget::sig_showSettingPage).methodIndex(),
              mo.methodOffset());
    EXPECT_EQ(QMetaMethod::fromSignal(&ZR::ITradeDockableWidget::sig_showSettingPageWithParam).methodIndex(),
              mo.methodOffset() + 1);
    EXPECT_EQ(
        QMetaMethod::fromSignal(&ZR::ITradeDockableWidget::sig_showSettingPageWithSubPage).methodIndex(),
        mo.methodOffset() + 2);
    EXPECT_EQ(mo.propertyCount(), mo.propertyOffset());
    EXPECT_EQ(mo.enumeratorCount(), mo.enumeratorOffset());
    EXPECT_EQ(mo.classInfoCount(), mo.classInfoOffset());
    EXPECT_EQ(mo.constructorCount(), 0);

    BarePanel panel;
    EXPECT_EQ(panel.metaObject(), &mo); // a panel without Q_OBJECT reports the base's
}

TEST_F(PanelTest, MetaCastAndMetaCall)
{
    BarePanel panel;
    ZR::ITradeDockableWidget* base = &panel;
    EXPECT_EQ(panel.qt_metacast("ZR::ITradeDockableWidget"), static_cast<void*>(base));
    EXPECT_EQ(panel.qt_metacast("VQ::CBaseWidget"), static_cast<void*>(static_cast<VQ::CBaseWidget*>(base)));
    EXPECT_EQ(panel.qt_metacast("QWidget"), static_cast<void*>(static_cast<QWidget*>(base)));
    EXPECT_EQ(panel.qt_metacast("VQ::IDockableWidget"), nullptr); // no meta-object of its own
    EXPECT_EQ(panel.qt_metacast("ZR::Other"), nullptr);
    EXPECT_EQ(qobject_cast<ZR::ITradeDockableWidget*>(static_cast<QObject*>(&panel)), base);

    // Invoking the three indices through the meta-call emits the signals.
    QSignalSpy page(&panel, &ZR::ITradeDockableWidget::sig_showSettingPage);
    QSignalSpy withParam(&panel, &ZR::ITradeDockableWidget::sig_showSettingPageWithParam);
    QSignalSpy withSub(&panel, &ZR::ITradeDockableWidget::sig_showSettingPageWithSubPage);
    const int offset = ZR::ITradeDockableWidget::staticMetaObject.methodOffset();
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "sig_showSettingPage", Q_ARG(int, 11)));
    int a = 12;
    int b = 13;
    QString text = QStringLiteral("参数");
    void* args2[] = {nullptr, &a, &text};
    panel.qt_metacall(QMetaObject::InvokeMetaMethod, offset + 1, args2);
    void* args3[] = {nullptr, &a, &b, &text};
    panel.qt_metacall(QMetaObject::InvokeMetaMethod, offset + 2, args3);

    ASSERT_EQ(page.size(), 1);
    EXPECT_EQ(page[0][0].toInt(), 11);
    ASSERT_EQ(withParam.size(), 1);
    EXPECT_EQ(withParam[0], (QList<QVariant>{12, text}));
    ASSERT_EQ(withSub.size(), 1);
    EXPECT_EQ(withSub[0], (QList<QVariant>{12, 13, text}));
}

namespace {

// Answers every lookup with its context, to see which context tr() uses.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        return QString::fromLatin1(context) + '|' + source + '|' + (disambiguation ? disambiguation : "");
    }
    bool isEmpty() const override { return false; }
};

// trUtf8 (deprecated in Qt 5, gone from Qt 6's Q_OBJECT): where the class has
// it, it answers as tr() does; where it has none, nothing is left to check.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
template <typename T, typename = void> struct HasTrUtf8 : std::false_type
{};
template <typename T> struct HasTrUtf8<T, std::void_t<decltype(T::trUtf8("", "", 0))>> : std::true_type
{};

template <typename T> QString trUtf8Of(const char* source, const char* disambiguation, const QString& orElse)
{
    if constexpr (HasTrUtf8<T>::value) {
        return T::trUtf8(source, disambiguation);
    } else {
        return orElse;
    }
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

} // namespace

TEST_F(PanelTest, TranslationUsesTheClassContext)
{
    ContextTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString viaTr = ZR::ITradeDockableWidget::tr("Close", "button");
    const QString viaTrUtf8 = trUtf8Of<ZR::ITradeDockableWidget>("Close", "button", viaTr);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(viaTr, "ZR::ITradeDockableWidget|Close|button");
    EXPECT_EQ(viaTrUtf8, viaTr);
}

// --- binary layout -------------------------------------------------------------
//
// Host panels are compiled against the header; moving a field or a virtual
// operation would break them silently.

#if defined(__GXX_ABI_VERSION)
namespace {

struct MemberFunctionRep
{
    std::ptrdiff_t ptr; // Itanium: 1 + byte offset of the vtable slot for a virtual
    std::ptrdiff_t adj;
};

template <class F> std::ptrdiff_t vtableSlot(F f)
{
    static_assert(sizeof(F) == sizeof(MemberFunctionRep), "Itanium member function pointer");
    MemberFunctionRep rep;
    std::memcpy(&rep, &f, sizeof rep);
    EXPECT_EQ(rep.ptr & 1, 1) << "not virtual";
    EXPECT_EQ(rep.adj, 0) << "not in the primary vtable";
    return (rep.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

} // namespace

TEST(PanelLayout, HooksFollowTheHostBaseInDeclarationOrder)
{
    using W = ZR::ITradeDockableWidget;
    const std::ptrdiff_t hooks[] = {
        vtableSlot(&W::requestAccount),
        vtableSlot(&W::loadAccountGroupSettings),
        vtableSlot(&W::refreshAccounts),
        vtableSlot(&W::clear),
        vtableSlot(&W::onTimer),
        vtableSlot(&W::prepareActive),
        vtableSlot(&W::setTradeType),
        vtableSlot(&W::adjustTableWidth),
        vtableSlot(&W::moneyUnitChange),
        vtableSlot(&W::emptyStringChange),
        vtableSlot(&W::showRunningStatus),
        vtableSlot(&W::tradeVolumeSettingModify),
        vtableSlot(&W::ignoreCurAccouunts),
        vtableSlot(&W::ignoreAccount),
        vtableSlot(&W::getDefaultSize),
        vtableSlot(&W::setUIType),
    };
    EXPECT_EQ(hooks[0], vtableSlot(&VQ::IDockableWidget::hasControlShowToolBtn) + 1);
    for (std::size_t i = 1; i < std::size(hooks); ++i) {
        EXPECT_EQ(hooks[i], hooks[i - 1] + 1) << "hook " << i + 1;
    }
}

TEST(PanelLayout, OverridesKeepTheHostBaseSlots)
{
    using W = ZR::ITradeDockableWidget;
    using D = VQ::IDockableWidget;
    EXPECT_EQ(vtableSlot(&W::onActive), vtableSlot(&VQ::CBaseWidget::onActive));
    EXPECT_EQ(vtableSlot(&W::acquire), vtableSlot(&D::acquire));
    EXPECT_EQ(vtableSlot(&W::release), vtableSlot(&D::release));
    EXPECT_EQ(vtableSlot(&W::getCopy), vtableSlot(&D::getCopy));
    EXPECT_EQ(vtableSlot(&W::widgetID), vtableSlot(&D::widgetID));
    EXPECT_EQ(vtableSlot(&W::getTradeType), vtableSlot(&D::getTradeType));
    EXPECT_EQ(vtableSlot(&W::metaObject), vtableSlot(&QObject::metaObject));
    EXPECT_EQ(vtableSlot(&W::qt_metacall), vtableSlot(&QObject::qt_metacall));
}
#endif

namespace {

// Byte offsets of the fields inside one object.
class FieldProbe : public BarePanel
{
public:
    std::ptrdiff_t offsetOf(const void* field) const
    {
        return static_cast<const char*>(field) - reinterpret_cast<const char*>(this);
    }
    std::ptrdiff_t hostBaseEnd() const { return offsetOf(&m_minSize) + std::ptrdiff_t(sizeof(m_minSize)); }
    std::ptrdiff_t sigDestroyed() const { return offsetOf(&m_sigDestroyed); }
    std::ptrdiff_t allowed() const { return offsetOf(&m_allowedTradeTypes); }
    std::ptrdiff_t acquired() const { return offsetOf(&m_acquired); }
    std::ptrdiff_t pending() const { return offsetOf(&m_pendingRelease); }
    std::ptrdiff_t tradeType() const { return offsetOf(&m_tradeType); }
    std::ptrdiff_t temporary() const { return offsetOf(&m_temporary); }
    std::ptrdiff_t curAccounts() const { return offsetOf(&m_curAccounts); }
    std::ptrdiff_t copyDelegate() const { return offsetOf(&m_copyDelegate); }
    std::ptrdiff_t probeStart() const { return offsetOf(&m_layout); }
};

} // namespace

TEST(PanelLayout, FieldsAreInTheirDeclaredOrder)
{
    static_assert(sizeof(QFlags<EKoTraderType>) == 4 && sizeof(EKoTraderType) == 4, "32-bit trade types");
    FieldProbe probe;
    EXPECT_LE(probe.hostBaseEnd(), probe.sigDestroyed());
    EXPECT_LT(probe.sigDestroyed(), probe.allowed());
    // The small fields are packed as declared: flags, the pair, the type, the mark.
    EXPECT_EQ(probe.acquired(), probe.allowed() + 4);
    EXPECT_EQ(probe.pending(), probe.acquired() + 1);
    EXPECT_EQ(probe.tradeType(), probe.allowed() + 8);
    EXPECT_EQ(probe.temporary(), probe.tradeType() + 4);
    EXPECT_LT(probe.temporary(), probe.curAccounts());
    EXPECT_EQ(probe.copyDelegate(), probe.curAccounts() + std::ptrdiff_t(sizeof(std::set<std::string>)));
    EXPECT_LE(probe.copyDelegate() + std::ptrdiff_t(sizeof(void*)), probe.probeStart());
}
