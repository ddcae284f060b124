/*
 * Builds and walks an element's intrusive child list: a first-child pointer, sibling links, and a
 * cursor for FirstChild/NextChild iteration.
 */
#include "CXmlElement.h"

CXmlElement* CXmlElement::FirstChild()
{
    m_cursor = m_firstChild;
    return m_cursor;
}

CXmlElement* CXmlElement::NextChild()
{
    // Before any FirstChild, or once past the end, the cursor stays null and returns null.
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

void CXmlElement::AppendChild(CXmlElement* child, CXmlElement* lastChild)
{
    child->parent = this;
    if (lastChild == nullptr)
        m_firstChild = child;
    else
        lastChild->m_nextSibling = child;
}

void CXmlElement::ClearChildren()
{
    m_firstChild = nullptr;
    m_cursor = nullptr;
}
