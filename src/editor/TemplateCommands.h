#pragma once

#include <QString>

class CEditorContext;

// The File menu's template commands. They act only in Template Design (mode 1); questions,
// notices, the New Template form and the file choosers go through the context's popups.
// Nothing is ever lost to an answer: a save that did not happen (cancelled, declined, failed)
// stops whatever asked for it, and a template that could not be read replaces nothing.

// The save question while the template has unsaved changes: Save, Don't Save or Cancel. True when
// the caller may go on (saved, not wanted, or nothing to save).
bool AskToSave(CEditorContext& context);

// Makes a new, empty template after the save question and the New Template form; shows the panes.
void NewTemplate(CEditorContext& context);

// Chooses a template file and opens it, after the save question.
void OpenTemplate(CEditorContext& context);

// Chooses a template from the library of saved templates (the gallery) and opens it as Open does.
void OpenTemplateFromLibrary(CEditorContext& context);

// Opens a template of the recent list as Open does; a file that is no longer there gives the
// notice "Failed to open Template." and leaves the list.
void OpenRecentTemplate(CEditorContext& context, const QString& path);

// Opens the template at `path` (no save question): read into a fresh template and swapped in
// only when the whole file was read; otherwise the notice "Failed to open Template." and the
// current template, its path, its canvas and its undo steps stay exactly as they were. True when
// it was opened.
bool OpenTemplateAt(CEditorContext& context, const QString& path);

// Opens the copy of a template that the editor kept for recovery as the current template, with
// its original path (none for a template never saved) and as modified: its changes were never
// saved. False when the copy cannot be read; then nothing changes.
bool OpenRecoveredTemplate(CEditorContext& context, const QString& recoveryPath,
                           const QString& originalPath);

// Saves to the template's file (Save As when it has none). True when the file was written; a
// failure is reported and leaves the template modified, with its path as it was.
bool SaveTemplate(CEditorContext& context);

// Chooses a file and saves there; the chosen path becomes the template's only once it is written.
// An existing file is replaced only after the overwrite question.
bool SaveTemplateAs(CEditorContext& context);

// True when the text holds one of the characters a file name cannot: \ / : * ? < > |
bool HasInvalidFileNameChar(const QString& text);

// The folder part of a path: everything before its last '/'; the whole path when it has none.
QString FolderOfPath(const QString& path);
