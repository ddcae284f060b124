#include "CBaseObject.h"

#include "editor/CEditorContext.h"

void CBaseObject::SetDisplayRect(const Rect& rect, int keepSize)
{
    const Rect old = m_templateRect;
    m_displayRect = rect;
    m_templateRect = GetEditorContext().ToTemplateRect(rect);
    if (keepSize != 0)
        m_templateRect = m_templateRect.WithSizeOf(old); // a move keeps the template size exact
}

void CBaseObject::SetTemplateRect(const Rect& rect)
{
    m_templateRect = rect;
    m_displayRect = GetEditorContext().ToDisplayRect(rect);
}

int CBaseObject::IsHidden() const
{
    return m_hidden;
}

void CBaseObject::SetHidden()
{
    m_hidden = 1;
}

void CBaseObject::SetObjectKind(std::int32_t kind)
{
    m_kind = kind;
}

std::int32_t CBaseObject::GetObjectKind() const
{
    return m_kind;
}

COLORREF CBaseObject::GetColor() const
{
    return m_colour;
}

void CBaseObject::SetColor(COLORREF colour)
{
    m_colour = colour;
}

void CBaseObject::SetIndex(std::int32_t index)
{
    m_index = index;
}

std::int32_t CBaseObject::GetIndex() const
{
    return m_index;
}

void CBaseObject::CopyCloneFields(CBaseObject& clone) const
{
    clone.m_hidden = 0;
    clone.m_kind = GetObjectKind();
    clone.m_index = GetIndex();
    clone.m_colour = GetColor();
    clone.m_displayRect = m_displayRect;
    clone.m_templateRect = m_templateRect;
    clone.m_rotation = m_rotation;
}
