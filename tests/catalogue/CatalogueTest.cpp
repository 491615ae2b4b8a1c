#include "CatalogueTestSupport.h"

#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace {

using ZR::CDockWidgetInfo;
using ZR::ITradeDockableWidget;
using Types = QFlags<nnservice::EKoTraderType>;

// Bits 0 to 30 without 16, 17 and 19: the 4 in 0x7ff4ffff leaves just bit 18 of its group of four.
// A default-built record carries this mask, and so does the record returned by value for an
// unknown identifier.
constexpr int kDefaultSet = 0x7ff4ffff;

// The bit must stay within 0 to 30, as the loops here keep it, because 1 << 31 would reach the
// sign bit of int. Bit 5 gives 0x20.
nnservice::EKoTraderType bitType(int bit)
{
    return nnservice::EKoTraderType(1 << bit);
}

TEST(DockWidgetInfo, DefaultAndCopies)
{
    const CDockWidgetInfo none;
    EXPECT_FALSE(none.m_copiable);
    EXPECT_TRUE(none.m_name.isEmpty());
    EXPECT_EQ(int(none.m_tradeTypes), kDefaultSet);

    // All three values differ from the defaults, so a copy that skipped a field would show, for
    // example as 0x7ff4ffff in place of 0x22.
    const CDockWidgetInfo info(true, QStringLiteral("opt"), Types(0x22));
    CDockWidgetInfo copy(info);
    EXPECT_TRUE(copy.m_copiable);
    EXPECT_EQ(copy.m_name, QStringLiteral("opt"));
    EXPECT_EQ(int(copy.m_tradeTypes), 0x22);

    CDockWidgetInfo assigned;
    assigned = info;
    EXPECT_TRUE(assigned.m_copiable);
    EXPECT_EQ(assigned.m_name, QStringLiteral("opt"));
    EXPECT_EQ(int(assigned.m_tradeTypes), 0x22);
}

TEST(Catalogue, HoldsOneEntryPerIdentifierNamedAfterItsKey)
{
    const auto& catalogue = ITradeDockableWidget::s_dockWidgetInfo;
    // Adding or dropping a panel kind means changing this number with it.
    EXPECT_EQ(catalogue.size(), 116u);
    for (const auto& [key, info] : catalogue) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(info.m_name, key);
        EXPECT_NE(int(info.m_tradeTypes), 0);
        // The complement of 0x7fffffff is bit 31 alone, so this keeps each mask non-negative and
        // within the bits that the loops below try.
        EXPECT_EQ(unsigned(int(info.m_tradeTypes)) & ~0x7fffffffu, 0u);
    }
}

TEST(Catalogue, EveryEntryIsFoundByItsIdentifier)
{
    // The queries go through an index of the map: each must find every entry
    // the map holds, from a string of its own (not the key's shared text),
    // and nothing for a near miss that is not a key itself.
    const auto& catalogue = ITradeDockableWidget::dockWidgetInfos();
    for (const auto& [key, entry] : catalogue) {
        SCOPED_TRACE(key.toStdString());
        const QString id(key.constData(), key.size());

        CDockWidgetInfo info;
        ASSERT_TRUE(ITradeDockableWidget::getDockWidgetInfo(id, info));
        EXPECT_EQ(info.m_name, key);
        EXPECT_EQ(info.m_copiable, entry.m_copiable);
        EXPECT_EQ(info.m_tradeTypes, entry.m_tradeTypes);
        EXPECT_EQ(ITradeDockableWidget::getDockWidgetInfo(id).m_name, key);
        EXPECT_EQ(ITradeDockableWidget::isCopiable(id), entry.m_copiable);
        // For a single bit, testFlag and the mask test in allowInTradeType agree. They part for
        // combined values, where testFlag wants all the bits present, so the loop tries one bit at
        // a time.
        for (int bit = 0; bit < 31; ++bit) {
            EXPECT_EQ(ITradeDockableWidget::allowInTradeType(id, bitType(bit)),
                      entry.m_tradeTypes.testFlag(bitType(bit)))
                << "bit " << bit;
        }

        // For "pst" the misses are "ps", "pstx" and "PST". A miss that happens to be a key in its
        // own right is skipped by the count check. chopped(1) needs a key that is not empty.
        for (const QString& miss : {id.chopped(1), id + QLatin1Char('x'), id.toUpper()}) {
            if (catalogue.count(miss) == 0) {
                EXPECT_FALSE(ITradeDockableWidget::getDockWidgetInfo(miss, info)) << miss.toStdString();
            }
        }
    }
}

// Identifiers read from a table in the library's source, by a pattern that
// captures the identifier of each row.
QSet<QString> identifiersInSource(const char* file, const char* rowPattern)
{
    // TRADEPANELS_SOURCE_DIR must be defined as a string literal, since it is joined to "/" by
    // literal concatenation. The file is read at run time, so the sources have to be present where
    // the test runs.
    QFile source(QStringLiteral(TRADEPANELS_SOURCE_DIR "/") + QLatin1String(file));
    if (!source.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE does not end the test. The empty set returned next makes the caller stop at
        // its floor of 100 shared kinds.
        ADD_FAILURE() << "cannot read " << file;
        return {};
    }
    QSet<QString> ids;
    const QRegularExpression row{QLatin1String(rowPattern)};
    for (auto it = row.globalMatch(QString::fromUtf8(source.readAll())); it.hasNext();) {
        ids.insert(it.next().captured(1));
    }
    return ids;
}

TEST(Catalogue, KindsHaveCaptionRules)
{
    // The catalogue and the caption rules list the same panel kinds, apart
    // from these, each for its reason.
    const std::map<QString, const char*> intended = {
        {QStringLiteral("otcapr"), "in the catalogue without a caption: its caption is \"\""},
        {QStringLiteral("ficcrtgs"),
         "a caption without a catalogue entry: the caption rules name it, the catalogue does not"},
    };

    // With 116 entries and "otcapr" the one without a rule, the two lists share 115 kinds, well
    // above the floor of 100. If the table's layout changed and the pattern matched nothing, the
    // floor would stop the test at once instead of reporting 115 kinds as lacking a rule.
    QSet<QString> catalogue;
    for (const auto& entry : ITradeDockableWidget::dockWidgetInfos()) {
        catalogue.insert(entry.first);
    }
    // Every row of the caption rules, "{QStringLiteral("id"), TitleRule::...".
    const QSet<QString> captioned = identifiersInSource(
        "tradepanels/catalogue/PanelTitleRules.cpp", R"re(\{QStringLiteral\("([^"]*)"\),\s*TitleRule::)re");
    // The pattern read the table if the two lists share most of their kinds.
    ASSERT_GE((catalogue & captioned).size(), 100);

    const QSet<QString> onlyInCatalogue = catalogue - captioned;
    for (const QString& id : onlyInCatalogue) {
        if (intended.count(id) == 0) {
            ADD_FAILURE() << id.toStdString() << " is in the catalogue but has no caption rule";
        }
    }
    const QSet<QString> onlyCaptioned = captioned - catalogue;
    for (const QString& id : onlyCaptioned) {
        if (intended.count(id) == 0) {
            ADD_FAILURE() << id.toStdString() << " has a caption rule but is not in the catalogue";
        }
    }
    // An intended difference that is gone is no longer a difference to keep.
    for (const auto& [id, reason] : intended) {
        // The two answers must differ, so exactly one list may hold the identifier.
        EXPECT_NE(catalogue.contains(id), captioned.contains(id))
            << id.toStdString() << " (" << reason << ") is now in both or neither";
    }
}

// Expected answers for one kind, written out by hand so that they do not depend on the map.
// tradeTypes is a bit mask: 0x842 for "hdg" admits bits 1, 6 and 11.
struct Row
{
    const char* id;
    bool copiable;
    int tradeTypes;
};

// Varied rows, the repeated identifiers first: each keeps its first row.
const Row kRows[] = {
    {"bsk", false, 0x1000004},     {"itm", false, 0x7fd4dfff},     {"quograph", true, 0x3ff3ffff},
    {"dal", false, 0x3ff27dff},    {"act", true, 0x7ff4ffff},      {"pst", false, 0x3fd07dff},
    {"fdf", false, 0x1159a9},      {"hdg", false, 0x842},          {"sgngrp", false, 0x3fe05dbf},
    {"pfresstock", true, 0x20000}, {"nsp", true, 0x1000009},       {"otcapr", false, 0x200},
    {"npn", false, 0x2000200},     {"gridorder", true, 0x10040ab}, {"gdct", true, 0x10000eb},
    {"fopt", false, 0x7ff6ffff},   {"tbm", true, 0x1000422},       {"t0strategy", false, 0x4},
};

TEST(Catalogue, RowsMatchTheirFlags)
{
    for (const Row& row : kRows) {
        const QString id = QString::fromLatin1(row.id);
        SCOPED_TRACE(row.id);

        CDockWidgetInfo byRef;
        ASSERT_TRUE(ITradeDockableWidget::getDockWidgetInfo(id, byRef));
        EXPECT_EQ(byRef.m_copiable, row.copiable);
        EXPECT_EQ(byRef.m_name, id);
        EXPECT_EQ(int(byRef.m_tradeTypes), row.tradeTypes);

        const CDockWidgetInfo byValue = ITradeDockableWidget::getDockWidgetInfo(id);
        EXPECT_EQ(byValue.m_copiable, row.copiable);
        EXPECT_EQ(byValue.m_name, id);
        EXPECT_EQ(int(byValue.m_tradeTypes), row.tradeTypes);

        EXPECT_EQ(ITradeDockableWidget::isCopiable(id), row.copiable);
        // The shift brings the tried bit down to bit 0. For "t0strategy", with 0x4, it yields 1 at
        // bit 2 and 0 at the others.
        for (int bit = 0; bit < 31; ++bit) {
            EXPECT_EQ(ITradeDockableWidget::allowInTradeType(id, bitType(bit)),
                      ((row.tradeTypes >> bit) & 1) != 0)
                << "bit " << bit;
        }
        // A listed kind refuses TRADER_TYPE_NONE, while an unknown one accepts it in the test
        // below.
        EXPECT_FALSE(ITradeDockableWidget::allowInTradeType(id, nnservice::TRADER_TYPE_NONE));
    }
}

class UnknownIdentifier : public cataloguetest::StandInTest
{};

TEST_F(UnknownIdentifier, AnswersLikeAnUnrestrictedDefault)
{
    // Grant every right: an unknown kind must still not be authorized.
    cataloguetest::useProfile(R"({"tradeTypeRights": [1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096,
        8192, 16384, 32768, 65536, 131072, 262144, 524288, 1048576, 2097152, 4194304, 8388608, 16777216,
        33554432, 67108864, 134217728, 268435456, 536870912, 1073741824]})");

    // Letter case matters, and so do spaces and bars.
    for (const char* raw : {"nope", "", "ACT", "Act", "act ", " act", "act|1", "BSK"}) {
        const QString id = QString::fromLatin1(raw);
        SCOPED_TRACE(raw);

        const CDockWidgetInfo byValue = ITradeDockableWidget::getDockWidgetInfo(id);
        EXPECT_FALSE(byValue.m_copiable);
        EXPECT_TRUE(byValue.m_name.isEmpty());
        EXPECT_EQ(int(byValue.m_tradeTypes), kDefaultSet);

        // None of these values is a default, so a failed look-up that reset its output would be
        // caught.
        CDockWidgetInfo untouched(true, QStringLiteral("keep"), Types(0x5));
        EXPECT_FALSE(ITradeDockableWidget::getDockWidgetInfo(id, untouched));
        EXPECT_TRUE(untouched.m_copiable);
        EXPECT_EQ(untouched.m_name, QStringLiteral("keep"));
        EXPECT_EQ(int(untouched.m_tradeTypes), 0x5);

        EXPECT_FALSE(ITradeDockableWidget::isCopiable(id));
        EXPECT_TRUE(ITradeDockableWidget::allowInTradeType(id, nnservice::TRADER_TYPE_NONE));
        EXPECT_TRUE(ITradeDockableWidget::allowInTradeType(id, nnservice::TRADER_TYPE_SET_C5DFF));
        // The permissive answer does not come from the default record's mask: bits 16, 17 and 19
        // pass here although kDefaultSet lacks them.
        for (int bit = 0; bit < 31; ++bit) {
            EXPECT_TRUE(ITradeDockableWidget::allowInTradeType(id, bitType(bit))) << "bit " << bit;
        }

        // Clearing the record limits it to the two calls that follow. Its staying empty shows that
        // an unknown kind is refused without asking the host about rights.
        tradehost::HostCallRecord::instance().clear();
        EXPECT_FALSE(ITradeDockableWidget::hasAuthTradeType(id, nnservice::TRADER_TYPE_STOCK));
        EXPECT_FALSE(ITradeDockableWidget::hasAuthTradeType(id, nnservice::TRADER_TYPE_SET_C5DFF));
        EXPECT_TRUE(cataloguetest::hostQuestions().isEmpty());
    }
}

// With 0xc5dff, a mask of 0x4 would pass because bit 2 is shared, while 0x2000200 would not, as
// neither bit 9 nor bit 25 is in the set. Requiring the full set, as testFlag does, would refuse
// both.
TEST(Catalogue, CombinedTradeTypeIsTestedAsAMask)
{
    // allowInTradeType is a plain mask test, so 0xc5dff passes wherever one
    // of its bits is allowed.
    EXPECT_TRUE(
        ITradeDockableWidget::allowInTradeType(QStringLiteral("fee"), nnservice::TRADER_TYPE_SET_C5DFF));
    EXPECT_FALSE(
        ITradeDockableWidget::allowInTradeType(QStringLiteral("rnsl"), nnservice::TRADER_TYPE_SET_C5DFF));
}

} // namespace
