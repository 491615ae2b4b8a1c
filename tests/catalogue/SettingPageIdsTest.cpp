/*
 * Pins the numeric values of the setting page identifiers in ZR. The table pairs each listed
 * identifier with a literal number, and one loop compares them, so renumbering a listed page fails
 * under its own name. The literals are not worked out from one another, because the groups do not
 * share one numbering scheme.
 */
#include "tradepanels/settings/SettingPageIds.h"

#include <gtest/gtest.h>

namespace {

struct IdCase
{
    const char* name;
    int actual;
    int expected;
};

// A macro because the failure message needs the identifier's spelling, which #id provides,
// together with its value from ZR::id. The argument is therefore written without the namespace.
#define ID_CASE(id, value)                                                                                   \
    {                                                                                                        \
#id, ZR::id, value                                                                                   \
    }

TEST(SettingPageIds, Values)
{
    // Groups differ in how far the broker page lies from the group's first number: 1000 to 1005
    // for futures, but 1200 to 1305 for credit. Numbers are not unique either, as 1901 and 2301
    // each belong to two names. Those pairs cannot be separate labels in one switch, and a look-up
    // by number cannot tell them apart.
    const IdCase cases[] = {
        ID_CASE(ID_SETTING_NAVI_ACCOUNTGROUP, 999),
        ID_CASE(ID_SETTING_NAVI_FUTURE, 1000),
        ID_CASE(ID_SETTING_NAVI_FUTURE_BROKER, 1005),
        ID_CASE(ID_SETTING_NAVI_STOCK_ACCADD, 1101),
        // The credit group jumps from 1202 to 1303.
        ID_CASE(ID_SETTING_NAVI_CREDIT, 1200),
        ID_CASE(ID_SETTING_NAVI_CREDIT_ACCADD, 1201),
        ID_CASE(ID_SETTING_NAVI_CREDIT_ACCCFG, 1202),
        ID_CASE(ID_SETTING_NAVI_CREDIT_ACCGROUPMGR, 1303),
        ID_CASE(ID_SETTING_NAVI_CREDIT_ACCGROUPCFG, 1304),
        ID_CASE(ID_SETTING_NAVI_CREDIT_BROKER, 1305),
        ID_CASE(ID_SETTING_NAVI_OPTION_ACCGROUPCFG, 1404),
        ID_CASE(ID_SETTING_NAVI_HKSTOCK_BROKER, 1505),
        ID_CASE(ID_SETTING_NAVI_SKSTOCK, 1506),
        ID_CASE(ID_SETTING_NAVI_SKSTOCK_BROKER, 1511),
        ID_CASE(ID_SETTING_NAVI_NEEQ_ACCCFG, 1602),
        ID_CASE(ID_SETTING_NAVI_NON_ACCGROUPMGR, 1703),
        ID_CASE(ID_SETTING_NAVI_GOLD_BROKER, 1805),
        // The futures-option group starts at 1901, twice.
        ID_CASE(ID_SETTING_NAVI_FT_OPTION, 1901),
        ID_CASE(ID_SETTING_NAVI_FT_OPTION_ACCADD, 1901),
        ID_CASE(ID_SETTING_NAVI_FT_OPTION_ACCCFG, 1902),
        ID_CASE(ID_SETTING_NAVI_FT_OPTION_BROKER, 1905),
        ID_CASE(ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG, 2004),
        // The outer-futures pages run 2201..2205 under 2100.
        ID_CASE(ID_SETTING_NAVI_OUTFUTURE, 2100),
        ID_CASE(ID_SETTING_NAVI_OUTFUTURE_ACCADD, 2201),
        ID_CASE(ID_SETTING_NAVI_OUTFUTURE_ACCCFG, 2202),
        ID_CASE(ID_SETTING_NAVI_OUTFUTURE_ACCGROUPMGR, 2203),
        ID_CASE(ID_SETTING_NAVI_OUTFUTURE_ACCGROUPCFG, 2204),
        ID_CASE(ID_SETTING_NAVI_OUTFUTURE_BROKER, 2205),
        ID_CASE(ID_SETTING_NAVI_PB_FULL, 2301),
        ID_CASE(ID_SETTING_NAVI_PB_FULL_ACCADD, 2301),
        ID_CASE(ID_SETTING_NAVI_PB_FULL_ACCCFG, 2302),
        ID_CASE(ID_SETTING_NAVI_PB_FULL_BROKER, 2305),
        ID_CASE(ID_SETTING_NAVI_MESSAGE, 10000),
        ID_CASE(ID_SETTING_NAVI_TRADE_TYPES, 10004),
        ID_CASE(ID_SETTING_NAVI_EXPORT_ACCOUNT, 10019),
        ID_CASE(ID_SERVER_BROKER_SETPAGE, 10023),
        ID_CASE(ID_SSERVER_NAVI_CASCADE_SERVER, 10024),
        ID_CASE(ID_SETTING_WIDGET_STICK, 10025),
        ID_CASE(ID_SETTING_NAVI_PYTHONLIB_DOWNLOAD_SETTING, 10027),
        ID_CASE(ID_SETTING_NAVI_PRODUCT_SORT, 10031),
    };
    for (const IdCase& c : cases) {
        // The name goes into the message because a number alone would be ambiguous for the shared
        // values. EXPECT_EQ lets the remaining rows run after a mismatch.
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

} // namespace
