/*
 * One class template stands behind the six template object kinds. Each instantiation's run-time
 * class record pairs a name chosen by kind with a factory that makes a default object of that
 * kind. The constructor sets the kind and its default colour. Clone makes such a default object
 * and passes it to CopyCloneFields to fill.
 */
#include "CTemplateObject.h"

namespace
{
constexpr const char* ClassNameOf(ObjectKind kind)
{
    switch (kind)
    {
    case KindWallpaper:
        return "CTemplateWallpaperObject";
    case KindImage:
        return "CTemplateImageObject";
    case KindText:
        return "CTemplateTextObject";
    case KindImageText:
        return "CTemplateImageTextObject";
    case KindVideo:
        return "CTemplateVideoObject";
    case KindRss:
        return "CTemplateRssObject";
    case KindUnknown:
        break;
    }
    return "";
}

template <ObjectKind Kind> std::unique_ptr<CObject> CreateTemplateObject()
{
    return std::make_unique<CTemplateObject<Kind>>();
}
} // namespace

// The run-time base of the six classes is CObject, as their records have always named it.
template <ObjectKind Kind>
const CRuntimeClass CTemplateObject<Kind>::runtimeClass{ClassNameOf(Kind), &CObject::classCObject,
                                                        &CreateTemplateObject<Kind>};

template <ObjectKind Kind> CTemplateObject<Kind>::CTemplateObject()
{
    SetObjectKind(Kind);
    SetColor(KindColor(Kind));
}

template <ObjectKind Kind> std::unique_ptr<CBaseObject> CTemplateObject<Kind>::Clone() const
{
    auto clone = std::make_unique<CTemplateObject<Kind>>();
    CopyCloneFields(*clone);
    return clone;
}

// These explicit instantiations pair with the header's extern declarations, so other files link to
// these six instead of instantiating their own.
template class CTemplateObject<KindWallpaper>;
template class CTemplateObject<KindImage>;
template class CTemplateObject<KindText>;
template class CTemplateObject<KindImageText>;
template class CTemplateObject<KindVideo>;
template class CTemplateObject<KindRss>;
