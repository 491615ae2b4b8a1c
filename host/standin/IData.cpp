#include "host/IData.h"

namespace nnservice {

IData::~IData() = default;

} // namespace nnservice
