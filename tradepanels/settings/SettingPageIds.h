#pragma once

#include "tradepanels/tradepanels_export.h"

/// \file
/// Identifiers of the pages of the host's settings dialog, for
/// ITradeDockableWidget::sig_showSettingPage() and its kin. The host looks
/// pages up by these values, so they never change; some repeat or jump on
/// purpose (1901, 2301; 1202 -> 1303; 2100 -> 2201). Most are
/// ID_SETTING_*, two are not: ID_SERVER_BROKER_SETPAGE and
/// ID_SSERVER_NAVI_CASCADE_SERVER.

namespace ZR {

/// 999: the account group pages.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_ACCOUNTGROUP;

/// \name Futures
/// @{

/// 1000: the futures page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FUTURE;
/// 1001: add a futures account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FUTURE_ACCADD;
/// 1002: futures account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FUTURE_ACCCFG;
/// 1003: futures account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FUTURE_ACCGROUPMGR;
/// 1004: futures account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FUTURE_ACCGROUPCFG;
/// 1005: futures brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FUTURE_BROKER;

/// @}

/// \name Stock
/// @{

/// 1100: the stock page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_STOCK;
/// 1101: add a stock account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_STOCK_ACCADD;
/// 1102: stock account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_STOCK_ACCCFG;
/// 1103: stock account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_STOCK_ACCGROUPMGR;
/// 1104: stock account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_STOCK_ACCGROUPCFG;
/// 1105: stock brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_STOCK_BROKER;

/// @}

/// \name Margin trading (credit)
/// @{

/// 1200: the margin trading (credit) page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CREDIT;
/// 1201: add a margin trading (credit) account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CREDIT_ACCADD;
/// 1202: margin trading (credit) account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CREDIT_ACCCFG;
/// 1303: margin trading (credit) account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CREDIT_ACCGROUPMGR;
/// 1304: margin trading (credit) account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CREDIT_ACCGROUPCFG;
/// 1305: margin trading (credit) brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CREDIT_BROKER;

/// @}

/// \name Stock options
/// @{

/// 1400: the stock options page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OPTION;
/// 1401: add a stock options account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OPTION_ACCADD;
/// 1402: stock options account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OPTION_ACCCFG;
/// 1403: stock options account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OPTION_ACCGROUPMGR;
/// 1404: stock options account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OPTION_ACCGROUPCFG;
/// 1405: stock options brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OPTION_BROKER;

/// @}

/// \name Hong Kong stock connect
/// @{

/// 1500: the Hong Kong stock connect page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HKSTOCK;
/// 1501: add a Hong Kong stock connect account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HKSTOCK_ACCADD;
/// 1502: hong Kong stock connect account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HKSTOCK_ACCCFG;
/// 1503: hong Kong stock connect account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HKSTOCK_ACCGROUPMGR;
/// 1504: hong Kong stock connect account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG;
/// 1505: hong Kong stock connect brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HKSTOCK_BROKER;

/// @}

/// \name Shenzhen-Hong Kong stock connect
/// @{

/// 1506: the Shenzhen-Hong Kong stock connect page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SKSTOCK;
/// 1507: add a Shenzhen-Hong Kong stock connect account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SKSTOCK_ACCADD;
/// 1508: shenzhen-Hong Kong stock connect account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SKSTOCK_ACCCFG;
/// 1509: shenzhen-Hong Kong stock connect account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SKSTOCK_ACCGROUPMGR;
/// 1510: shenzhen-Hong Kong stock connect account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SKSTOCK_ACCGROUPCFG;
/// 1511: shenzhen-Hong Kong stock connect brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SKSTOCK_BROKER;

/// @}

/// \name NEEQ
/// @{

/// 1600: the NEEQ page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NEEQ;
/// 1601: add a NEEQ account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NEEQ_ACCADD;
/// 1602: nEEQ account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NEEQ_ACCCFG;
/// 1603: nEEQ account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NEEQ_ACCGROUPMGR;
/// 1604: nEEQ account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NEEQ_ACCGROUPCFG;
/// 1605: nEEQ brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NEEQ_BROKER;

/// @}

/// \name "NON" accounts
/// @{

/// 1700: the "NON" accounts page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NON;
/// 1701: add a "NON" accounts account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NON_ACCADD;
/// 1702: "NON" accounts account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NON_ACCCFG;
/// 1703: "NON" accounts account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NON_ACCGROUPMGR;
/// 1704: "NON" accounts account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NON_ACCGROUPCFG;
/// 1705: "NON" accounts brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_NON_BROKER;

/// @}

/// \name Gold
/// @{

/// 1800: the gold page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_GOLD;
/// 1801: add a gold account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_GOLD_ACCADD;
/// 1802: gold account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_GOLD_ACCCFG;
/// 1803: gold account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_GOLD_ACCGROUPMGR;
/// 1804: gold account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_GOLD_ACCGROUPCFG;
/// 1805: gold brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_GOLD_BROKER;

/// @}

/// \name Futures options
/// @{

/// 1901: the futures options page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FT_OPTION;
/// 1901: add a futures options account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FT_OPTION_ACCADD;
/// 1902: futures options account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FT_OPTION_ACCCFG;
/// 1903: futures options account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FT_OPTION_ACCGROUPMGR;
/// 1904: futures options account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG;
/// 1905: futures options brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FT_OPTION_BROKER;

/// @}

/// \name Foreign stock
/// @{

/// 2000: the foreign stock page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTSTOCK;
/// 2001: add a foreign stock account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTSTOCK_ACCADD;
/// 2002: foreign stock account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTSTOCK_ACCCFG;
/// 2003: foreign stock account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTSTOCK_ACCGROUPMGR;
/// 2004: foreign stock account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG;
/// 2005: foreign stock brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTSTOCK_BROKER;

/// @}

/// \name Foreign futures
/// @{

/// 2100: the foreign futures page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTFUTURE;
/// 2201: add a foreign futures account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTFUTURE_ACCADD;
/// 2202: foreign futures account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTFUTURE_ACCCFG;
/// 2203: foreign futures account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTFUTURE_ACCGROUPMGR;
/// 2204: foreign futures account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTFUTURE_ACCGROUPCFG;
/// 2205: foreign futures brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_OUTFUTURE_BROKER;

/// @}

/// \name Full PB
/// @{

/// 2301: the full PB page.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PB_FULL;
/// 2301: add a full PB account.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PB_FULL_ACCADD;
/// 2302: full PB account settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PB_FULL_ACCCFG;
/// 2303: full PB account group management.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PB_FULL_ACCGROUPMGR;
/// 2304: full PB account group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PB_FULL_ACCGROUPCFG;
/// 2305: full PB brokers.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PB_FULL_BROKER;

/// @}

/// \name General pages
/// @{

/// 10000: messages.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_MESSAGE;
/// 10001: trading.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE;
/// 10002: closing positions.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE_CLOSEPOSITION;
/// 10003: the trading blacklist.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE_BLACKLIST;
/// 10004: trade types.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE_TYPES;
/// 10005: restart times.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_RESTART_TIMES;
/// 10006: automatic restart.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE_AUTORESTART;
/// 10007: trading constants.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE_CONSTANTS;
/// 10008: program trading.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_TRADE_PROGRAM_TRADE;
/// 10009: historical rates.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HISTORYRATE;
/// 10010: default order volumes.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_FILL_DEFAULTVOLUME;
/// 10011: automatic dispatch.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_AUTODISPATCH;
/// 10012: hedging.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_HEDGE;
/// 10013: the password.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PASSWORD;
/// 10014: the cloud configuration.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CLOUDCONFIG;
/// 10015: exports.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_EXPORT;
/// 10016: exporting positions.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_EXPORT_POSITION;
/// 10017: exporting orders.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_EXPORT_ORDER;
/// 10018: exporting deals.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_EXPORT_DEAL;
/// 10019: exporting accounts.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_EXPORT_ACCOUNT;
/// 10020: which controls are shown.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_CONTROLVISIBLE;
/// 10021: shortcuts.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_SHORTCUT;
/// 10022: the model server.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_MODEL_SERVER;
/// 10023: the server's brokers.
extern TRADEPANELS_EXPORT const int ID_SERVER_BROKER_SETPAGE;
/// 10024: cascaded servers.
extern TRADEPANELS_EXPORT const int ID_SSERVER_NAVI_CASCADE_SERVER;
/// 10025: keeping panels on top.
extern TRADEPANELS_EXPORT const int ID_SETTING_WIDGET_STICK;
/// 10026: dBF strategy export.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_DBF_STRATEGYEXPORT;
/// 10027: downloading Python libraries.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PYTHONLIB_DOWNLOAD_SETTING;
/// 10028: product group settings.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PRODUCT_GROUPCFG;
/// 10029: account remarks.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_ACCOUNTS_REMARK;
/// 10030: the order of accounts.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_ACCOUNTS_SORT;
/// 10031: the order of products.
extern TRADEPANELS_EXPORT const int ID_SETTING_NAVI_PRODUCT_SORT;

/// @}

} // namespace ZR
