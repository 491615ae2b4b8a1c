#include "apps/tradepanels/demo/SettingPageNames.h"

#include "tradepanels/settings/SettingPageIds.h"

namespace tpdemo {

QString settingPageName(int pageId)
{
    // The identifiers are link-time constants, so they are compared, not
    // used as case labels.
    const struct
    {
        int id;
        const char* name;
    } pages[] = {
        {ZR::ID_SETTING_NAVI_ACCOUNTGROUP, "Account groups"},
        {ZR::ID_SETTING_NAVI_EXPORT_ORDER, "Export orders"},
        {ZR::ID_SETTING_NAVI_EXPORT_POSITION, "Export positions"},
        {ZR::ID_SETTING_NAVI_EXPORT_DEAL, "Export deals"},
        {ZR::ID_SETTING_NAVI_TRADE, "Trading"},
    };
    for (const auto& page : pages) {
        if (page.id == pageId) {
            return QString::fromLatin1(page.name);
        }
    }
    return QString();
}

} // namespace tpdemo
