#pragma once

#include <QString>

// The caption rules of the panel kinds, by identifier; getTitle() in
// PanelTitle.cpp applies them.
//
// The rules (PanelTitleRules.cpp) and the catalogue rows (kDockWidgetRows in
// DockWidgetCatalogue_p.h) are two lists of the same panel kinds. Adding a
// kind takes its caption rule there and its catalogue row (whether it may be
// copied, its trade types); what else changes with them is said beside the
// catalogue rows. A kind in one list and not the other fails catalogue_tests
// (Catalogue.KindsHaveCaptionRules) unless that test lists it as intended,
// with the reason.

namespace ZR::detail {

struct TitleRule
{
    // How a caption is chosen once the identifier is known. Identifiers are
    // unique among the rules, so dispatching on them gives the same result,
    // and the same host questions, as trying the rules one after the other.
    enum Kind : unsigned char
    {
        Fixed,    // always the caption
        OnlyWhen, // the caption when the trade type is one of `when`, else the fall-back
        Act,
        Opt,
        Pst,
        Qte,
        Itm,
        Nbkt,
        Cmd,
        Fdf,
    };

    QString id;
    Kind kind;
    // A static literal, so returning a copy touches no reference count;
    // empty for the rules that choose in code.
    QString caption;
    int whenCount;
    int when[3];
};

// The rule of `id`, or null.
const TitleRule* findTitleRule(const QString& id);

} // namespace ZR::detail
