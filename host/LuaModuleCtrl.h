#pragma once

#include "host/CSingletonT.h"
#include "host/tradehost_export.h"

#include <list>
#include <string>

/// Control of the terminal's scripting modules, reached as
/// CSingletonT<LuaModuleCtrl>::instance().
class TRADEHOST_EXPORT LuaModuleCtrl
{
public:
    LuaModuleCtrl();
    ~LuaModuleCtrl();

    /// True when every named module is present.
    bool checkModule(const std::list<std::string>& modules);
};

/// \cond
template <> TRADEHOST_EXPORT LuaModuleCtrl* CSingletonT<LuaModuleCtrl>::instance();
/// \endcond
