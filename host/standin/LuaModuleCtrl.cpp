// Scripting modules: present when the installed profile lists them.
#include "host/LuaModuleCtrl.h"
#include "host/standin/StandIn_p.h"

#include <QStringList>

#include <utility>

using tradehost::detail::installedProfile;
using tradehost::detail::recordCall;

LuaModuleCtrl::LuaModuleCtrl() = default;
LuaModuleCtrl::~LuaModuleCtrl() = default;

bool LuaModuleCtrl::checkModule(const std::list<std::string>& modules)
{
    QStringList names;
    for (const std::string& module : modules) {
        names.append(QString::fromStdString(module));
    }
    recordCall("checkModule", [&] { return names.join(QLatin1Char(',')); });
    const QStringList& present = installedProfile().modules;
    for (const QString& name : std::as_const(names)) {
        if (!present.contains(name)) {
            return false;
        }
    }
    return true;
}

template <> LuaModuleCtrl* CSingletonT<LuaModuleCtrl>::instance()
{
    static LuaModuleCtrl ctrl;
    return &ctrl;
}
