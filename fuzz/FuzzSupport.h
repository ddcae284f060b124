#pragma once

class TemplateDocument;

// Shared start-up of the fuzz targets: a Qt application, settings in a throwaway folder and
// English layer names, so that every input meets the same template document.
void StartFuzzedEditor();

// The document the inputs are read into.
TemplateDocument& FuzzedDocument();

// Puts the document back to an untitled 1920 x 1080 template without layers, as Open does before
// it reads a file.
void ResetFuzzedDocument();
