#pragma once

#include "apps/tradepanels/Invocation.h"

#include <QStringList>

namespace tpcli {

// The subcommand: the first argument after the program name that is not an
// option; "" when there is none.
QString findCommand(const QStringList& arguments);

// Checks arguments (program name first) and fills invocation. Returns -1
// when the command should run; otherwise the exit status, after help or the
// version went to standard output (0) or an error and the usage to standard
// error (2). Needs a QCoreApplication.
int parseCommandLine(const QStringList& arguments, Invocation& invocation);

} // namespace tpcli
