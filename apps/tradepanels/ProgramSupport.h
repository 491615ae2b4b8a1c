#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace tpcli {

// Standard input, output and error carry bytes, the same on every system:
// on Windows their text mode would write "\r\n" for each line feed and end
// reading at a 0x1a byte. Call before anything reads or writes them.
void useBinaryStandardStreams();

// Writes text as UTF-8; false when the stream failed.
bool writeText(std::FILE* stream, const QString& text);

// "tradepanels: <message>" and a line feed on standard error.
void printError(const QString& message);

// One console appender on standard error at WARN, so that the library's and
// the host's INFO lines stay out of the program's output.
void configureLogging();

// Installs the profile read from path, or the built-in sample when path is
// empty. On failure prints the loader's message and returns false. When
// localPath is given it is the same path in the system's own bytes, and the
// file is opened by them: a name that is not valid in the local encoding
// cannot survive the decoding into path.
bool installProfile(const QString& path, const QByteArray& localPath = QByteArray());

// The bytes of the command-line value of --name (as "--name VALUE" or
// "--name=VALUE") that decode to value; empty when none does, or on Windows,
// whose command line is not in bytes.
QByteArray localOptionValue(int argc, const char* const* argv, const char* name, const QString& value);

} // namespace tpcli
