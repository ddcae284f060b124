#pragma once

// Shared start-up of the fuzz targets: a Qt application, settings in a throwaway folder and a
// fixed screen, so that every input meets the same editor.
void StartFuzzedEditor();

// Puts the editor context back to an untitled 1920 x 1080 template without layers, as Open does
// before it reads a file.
void ResetFuzzedEditor();
