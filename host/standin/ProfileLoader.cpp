// Reading profiles: the size limit, the shape check, then the sections.
#include "host/standin/ProfileLoader.h"
#include "host/standin/ProfileParser_p.h"
#include "host/standin/ProfileShape_p.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tradehost {

namespace {

void setError(QString* error, const QString& message)
{
    if (error) {
        *error = message;
    }
}

} // namespace

bool ProfileLoader::fromJson(const QByteArray& json, Profile& out, QString* error)
{
    if (json.size() > maxFileSize) {
        setError(error,
                 QStringLiteral("profile too large: %1 bytes (limit %2)").arg(json.size()).arg(maxFileSize));
        return false;
    }
    // Before Qt parses anything: a misplaced container or a duplicate key
    // is refused here, at once.
    detail::ProfileLayout layout;
    const QString shapeError = detail::checkProfileShape(json, &layout);
    if (!shapeError.isEmpty()) {
        setError(error, shapeError);
        return false;
    }
    QString message;
    if (layout.complete && detail::parseProfile(json, layout, out, message)) {
        return true;
    }
    // A fault of the syntax anywhere wins over one of the content: Qt's
    // parser names it, with its offset in the whole text. The tree costs
    // some ten times the text, but only where the text was refused, or
    // where the shape check could not read it to its end.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(
            error,
            QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
        return false;
    }
    if (!document.isObject()) {
        setError(error, QStringLiteral("the top level is not an object"));
        return false;
    }
    if (!layout.complete && detail::parseProfile(document.object(), out, message)) {
        return true;
    }
    setError(error, message);
    return false;
}

namespace {

bool readOpenFile(QFile& file, const QString& name, Profile& out, QString* error)
{
    // Read one byte past the limit so an oversized file (or device) is
    // recognised without reading all of it.
    const QByteArray data = file.read(ProfileLoader::maxFileSize + 1);
    if (data.size() > ProfileLoader::maxFileSize) {
        setError(
            error,
            QStringLiteral("%1: file too large (limit %2 bytes)").arg(name).arg(ProfileLoader::maxFileSize));
        return false;
    }
    QString message;
    if (!ProfileLoader::fromJson(data, out, &message)) {
        setError(error, name + QStringLiteral(": ") + message);
        return false;
    }
    return true;
}

} // namespace

bool ProfileLoader::fromFile(const QString& path, Profile& out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("%1: cannot open: %2").arg(path, file.errorString()));
        return false;
    }
    return readOpenFile(file, path, out, error);
}

bool ProfileLoader::fromLocalFile(const QByteArray& path, Profile& out, QString* error)
{
    // For messages only: decoding may lose what is not valid in the local
    // encoding, which is why the file is opened by its bytes.
    const QString name = QFile::decodeName(path);
#ifdef Q_OS_WIN
    // Narrow names are in the local code page, which QFile speaks.
    return fromFile(name, out, error);
#else
    if (path.isEmpty() || path.contains('\0')) {
        setError(error, QStringLiteral("%1: cannot open: No such file or directory").arg(name));
        return false;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        setError(
            error,
            QStringLiteral("%1: cannot open: %2").arg(name, QString::fromLocal8Bit(std::strerror(code))));
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, QStringLiteral("%1: cannot open: %2").arg(name, file.errorString()));
        return false;
    }
    return readOpenFile(file, name, out, error);
#endif
}

Profile ProfileLoader::sample()
{
    Profile profile;
    QString error;
    if (!fromFile(QStringLiteral(":/tradehost/profiles/sample.json"), profile, &error)) {
        qWarning("tradehost: the built-in sample profile is broken: %s", qPrintable(error));
    }
    return profile;
}

} // namespace tradehost
