#pragma once

namespace ZR {

/// \file
/// Numbers of the host UI events the library sends through
/// VQ::CEventDeliverer::deliverEvent().

/// Asks the host to release a panel: sent by ITradeDockableWidget::deliverRelease()
/// with the widget identifier, 0, the panel identifier and a null pointer. A host
/// subscribes to it and calls release() on the panel it names.
inline constexpr int UI_EVENT_RELEASE_PANEL = 154;

} // namespace ZR
