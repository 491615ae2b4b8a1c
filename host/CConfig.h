#pragma once

#include "host/tradehost_export.h"

namespace ZR {

/// Deployment configuration of the terminal.
class TRADEHOST_EXPORT CConfig
{
public:
    CConfig();
    ~CConfig();

    /// Whether the terminal is deployed as a Lorn client; changes captions.
    bool isLornClient() const;
};

/// The terminal's configuration (never null).
TRADEHOST_EXPORT CConfig* getConfig();

} // namespace ZR
