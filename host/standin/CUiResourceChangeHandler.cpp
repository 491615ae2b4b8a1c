/*
 * Base for resource-change handlers whose default reaction is to do nothing.
 */
#include "host/CUiResourceChangeHandler.h"

namespace VQ {

CUiResourceChangeHandler::CUiResourceChangeHandler() = default;
CUiResourceChangeHandler::~CUiResourceChangeHandler() = default;
void CUiResourceChangeHandler::onUiResourceChanged() {}

} // namespace VQ
