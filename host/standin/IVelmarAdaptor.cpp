#include "host/IVelmarAdaptor.h"

namespace ZR {

IVelmarAdaptor::~IVelmarAdaptor() = default;

} // namespace ZR
