/*
 * Holds the delegate interface's only out-of-line code.
 */
#include "tradepanels/panel/ICopyDelegate.h"

namespace ZR {

// Being non-inline, it anchors the vtable here under the Itanium ABI.
ICopyDelegate::~ICopyDelegate() = default;

} // namespace ZR
