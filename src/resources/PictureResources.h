#pragma once

// Makes the embedded pictures reachable under ":/png/<id>.png". The pictures live in a static
// library, so the program has to ask for them once before it loads any; later calls do nothing.
void InitPictureResources();
