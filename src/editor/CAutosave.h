#pragma once

#include <QDateTime>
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
    // At the latest, after the first change not yet copied.
    int longestMs = 30000;
};

// Keeps a copy of the modified template where a crash cannot take it: a few seconds after the
// last change, and at least every half minute while changes go on, the template is written (the
// template file's own form, replacing the copy only once the new one is complete) to a recovery
// folder of the user's data location, named after the user, with a small record of where the
// template came from. The copy goes when the template is saved or unmodified again, and when the
// editor is closed deliberately; a copy found at start-up is therefore one a run left behind when
// it ended abnormally.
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
    // The copy is not needed: the editor is closing deliberately.
    void Discard();

    // The copy a run left behind, when there is one of this user that can be read. `damaged` is
    // set when something is there that cannot be read.
    std::optional<Recovery> Find(bool* damaged = nullptr) const;
    // Opens the copy as the current template (see OpenRecoveredTemplate); false when it cannot
    // be read.
    bool Restore(const Recovery& recovery);
    // Moves the copy out of the way (kept as the one last put aside), so that it is not offered
    // again and the new run's copies do not replace it.
    void SetAside();

private:
    CEditorContext& m_context;
    QString m_folder;
    QTimer m_quiet;
    QTimer m_longest;
};
