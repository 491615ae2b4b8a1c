// The exported symbols of the two shared libraries: what a host links
// against must be exported, and nothing private or belonging to the other
// library may be. An ELF library's are its defined dynamic symbols, as nm
// lists them; a DLL's are the names of its export table, read here from the
// file (nm finds no symbols in a DLL).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

// The expected names are the Itanium C++ ABI's, as g++ and clang++ (mingw-w64
// included) mangle them and <cxxabi.h> demangles them: which header is there
// depends on the compiler, not the platform. MSVC decorates names its own way
// and has no <cxxabi.h>; the test is not built with it (CMakeLists.txt).
#if !defined(__GNUC__)
#error "the exported-symbol test reads Itanium C++ ABI names (g++ or clang++)"
#endif
#include <cxxabi.h>

#ifdef _WIN32
#include <cstdlib>
#include <cstring>
#endif

namespace {

#ifdef _WIN32
// The names in a PE file's export directory, as written (mangled).
QStringList exportTableNames(const QString& library)
{
    QFile file(library);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << library.toStdString();
        return {};
    }
    const QByteArray image = file.readAll();
    const auto u16 = [&](qint64 at) -> quint32 {
        return at >= 0 && at + 2 <= image.size()
                   ? quint32(quint8(image[int(at)])) | quint32(quint8(image[int(at + 1)])) << 8
                   : 0;
    };
    const auto u32 = [&](qint64 at) -> quint32 {
        return u16(at) | u16(at + 2) << 16;
    };

    const qint64 pe = u32(0x3c);
    if (u32(pe) != 0x4550) { // "PE\0\0"
        ADD_FAILURE() << library.toStdString() << " is no PE file";
        return {};
    }
    const qint64 coff = pe + 4;
    const quint32 sectionCount = u16(coff + 2);
    const qint64 optional = coff + 20;
    const qint64 sections = optional + u16(coff + 16);
    // PE32+ (0x20b) has its data directories at 112, PE32 at 96.
    const qint64 directories = optional + (u16(optional) == 0x20b ? 112 : 96);
    const quint32 exportRva = u32(directories);

    // File offset of a relative virtual address, through the section table.
    const auto offsetOf = [&](quint32 rva) -> qint64 {
        for (quint32 i = 0; i < sectionCount; ++i) {
            const qint64 header = sections + 40 * qint64(i);
            const quint32 address = u32(header + 12);
            const quint32 size = std::max(u32(header + 8), u32(header + 16));
            if (rva >= address && rva < address + size) {
                return qint64(rva - address) + u32(header + 20);
            }
        }
        return -1;
    };

    QStringList names;
    const qint64 directory = offsetOf(exportRva);
    if (exportRva == 0 || directory < 0) {
        return names;
    }
    const quint32 nameCount = u32(directory + 24);
    const qint64 nameTable = offsetOf(u32(directory + 32));
    for (quint32 i = 0; i < nameCount && nameTable >= 0; ++i) {
        const qint64 name = offsetOf(u32(nameTable + 4 * qint64(i)));
        if (name >= 0 && name < image.size()) {
            names << QString::fromLatin1(image.constData() + name);
        }
    }
    return names;
}

// Demangled names of the exported symbols ("vtable for X" included).
QSet<QString> exportedSymbols(const QString& library)
{
    QSet<QString> names;
    for (const QString& mangled : exportTableNames(library)) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled.toLatin1().constData(), nullptr, nullptr, &status);
        names.insert(status == 0 ? QString::fromLatin1(demangled) : mangled);
        std::free(demangled);
    }
    EXPECT_FALSE(names.isEmpty()) << library.toStdString();
    return names;
}
#else
// Demangled names of the defined dynamic symbols ("vtable for X" included).
QSet<QString> exportedSymbols(const QString& library)
{
    QProcess nm;
    nm.start(QStringLiteral(TRADEPANELS_NM), {"-D", "--defined-only", "-C", library});
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> names;
    const QStringList lines = QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // "0000000000012340 T ZR::getTitle(QString const&, ...)"
        const int type = line.indexOf(' ');
        if (type < 0 || line.size() < type + 3) {
            continue;
        }
        names.insert(line.mid(type + 3));
    }
    EXPECT_FALSE(names.isEmpty()) << library.toStdString();
    return names;
}
#endif

// The entity a symbol defines: its name up to the parameter list, with
// template arguments and any return type taken off, so that
// "QList<VQ::X>::append(...)" is a QList symbol and "void ZR::f<int>()" a
// ZR one.
QString entityOf(const QString& symbol)
{
    QString name;
    int depth = 0;
    for (const QChar c : symbol) {
        if (depth == 0 && c == '(') {
            break;
        }
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            name += c;
        }
    }
    for (const char* prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                               "guard variable for ", "non-virtual thunk to ", "virtual thunk to "}) {
        if (name.startsWith(QLatin1String(prefix))) {
            name = name.mid(int(qstrlen(prefix)));
        }
    }
    const int space = name.lastIndexOf(' ');
    return space < 0 ? name : name.mid(space + 1);
}

QStringList matching(const QSet<QString>& symbols, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QString& symbol : symbols) {
        if (pattern.match(entityOf(symbol)).hasMatch() ||
            symbol.contains(QLatin1String("(anonymous namespace)"))) {
            found << symbol;
        }
    }
    found.sort();
    return found;
}

// The exported settings page identifiers, read from their header.
QStringList settingPageIds()
{
    QFile header(QStringLiteral(TRADEPANELS_SOURCE_DIR "/tradepanels/settings/SettingPageIds.h"));
    EXPECT_TRUE(header.open(QIODevice::ReadOnly));
    QStringList ids;
    const QRegularExpression declaration(QStringLiteral(R"(TRADEPANELS_EXPORT\s+const\s+int\s+(\w+)\s*;)"));
    for (auto it = declaration.globalMatch(QString::fromUtf8(header.readAll())); it.hasNext();) {
        ids << "ZR::" + it.next().captured(1);
    }
    return ids;
}

TEST(ExportedSymbols, TradepanelsExportsItsWholeInterface)
{
    const QSet<QString> symbols = exportedSymbols(QStringLiteral(TRADEPANELS_LIBRARY_PATH));
    QStringList required = {
        "ZR::CDockWidgetInfo::CDockWidgetInfo()",
        "ZR::CDockWidgetInfo::CDockWidgetInfo(bool, QString, QFlags<nnservice::EKoTraderType>)",
        "ZR::CDockWidgetInfo::CDockWidgetInfo(ZR::CDockWidgetInfo const&)",
        "ZR::CDockWidgetInfo::operator=(ZR::CDockWidgetInfo const&)",
        "ZR::CDockWidgetInfo::~CDockWidgetInfo()",
        "vtable for ZR::CDockWidgetInfo",
        "typeinfo for ZR::CDockWidgetInfo",
        "ZR::getTitle(QString const&, nnservice::EKoTraderType)",
        "ZR::getOptPanelName(nnservice::EKoTraderType)",
        // The panel base: statics, catalogue queries, lifecycle and hooks.
        "ZR::ITradeDockableWidget::s_aliveWidgets",
        "ZR::ITradeDockableWidget::s_dockWidgetInfo",
        "ZR::ITradeDockableWidget::getDockWidgetInfo(QString const&)",
        "ZR::ITradeDockableWidget::getDockWidgetInfo(QString const&, ZR::CDockWidgetInfo&)",
        "ZR::ITradeDockableWidget::isCopiable(QString const&)",
        "ZR::ITradeDockableWidget::allowInTradeType(QString const&, nnservice::EKoTraderType)",
        "ZR::ITradeDockableWidget::hasAuthTradeType(QString const&, nnservice::EKoTraderType)",
        "ZR::ITradeDockableWidget::ITradeDockableWidget(QString, int, ZR::CDockWidgetInfo const&, QWidget*)",
        "ZR::ITradeDockableWidget::~ITradeDockableWidget()",
        "vtable for ZR::ITradeDockableWidget",
        "typeinfo for ZR::ITradeDockableWidget",
        "ZR::ITradeDockableWidget::staticMetaObject",
        "ZR::ITradeDockableWidget::onActive()",
        "ZR::ITradeDockableWidget::acquire()",
        "ZR::ITradeDockableWidget::release()",
        "ZR::ITradeDockableWidget::getCopy(int)",
        "ZR::ITradeDockableWidget::widgetID() const",
        "ZR::ITradeDockableWidget::getTradeType() const",
        "ZR::ITradeDockableWidget::requestAccount(nnservice::CAccountInfo const&)",
        "ZR::ITradeDockableWidget::loadAccountGroupSettings()",
        "ZR::ITradeDockableWidget::refreshAccounts()",
        "ZR::ITradeDockableWidget::clear()",
        "ZR::ITradeDockableWidget::onTimer(QFlags<ZR::ETimerUpdateFlag>)",
        "ZR::ITradeDockableWidget::prepareActive()",
        "ZR::ITradeDockableWidget::setTradeType(nnservice::EKoTraderType)",
        "ZR::ITradeDockableWidget::adjustTableWidth()",
        "ZR::ITradeDockableWidget::moneyUnitChange()",
        "ZR::ITradeDockableWidget::emptyStringChange()",
        "ZR::ITradeDockableWidget::showRunningStatus(nnservice::EKoTraderType)",
        "ZR::ITradeDockableWidget::tradeVolumeSettingModify(int, int)",
        "ZR::ITradeDockableWidget::ignoreCurAccouunts()",
        // One symbol, split for the line length.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "ZR::ITradeDockableWidget::ignoreAccount(std::__cxx11::basic_string<char, std::char_traits<char>, "
        "std::allocator<char> > const&)",
        "ZR::ITradeDockableWidget::getDefaultSize()",
        "ZR::ITradeDockableWidget::setUIType(int)",
        "ZR::ITradeDockableWidget::tradeType() const",
        "ZR::ITradeDockableWidget::resetWindowTitle(QString const&)",
        "ZR::ITradeDockableWidget::isAcquired() const",
        "ZR::ITradeDockableWidget::pendRelease()",
        "ZR::ITradeDockableWidget::testDoPendRelease()",
        "ZR::ITradeDockableWidget::deliverRelease()",
        "ZR::ITradeDockableWidget::setTemporary(bool)",
        "ZR::ITradeDockableWidget::isTemporary() const",
        "ZR::ITradeDockableWidget::iAmAlive() const",
        "ZR::ITradeDockableWidget::setCopyDelegate(ZR::ICopyDelegate*)",
        "ZR::ITradeDockableWidget::needRequestAccount(std::__cxx11::basic_string<char, "
        "std::char_traits<char>, "
        "std::allocator<char> >) const",
        "ZR::ITradeDockableWidget::allowedInTradeType(nnservice::EKoTraderType) const",
        "ZR::ITradeDockableWidget::hasAuthTradeType() const",
        "ZR::ITradeDockableWidget::sig_showSettingPage(int)",
        "ZR::ITradeDockableWidget::sig_showSettingPageWithParam(int, QString)",
        "ZR::ITradeDockableWidget::sig_showSettingPageWithSubPage(int, int, QString)",
        // The widgets and the filter.
        "ZR::CAccountGroupSelector::CAccountGroupSelector(nnservice::EKoTraderType, QWidget*)",
        "ZR::CAccountGroupSelector::~CAccountGroupSelector()",
        "vtable for ZR::CAccountGroupSelector",
        "ZR::CAccountGroupSelector::staticMetaObject",
        "ZR::CProductInputSelectWidget::CProductInputSelectWidget(int, QWidget*)",
        "ZR::CProductInputSelectWidget::~CProductInputSelectWidget()",
        "vtable for ZR::CProductInputSelectWidget",
        "ZR::CProductInputSelectWidget::staticMetaObject",
        "ZR::CViewMessagesWidget::CViewMessagesWidget(int, QWidget*)",
        "ZR::CViewMessagesWidget::~CViewMessagesWidget()",
        "ZR::CViewMessagesWidget::setMessageNum(int)",
        "vtable for ZR::CViewMessagesWidget",
        "ZR::CViewMessagesWidget::staticMetaObject",
        "ZR::CDataViewFilter::CDataViewFilter()",
        "ZR::CDataViewFilter::~CDataViewFilter()",
        "vtable for ZR::CDataViewFilter",
        "ZR::CDataViewFilter::getDataViewFilters(nnservice::EKoTraderType)",
    };
    const QStringList ids = settingPageIds();
    EXPECT_GT(ids.size(), 100);
    required += ids;

    QStringList missing;
    for (const QString& name : std::as_const(required)) {
        if (!symbols.contains(name)) {
            missing << name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "not exported:\n  " << missing.join("\n  ").toStdString();
}

TEST(ExportedSymbols, TradepanelsExportsNothingPrivateAndNothingOfTheHost)
{
    const QStringList leaked =
        matching(exportedSymbols(QStringLiteral(TRADEPANELS_LIBRARY_PATH)),
                 QRegularExpression(QStringLiteral(R"(^(ZR::detail::|tradehost::|VQ::|tpcli::))")));
    EXPECT_TRUE(leaked.isEmpty()) << "exported by libtradepanels:\n  " << leaked.join("\n  ").toStdString();
}

TEST(ExportedSymbols, TradehostExportsNoPanelBase)
{
    const QSet<QString> symbols = exportedSymbols(QStringLiteral(TRADEHOST_LIBRARY_PATH));
    EXPECT_TRUE(symbols.contains("tradehost::ProfileLoader::install(tradehost::Profile const&)"));
    const QStringList leaked =
        matching(symbols, QRegularExpression(QStringLiteral(R"(^ZR::ITradeDockableWidget)")));
    EXPECT_TRUE(leaked.isEmpty()) << "exported by libtradehost:\n  " << leaked.join("\n  ").toStdString();
}

} // namespace
