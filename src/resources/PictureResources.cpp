#include "PictureResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's initialiser in the namespace it is used in; the
// generated initialiser is global, so this function has to be too.
void InitPictureResources()
{
    static const bool initialised = []
    {
        Q_INIT_RESOURCE(panelora_pictures);
        return true;
    }();
    static_cast<void>(initialised);
}
