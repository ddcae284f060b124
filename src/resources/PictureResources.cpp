#include "PictureResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the generated initialiser in the namespace it is used in, and that
// initialiser is global, so this function is too.
void InitPictureResources()
{
    [[maybe_unused]] static const bool registered = []
    {
        Q_INIT_RESOURCE(panelora_pictures);
        return true;
    }();
}
