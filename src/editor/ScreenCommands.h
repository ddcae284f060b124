#pragma once

class CEditorContext;

// The File menu's commands on the template's screen: its size and its picture. Like the other
// template commands they act only in Template Design (mode 1) on an open template, and ask through
// the context's popups.

// Screen Size: the popup offers the sizes of the New Template form and how the layers follow; OK
// changes the template's size in one step that can be undone. True when the size changed.
bool ChangeScreenSize(CEditorContext& context);

// Export Image: a file chooser, then the template as the canvas shows it at its full size in the
// format the file's suffix names (PNG, JPEG or WebP). An unknown suffix or a failed write is
// reported; an existing file is replaced only after the overwrite question. True when the picture
// was written.
bool ExportImage(CEditorContext& context);
