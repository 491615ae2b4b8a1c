#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QSettings;
class QTemporaryDir;

namespace tpdemo {

struct SessionState;

// The file the window keeps its state in, and what stands in for it on a
// user's disk: a folder, a device or a pipe in its place, a file too large
// to be a saved state, a read-only file or folder, a stale or damaged lock,
// another window using it. Opening it never blocks for long, and the file is
// only ever replaced whole by a regular file.
//
// It holds the file's lock ("FILE.lock", QLockFile) while it lives: a second
// window on the same file reads it but does not save over it. The file is
// read into a private copy, which QSettings parses; saving writes a new
// copy and puts it in place with QSaveFile.
class SessionFile
{
    Q_DECLARE_TR_FUNCTIONS(SessionFile)

public:
    // A file larger than this is no state of this window and is not read.
    static constexpr qint64 MaxFileSize = qint64(1024) * 1024;
    // How long opening waits for another window to let go of the lock, in
    // case it is just saving on its way out.
    static constexpr int LockWaitMs = 300;

    explicit SessionFile(const QString& path);
    ~SessionFile();
    SessionFile(const SessionFile&) = delete;
    SessionFile& operator=(const SessionFile&) = delete;

    QString path() const { return m_path; }
    // Where the file is kept as it was before a save replaces it.
    QString backupPath() const { return m_path + QStringLiteral(".bak"); }

    // The saved settings, parsed from the copy read at opening; null when
    // there was nothing to read or it was refused (see notes()).
    QSettings* saved() const { return m_saved.get(); }
    // What opening found, as sentences for the user (a file refused, a
    // lock in the way); empty when all was well.
    QStringList notes() const { return m_notes; }

    // Whether the state can be saved, as far as is known now; when not,
    // saveProblem() says why.
    bool canSave() const { return saveProblem().isEmpty(); }
    QString saveProblem() const;
    // Whether another window holds the file: this one never saves then.
    bool usedElsewhere() const { return m_usedElsewhere; }

    // The next save keeps the file as it is now in backupPath() first: it
    // holds something the window did not take in.
    void keepBackup() { m_keepBackup = true; }
    bool keepsBackup() const { return m_keepBackup; }

    // Writes the state and puts it in place of the file. False, with a
    // message for the user, when it cannot; the file is left as it was then.
    bool save(const SessionState& state, QString& message);

private:
    void open();
    bool lock();
    void read();
    // Why the file cannot be written now; empty when it can.
    QString fileProblem() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QTemporaryDir> m_copies;
    std::unique_ptr<QSettings> m_saved;
    QStringList m_notes;
    QString m_lockProblem;
    bool m_usedElsewhere = false;
    bool m_refused = false; // not a regular file, or unreadable: never written
    bool m_keepBackup = false;
};

} // namespace tpdemo
