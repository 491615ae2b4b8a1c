#include "apps/tradepanels/demo/SessionFile.h"

#include "apps/tradepanels/demo/SessionState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

namespace tpdemo {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What is at the path instead of a regular file (or a link to one), as the
// end of a sentence; empty when there is a regular file or nothing.
// QFileInfo only looks: a pipe or a device is never opened.
QString notRegular(const QFileInfo& info)
{
    if (info.isSymLink() && !info.exists()) {
        return SessionFile::tr("is a link to nothing");
    }
    if (!info.exists()) {
        return QString();
    }
    if (info.isDir()) {
        return SessionFile::tr("is a folder");
    }
    if (!info.isFile()) {
        return SessionFile::tr("is not a regular file (a device, a pipe or a socket)");
    }
    return QString();
}

} // namespace

SessionFile::SessionFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath())
{
    open();
}

SessionFile::~SessionFile() = default;

void SessionFile::open()
{
    const QFileInfo info(m_path);
    if (const QString what = notRegular(info); !what.isEmpty()) {
        m_refused = true;
        m_notes << tr("Saved state ignored: %1 %2").arg(native(m_path), what);
        return;
    }
    if (info.exists() && !info.isReadable()) {
        m_refused = true;
        m_notes << tr("Saved state ignored: %1 cannot be read").arg(native(m_path));
        return;
    }
    lock();
    read();
}

bool SessionFile::lock()
{
    const QString lockPath = m_path + QStringLiteral(".lock");
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_lockProblem = tr("the folder %1 cannot be made").arg(native(folder));
        return false;
    }
    // A folder or a pipe of that name would stall QLockFile, which reads
    // what it finds there.
    if (const QString what = notRegular(QFileInfo(lockPath)); !what.isEmpty()) {
        m_lockProblem = tr("its lock %1 %2").arg(native(lockPath), what);
        return false;
    }
    m_lockProblem.clear();
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Held for the whole run: never taken for stale because of its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(LockWaitMs)) {
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        // A lock of a program that is gone has been taken over already.
        if (m_lock->getLockInfo(&pid, &host, &application)) {
            m_usedElsewhere = true;
            m_lockProblem = tr("another window (%1, process %2 on %3) keeps its state in %4")
                                .arg(application)
                                .arg(pid)
                                .arg(host, native(m_path));
            return false;
        }
        // Empty or damaged: no live program holds it (a holder keeps a
        // system lock on it, which removeStaleLockFile respects).
        if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
            m_notes << tr("The damaged lock file %1 was replaced").arg(native(lockPath));
            return true;
        }
        m_lockProblem = tr("its lock %1 is damaged and cannot be replaced").arg(native(lockPath));
        return false;
    }
    m_lockProblem = m_lock->error() == QLockFile::PermissionError
                        ? tr("the folder %1 is not writable").arg(native(folder))
                        : tr("its lock %1 cannot be made").arg(native(lockPath));
    return false;
}

void SessionFile::read()
{
    const QFileInfo info(m_path);
    if (!info.exists()) {
        return; // nothing saved yet
    }
    if (info.size() > MaxFileSize) {
        m_keepBackup = true;
        m_notes
            << tr("Saved state ignored: %1 is %2 bytes, more than a saved state of this window takes (%3); "
                  "it is kept as %4 when the state is saved")
                   .arg(native(m_path))
                   .arg(info.size())
                   .arg(MaxFileSize)
                   .arg(native(backupPath()));
        return;
    }
    // Reading takes no lock: QSettings locks only to write, which this
    // object never does; a save replaces the file whole.
    m_saved = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

QString SessionFile::fileProblem() const
{
    const QFileInfo info(m_path);
    if (const QString what = notRegular(info); !what.isEmpty()) {
        return tr("%1 %2").arg(native(m_path), what);
    }
    if (m_refused) {
        return tr("%1 was not read, so it is not replaced").arg(native(m_path));
    }
    if (info.exists() && !info.isWritable()) {
        return tr("%1 is read-only").arg(native(m_path));
    }
    return QString();
}

QString SessionFile::saveProblem() const
{
    return m_lockProblem.isEmpty() ? fileProblem() : m_lockProblem;
}

bool SessionFile::save(const SessionState& state, QString& message)
{
    message.clear();
    // What was in the way at the start may have been cleared since; another
    // window's lock stays its own.
    if (!m_refused && !m_usedElsewhere && !m_lockProblem.isEmpty()) {
        lock();
    }
    if (const QString problem = saveProblem(); !problem.isEmpty()) {
        message = tr("State not saved: %1").arg(problem);
        return false;
    }

    // QSettings writes the INI text, into a private folder; the file itself
    // is only replaced, by QSaveFile, and never is anything but a regular
    // file.
    QTemporaryDir scratch;
    const QString written = scratch.filePath(QStringLiteral("state.ini"));
    QString error;
    if (!scratch.isValid()) {
        message = tr("State not saved: no temporary folder (%1)").arg(scratch.errorString());
        return false;
    }
    {
        QSettings copy(written, QSettings::IniFormat);
        if (!state.write(copy, error)) {
            message = tr("State not saved: %1 cannot be written").arg(native(written));
            return false;
        }
    }
    QFile text(written);
    if (!text.open(QIODevice::ReadOnly)) {
        message = tr("State not saved: %1 cannot be read (%2)").arg(native(written), text.errorString());
        return false;
    }
    const QByteArray bytes = text.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        message =
            tr("State not saved: it takes more than %1 bytes, more than a start reads back").arg(MaxFileSize);
        return false;
    }

    const QFileInfo target(m_path);
    // Through a link to a regular file, the file it names is replaced.
    const QString destination = target.exists() ? target.canonicalFilePath() : m_path;
    if (m_keepBackup && target.exists()) {
        const QFileInfo backup(backupPath());
        if (const QString what = notRegular(backup); !what.isEmpty() || backup.isSymLink()) {
            message = tr("State not saved: %1 could not be kept, as %2 %3")
                          .arg(native(m_path), native(backupPath()), what.isEmpty() ? tr("is a link") : what);
            return false;
        }
        if ((backup.exists() && !QFile::remove(backupPath())) || !QFile::copy(destination, backupPath())) {
            message =
                tr("State not saved: %1 could not be kept as %2").arg(native(m_path), native(backupPath()));
            return false;
        }
    }
    QSaveFile file(destination);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        message = tr("State not saved: %1 cannot be written (%2)").arg(native(m_path), file.errorString());
        return false;
    }
    m_keepBackup = false; // the file now holds only what the window wrote
    return true;
}

} // namespace tpdemo
