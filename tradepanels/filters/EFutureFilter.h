#pragma once

namespace ZR {

/// \file
/// The futures views' own filter values.

/// The futures views' own filter values; CDataViewFilter::fromFutureFilter
/// maps them to EDataViewFilter. The fixed underlying type keeps any int
/// a valid value, so unknown values can be mapped rather than being undefined.
enum EFutureFilter : int
{
    FF_ALL = 0,    ///< futures and futures options (DVF_FUTURE_ALL)
    FF_FUTURE = 1, ///< futures (DVF_FUTURE)
    FF_OPTION = 2, ///< futures options (DVF_FUTURE_OPTION)
};

} // namespace ZR
