/*
 * Implements the plain value record that describes one panel kind; copying is memberwise.
 */
#include "tradepanels/catalogue/CDockWidgetInfo.h"

#include <utility>

namespace ZR {

namespace {
// Every trade type but product, revolving and portfolio.
constexpr int kDefaultTradeTypes = 0x7ff4ffff;
} // namespace

// The default mask is 0x7fffffff without the bits 0x10000, 0x20000 and 0x80000. The name stays
// empty.
CDockWidgetInfo::CDockWidgetInfo()
    : m_copiable(false), m_tradeTypes(QFlags<nnservice::EKoTraderType>(kDefaultTradeTypes))
{}

// The name is taken by value and moved, so a temporary costs no extra copy.
CDockWidgetInfo::CDockWidgetInfo(bool copiable, QString name, QFlags<nnservice::EKoTraderType> tradeTypes)
    : m_copiable(copiable), m_name(std::move(name)), m_tradeTypes(tradeTypes)
{}

CDockWidgetInfo::CDockWidgetInfo(const CDockWidgetInfo& other) = default;

CDockWidgetInfo& CDockWidgetInfo::operator=(const CDockWidgetInfo& other) = default;

CDockWidgetInfo::~CDockWidgetInfo() = default;

} // namespace ZR
