#pragma once

#include "tradepanels/catalogue/CDockWidgetInfo.h"

#include <QHash>
#include <QString>

#include <map>

// The raw rows of the panel catalogue, in list order. Plain constant data so
// that it is ready before any dynamic initialisation runs; the map is built
// from it by buildDockWidgetCatalogue(). Three identifiers ("bsk", "itm",
// "quograph") occur twice: the later rows are kept for the record but never
// take effect, because the catalogue keeps the first row of an identifier.
//
// The panel base holds the built map (ITradeDockableWidget::s_dockWidgetInfo)
// and answers the catalogue queries from it.
//
// These rows and the caption rules (PanelTitleRules.cpp) are two lists of
// the same panel kinds. Adding a kind takes a row here (whether it may be
// copied, its trade types) and its caption rule there; the row count below,
// the entry counts the tests and docs/catalogue.md give, and the snapshots
// in tests/catalogue/data/ (their README says how) change with them. A kind
// in one list and not the other fails catalogue_tests
// (Catalogue.KindsHaveCaptionRules) unless that test lists it as intended,
// with the reason.

namespace ZR::detail {

using DockWidgetCatalogue = std::map<QString, CDockWidgetInfo>;

// One entry per identifier, the first row of each.
DockWidgetCatalogue buildDockWidgetCatalogue();

// The entries of the map by hash of their identifier, for the look-ups: a
// std::map::find compares the key with about seven others on its path, a
// QHash hashes it once and mostly compares one. The index points into the
// map's nodes, which never move, and stays right because the map is never
// changed once built.
using DockWidgetIndex = QHash<QString, const CDockWidgetInfo*>;

DockWidgetIndex indexDockWidgetCatalogue(const DockWidgetCatalogue& catalogue);

// The entry of `id`, or null.
inline const CDockWidgetInfo* findDockWidgetInfo(const DockWidgetIndex& index, const QString& id)
{
    return index.value(id);
}

struct DockWidgetRow
{
    const char* id;
    bool copiable;
    unsigned int tradeTypes;
};

// clang-format off
constexpr DockWidgetRow kDockWidgetRows[] = {
    {"dal", false, 0x3ff27dff}, // 1
    {"act", true, 0x7ff4ffff}, // 2
    {"crdact", false, 0x4}, // 3
    {"bif", false, 0x100009}, // 4
    {"itm", false, 0x7fd4dfff}, // 5
    {"msg", false, 0x7ff7ffff}, // 6
    {"odr", false, 0x3ff27dff}, // 7
    {"pst", false, 0x3fd07dff}, // 8
    {"pfresstock", true, 0x20000}, // 9
    {"pfcurpst", false, 0x20000}, // 10
    {"pfpst", false, 0x20000}, // 11
    {"pfpublicstock", false, 0x20000}, // 12
    {"bsk", false, 0x1000004}, // 13
    {"etfhdg", false, 0x1000}, // 14
    {"hdg", false, 0x842}, // 15
    {"cpt", false, 0x100200c}, // 16
    {"trc", false, 0x8}, // 17
    {"dbt", false, 0x8000}, // 18
    {"ibdd", false, 0x8000}, // 19
    {"elecp", false, 0x40}, // 20
    {"ast", false, 0x10000}, // 21
    {"pld", false, 0x5}, // 22
    {"stkkeymonitor", false, 0x100d}, // 23
    {"fdf", false, 0x1159a9}, // 24
    {"ff", false, 0x9}, // 25
    {"opc", false, 0x20}, // 26
    {"bpa", false, 0x1000004}, // 27
    {"cad", false, 0x8}, // 28
    {"chq", false, 0x8}, // 29
    {"prt", false, 0x48c0}, // 30
    {"stlm", false, 0x4080}, // 31
    {"blacklist", false, 0x4}, // 32
    {"etfcmpstk", false, 0x1000}, // 33
    {"opt", true, 0x7ff6ffff}, // 34
    {"storage", false, 0x10}, // 35
    {"fee", false, 0x1}, // 36
    {"bdl", false, 0x8000}, // 37
    {"bpn", false, 0x8000}, // 38
    {"pricet", false, 0x422}, // 39
    {"ops", false, 0x20}, // 40
    {"opsp", false, 0x20}, // 41
    {"opst", true, 0x422}, // 42
    {"odmc", false, 0x8}, // 43
    {"quograph", true, 0x3ff3ffff}, // 44
    {"pomo", false, 0x20000}, // 45
    {"ms", false, 0x9}, // 46
    {"mts", false, 0x9}, // 47
    {"st", false, 0x9}, // 48
    {"ntvt", false, 0x1}, // 49
    {"qte", false, 0x3ff17dff}, // 50
    {"rnsl", false, 0x100000}, // 51
    {"eam", false, 0x8}, // 52
    {"nsp", true, 0x1000009}, // 53
    {"lmtoc", false, 0x400000}, // 54
    {"invest", false, 0x10040eb}, // 55
    {"cmd", true, 0x7ff7ffff}, // 56
    {"ntsk", false, 0x3ff07dff}, // 57
    {"nbkt", false, 0x3ff07dff}, // 58
    {"sgngrp", false, 0x3fe05dbf}, // 59
    {"prodast", false, 0x10000}, // 60
    {"otcdct", false, 0x200}, // 61
    {"otcbpn", false, 0x200}, // 62
    {"otcapr", false, 0x200}, // 63
    {"ibodr", false, 0x8000}, // 64
    {"oid", false, 0x10000000}, // 65
    {"oii", false, 0x10000000}, // 66
    {"oipr", false, 0x10000000}, // 67
    {"oip", false, 0x10000000}, // 68
    {"oir", false, 0x10000000}, // 69
    {"oirp", false, 0x10000000}, // 70
    {"btdallo", false, 0x8000000}, // 71
    {"btdexec", false, 0x8000000}, // 72
    {"btdqy", false, 0x8000000}, // 73
    {"btdrd", false, 0x8000000}, // 74
    {"rtd", false, 0x4000000}, // 75
    {"rto", false, 0x4000000}, // 76
    {"rtp", false, 0x4000000}, // 77
    {"tdal", false, 0x2000000}, // 78
    {"tpst", false, 0x2000000}, // 79
    {"ndl", false, 0x200}, // 80
    {"slbt", false, 0x8}, // 81
    {"slbm", false, 0x8}, // 82
    {"btr", true, 0x1000000}, // 83
    {"positionreduction", false, 0x1}, // 84
    {"otcoi", false, 0x200}, // 85
    {"npn", false, 0x2000200}, // 86
    {"ficcpurchase", false, 0x100000}, // 87
    {"ficcincash", false, 0x100000}, // 88
    {"ficcshagree", false, 0x100000}, // 89
    {"ficcszagree", false, 0x100000}, // 90
    {"ficcpledgerepo", false, 0x100000}, // 91
    {"ficcshcash", false, 0x1100000}, // 92
    {"ficcszcash", false, 0x1100000}, // 93
    {"ficcbjcash", false, 0x1100000}, // 94
    {"ficcdealer", false, 0x100000}, // 95
    {"ficcshconfirm", false, 0x100000}, // 96
    {"ficcszconfirm", false, 0x100000}, // 97
    {"ficcpledge", false, 0x100000}, // 98
    {"ficcconvertresale", false, 0x100000}, // 99
    {"sls", false, 0x8}, // 100
    {"slc", false, 0x8}, // 101
    {"pfmg", false, 0x80000}, // 102
    {"bsk", false, 0x4}, // 103, repeats row 13
    {"itm", false, 0x7ff4ffff}, // 104, repeats row 5
    {"quograph", false, 0x3ff3ffff}, // 105, repeats row 44
    {"pfdv", false, 0x80000}, // 106
    {"pfpl", false, 0x80000}, // 107
    {"dgop", true, 0x40}, // 108
    {"gridorder", true, 0x10040ab}, // 109
    {"gdct", true, 0x10000eb}, // 110
    {"crdam", false, 0x8}, // 111
    {"sbj", false, 0x8}, // 112
    {"mmhg", false, 0x1000000}, // 113
    {"crdaq", false, 0x8}, // 114
    {"fopt", false, 0x7ff6ffff}, // 115
    {"pfm", false, 0x80000}, // 116
    {"pfpa", false, 0x80000}, // 117
    {"tbm", true, 0x1000422}, // 118
    {"t0strategy", false, 0x4}, // 119
};
// clang-format on

constexpr int kDockWidgetRowCount = int(sizeof(kDockWidgetRows) / sizeof(kDockWidgetRows[0]));
static_assert(kDockWidgetRowCount == 119, "the catalogue lists 119 rows");

} // namespace ZR::detail
