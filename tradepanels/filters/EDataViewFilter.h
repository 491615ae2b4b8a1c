#pragma once

namespace ZR {

/// \file
/// Categories of a data view filter.

/// Categories a data view can be narrowed to. The values are bits that
/// combine (DVF_STOCK_CREDIT = DVF_STOCK | DVF_CREDIT, ...), except DVF_ALL,
/// which means "no category filter".
enum EDataViewFilter : int
{
    DVF_STOCK = 1,          ///< stock
    DVF_FUTURE = 2,         ///< futures
    DVF_CREDIT = 4,         ///< margin (credit) trading
    DVF_STOCK_CREDIT = 5,   ///< stock and credit
    DVF_SH_HK_CONNECT = 8,  ///< Shanghai-Hong Kong connect
    DVF_SZ_HK_CONNECT = 16, ///< Shenzhen-Hong Kong connect
    DVF_HK_CONNECT = 24,    ///< both connects
    DVF_FUTURE_OPTION = 32, ///< futures options
    DVF_FUTURE_ALL = 34,    ///< futures and futures options
    DVF_STOCK_OPTION = 64,  ///< stock options
    DVF_ALL = 0x7FFFFFFF,   ///< no category filter
};

} // namespace ZR
