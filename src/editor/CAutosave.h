#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class CEditorContext;

// When the copy of a modified template is written.
struct AutosaveTiming
{
    // After the last change.
    int quietMs = 3000;
    // At the latest, after the first change not yet copied; also the pace of retries after a
    // copy that could not be written.
    int longestMs = 30000;
};

// Keeps a copy of the modified template where a crash cannot take it: a few seconds after the
// last change, and at least every half minute while changes go on, the template is written (the
// template file's own form, replacing the copy only once the new one is complete) to a recovery
// folder of the user's data location, named after the user, with a record of where the template
// came from and of the copy's size and SHA-256, written after the copy. The copy goes when the
// template is saved or unmodified again, and when the editor is closed deliberately; a copy found
// at start-up is therefore one a run left behind when it ended abnormally.
//
// A copy that cannot be written is said once (copyFailed) and tried again at the usual pace; the
// copy already there is then marked stale in its record, or removed when even that cannot be
// written, so that it is never offered as if it held the last changes. The first copy written
// again is said too (copyWorksAgain).
class CAutosave final : public QObject
{
    Q_OBJECT

public:
    // What a run left behind: where the template was saved (empty: never) and when it was copied.
    struct Recovery
    {
        QString originalPath;
        QString title;
        QDateTime savedAt;
        // Later changes could not be copied: the copy is older than the template was.
        bool stale = false;
    };

    // What a start finds in the recovery folder.
    struct Finding
    {
        // A whole copy of this user's, proved by its record.
        std::optional<Recovery> recovery;
        // Something is there that does not prove to be a whole copy: it is reported and set aside,
        // never offered.
        bool damaged = false;
        // The record's place holds something that is not a file and could not be moved aside;
        // named here the first time it is found, to be reported once.
        QString blockedRecord;
    };

    // <user's data location>/Panelora/recovery-<user>.
    static QString DefaultFolder();

    explicit CAutosave(CEditorContext& context, QString folder = DefaultFolder(),
                       AutosaveTiming timing = AutosaveTiming{});

    QString Folder() const { return m_folder; }
    QString TemplateFile() const;
    QString RecordFile() const;
    // Where the last copy put aside at start-up waits, in case it was wanted after all.
    QString SetAsideFile() const;

    // The template changed (an edit, an undo, a save): the copy follows.
    void TemplateChanged();
    // Writes the copy now while the template is modified, removes it otherwise.
    void WriteNow();
    // The copy is not needed: the editor is closing deliberately. A copy that cannot be removed
    // is remembered as discarded and never offered.
    void Discard();
    // True from a copy that could not be written until one is written again.
    bool IsFailing() const { return m_failing; }

    // What a run left behind. A record that is not a file is moved aside (reported once when it
    // cannot be); a copy the user discarded before is not offered again.
    Finding Find();
    // Opens the copy as the current template (see OpenRecoveredTemplate); false when it cannot
    // be read.
    bool Restore(const Recovery& recovery);
    // Moves the copy out of the way (kept as the one last put aside), so that it is not offered
    // again and the new run's copies do not replace it; where the folder does not allow that,
    // the copy is remembered as discarded instead.
    void SetAside();

signals:
    // The first copy of a run of copies that could not be written.
    void copyFailed();
    // A copy was written after copies that could not be.
    void copyWorksAgain();

private:
    bool WriteCopy();
    void NoteFailure();
    // The copy there no longer holds the last changes.
    void MarkStale();
    // Removes the record and the copy; a record that stays is remembered as discarded.
    void RemoveCopy();
    void RememberDiscarded(const QByteArray& fingerprint);

    CEditorContext& m_context;
    QString m_folder;
    QTimer m_quiet;
    QTimer m_longest;
    bool m_failing = false;
    bool m_markedStale = false;
    // The record of the copy this run wrote last, to mark it stale.
    QJsonObject m_record;
    // What names the copy Find looked at last (its record and template together).
    QByteArray m_foundFingerprint;
};
