#include "CXmlElement.h"

CXmlElement* CXmlElement::FirstChild()
{
    m_cursor = m_firstChild;
    return m_cursor;
}

CXmlElement* CXmlElement::NextChild()
{
    if (m_cursor != nullptr)
        m_cursor = m_cursor->m_nextSibling;
    return m_cursor;
}

int CXmlElement::ChildCount() const
{
    int count = 0;
    for (const CXmlElement* child = m_firstChild; child != nullptr; child = child->m_nextSibling)
        ++count;
    return count;
}

void CXmlElement::AppendChild(CXmlElement* child)
{
    child->parent = this;
    if (m_lastChild == nullptr)
        m_firstChild = child;
    else
        m_lastChild->m_nextSibling = child;
    m_lastChild = child;
}

void CXmlElement::ClearChildren()
{
    m_firstChild = nullptr;
    m_lastChild = nullptr;
    m_cursor = nullptr;
}
