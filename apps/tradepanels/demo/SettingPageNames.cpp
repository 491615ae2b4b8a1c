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
        {ZR::ID_SETTING_NAVI_ACCOUNTGROUP, "账号组设置 Account groups"},
        {ZR::ID_SETTING_NAVI_EXPORT_ORDER, "导出委托 Export orders"},
        {ZR::ID_SETTING_NAVI_EXPORT_POSITION, "导出持仓 Export positions"},
        {ZR::ID_SETTING_NAVI_EXPORT_DEAL, "导出成交 Export deals"},
        {ZR::ID_SETTING_NAVI_TRADE, "交易设置 Trading"},
    };
    for (const auto& page : pages) {
        if (page.id == pageId) {
            return QString::fromUtf8(page.name);
        }
    }
    return QString();
}

} // namespace tpdemo
