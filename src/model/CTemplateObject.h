#pragma once

#include "CBaseObject.h"
#include "ObjectKind.h"

// The six concrete template objects. They differ in nothing but their kind, their kind colour and
// their run-time class, so one class template makes all six; each derives directly from
// CBaseObject.
template <ObjectKind Kind> class CTemplateObject final : public CBaseObject
{
public:
    CTemplateObject();

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Hide() override { SetHidden(); }
    int ReservedQuery(std::int32_t, std::int32_t) override { return 1; }
    void ReservedHookA() override {}
    void ReservedHookB() override {}
    std::unique_ptr<CBaseObject> Clone() const override;

    static const CRuntimeClass runtimeClass;
};

using CTemplateWallpaperObject = CTemplateObject<KindWallpaper>;
using CTemplateImageObject = CTemplateObject<KindImage>;
using CTemplateTextObject = CTemplateObject<KindText>;
using CTemplateImageTextObject = CTemplateObject<KindImageText>;
using CTemplateVideoObject = CTemplateObject<KindVideo>;
using CTemplateRssObject = CTemplateObject<KindRss>;

extern template class CTemplateObject<KindWallpaper>;
extern template class CTemplateObject<KindImage>;
extern template class CTemplateObject<KindText>;
extern template class CTemplateObject<KindImageText>;
extern template class CTemplateObject<KindVideo>;
extern template class CTemplateObject<KindRss>;
