#pragma once

#include <QString>

namespace tpdemo {

// The name of a settings page the sample panels open; "" for other ids.
QString settingPageName(int pageId);

} // namespace tpdemo
