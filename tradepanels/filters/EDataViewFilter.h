#pragma once

namespace ZR {

// Categories a data view can be narrowed to. The values are bits that
// combine (DVF_STOCK_CREDIT = DVF_STOCK | DVF_CREDIT, ...), except DVF_ALL,
// which means "no category filter".
enum EDataViewFilter : int
{
    DVF_STOCK = 1,
    DVF_FUTURE = 2,
    DVF_CREDIT = 4,
    DVF_STOCK_CREDIT = 5,
    DVF_SH_HK_CONNECT = 8,
    DVF_SZ_HK_CONNECT = 16,
    DVF_HK_CONNECT = 24,
    DVF_FUTURE_OPTION = 32,
    DVF_FUTURE_ALL = 34,
    DVF_STOCK_OPTION = 64,
    DVF_ALL = 0x7FFFFFFF,
};

} // namespace ZR
