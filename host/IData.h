#pragma once

#include "host/tradehost_export.h"

#include <string>

namespace nnservice {

/// Base of the host's core records; every record has a key.
class TRADEHOST_EXPORT IData
{
public:
    virtual ~IData();
    /// The record's key.
    virtual std::string getKey() const = 0;
};

} // namespace nnservice
