// The environment: its application adaptor is online and reports the login
// states of the installed profile.
#include "host/CEnv.h"
#include "host/IVelmarAdaptor.h"
#include "host/standin/StandIn_p.h"

using tradehost::detail::recordCall;

namespace ZR {

namespace {

class StandInVelmarAdaptor final : public IVelmarAdaptor
{
public:
    StandInVelmarAdaptor() = default;
    Q_DISABLE_COPY_MOVE(StandInVelmarAdaptor)

    bool isOnline() const override
    {
        // Online is unconditional here; only the login state varies, by account key.
        recordCall("isOnline");
        return true;
    }

    nnservice::EBROKER_LOGIN_STATUS getBrokerLoginStatus(const std::string& accountKey) override
    {
        // Converted once from UTF-8, so the record and the state lookup use the same key.
        const QString key = QString::fromStdString(accountKey);
        recordCall("getBrokerLoginStatus", [&] { return key; });
        return tradehost::detail::loginState(key);
    }
};

} // namespace

CEnv::CEnv() = default;
CEnv::~CEnv() = default;

IVelmarAdaptor* CEnv::getVelmarAdaptor() const
{
    recordCall("getVelmarAdaptor");
    // Built on the first call and shared by every CEnv: callers get the same pointer each time and
    // must not delete it.
    static StandInVelmarAdaptor adaptor;
    return &adaptor;
}

} // namespace ZR

template <> ZR::CEnv* CSingletonT<ZR::CEnv>::instance()
{
    static ZR::CEnv env;
    return &env;
}
