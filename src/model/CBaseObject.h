#pragma once

#include "CObject.h"
#include "CanvasScale.h"
#include "ColorRef.h"
#include "Rect.h"

#include <cstdint>
#include <memory>

// A box inside an Image+Text layer: the image or the caption. It has geometry, a colour and a kind,
// and no content of its own. Both rectangles are relative to the layer's top-left corner.
class CGdipTextHelper2;
class QImage;
class QPainter;

class CBaseObject : public CObject
{
public:
    // The virtual slots below keep their fixed order; slots 13 to 16 have no caller.
    // Each rectangle set keeps the other in step through `scale`.
    virtual void SetDisplayRect(const Rect& rect, const CanvasScale& scale, int keepSize);
    virtual void SetTemplateRect(const Rect& rect, const CanvasScale& scale);
    virtual int IsHidden() const;
    virtual void SetHidden();
    virtual void SetObjectKind(std::int32_t kind);
    virtual std::int32_t GetObjectKind() const;
    virtual COLORREF GetColor() const;
    virtual void SetColor(COLORREF colour);
    virtual void SetIndex(std::int32_t index);
    virtual std::int32_t GetIndex() const;
    virtual void Hide() = 0;
    virtual int ReservedQuery(std::int32_t first, std::int32_t second) = 0;
    virtual void ReservedHookA() = 0;
    virtual void ReservedHookB() = 0;
    // A visible copy of the object with every other field equal; none if it cannot be made.
    virtual std::unique_ptr<CBaseObject> Clone() const = 0;
    // The object as a box labelled with its kind by `label` (none: unlabelled), its display
    // rectangle scaled by (sx, sy) and moved by (dx, dy), at `opacity` percent.
    virtual void DrawToImage(QImage* bitmap, int dx, int dy, float sx, float sy, int opacity,
                             const CGdipTextHelper2* label) const;
    virtual void DrawToDC(QPainter* dc, int dx, int dy, float sx, float sy, int opacity,
                          const CGdipTextHelper2* label) const;

    const Rect& GetDisplayRect() const { return m_displayRect; }
    const Rect& GetTemplateRect() const { return m_templateRect; }
    float GetRotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }

protected:
    CBaseObject() = default;

    // Fills a freshly made object of the same class with this object's fields, except `hidden`.
    void CopyCloneFields(CBaseObject& clone) const;

private:
    int m_hidden = 0;
    Rect m_displayRect;
    Rect m_templateRect;
    COLORREF m_colour = 0x00FFFFFF;
    std::int32_t m_index = 0;
    std::int32_t m_kind = 0;
    // Carried between the file and the editor; nothing draws or edits with it.
    float m_rotation = 0.0f;
};
