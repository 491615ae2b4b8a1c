#pragma once

namespace ZR {

// The futures views' own filter values; CDataViewFilter::fromFutureFilter
// maps them to EDataViewFilter. The fixed underlying type keeps any int
// a valid value, so unknown values can be mapped rather than being undefined.
enum EFutureFilter : int
{
    FF_ALL = 0,
    FF_FUTURE = 1,
    FF_OPTION = 2,
};

} // namespace ZR
