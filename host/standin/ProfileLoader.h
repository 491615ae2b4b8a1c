#pragma once

#include "host/standin/Profile.h"
#include "host/tradehost_export.h"

#include <QByteArray>
#include <QString>

namespace tradehost {

// Reads user profiles from JSON and installs one into the stand-in host.
// The format, what is refused and why: docs/standin-host.md, "Profile
// format". Errors name the place, e.g. `accounts[1]: unknown key "foo"`.
class TRADEHOST_EXPORT ProfileLoader
{
public:
    // Larger files are refused without being parsed. A user's profile takes
    // about 200-250 bytes per account, so 64 MiB holds some 250,000 accounts:
    // more than twice the largest users (100,000 accounts, 20-24 MB), while a
    // runaway file is stopped before parsing costs gigabytes of memory.
    static constexpr qint64 maxFileSize = qint64(64) * 1024 * 1024;

    // On failure returns false, leaves out untouched and sets *error (if given).
    static bool fromJson(const QByteArray& json, Profile& out, QString* error = nullptr);
    static bool fromFile(const QString& path, Profile& out, QString* error = nullptr);
    // The same for a path in the system's own bytes (as in argv): opens any
    // file the system can, also one whose name is not valid in the local
    // encoding, which a QString decoded from it (QFile::decodeName) loses.
    static bool fromLocalFile(const QByteArray& path, Profile& out, QString* error = nullptr);
    // The built-in sample user (resource :/tradehost/profiles/sample.json).
    static Profile sample();

    // The stand-in host answers from a copy of profile from now on.
    static void install(const Profile& profile);
    // That copy, but for its loginStates, which is empty: the stand-in
    // keeps the login states apart, by account (the application adaptor's
    // getBrokerLoginStatus answers them).
    static const Profile& installed();

    // Empty profile installed, logging on, call record cleared and enabled,
    // widget numbers freed, event subscriptions removed.
    static void resetStandIn();
};

} // namespace tradehost
