#pragma once

#include <QString>
#include <QStringView>

class CXmlParser;

// One element of the XML reader's tree: its name, the raw text of its attributes, its trimmed text
// and its children in document order. Elements are made and owned by their CXmlParser, and their
// texts are views of the parser's document: both live exactly as long as the parser's current
// tree. Copy a text (toString) to keep it longer. The children form an intrusive list, so a tree of
// any depth is built and freed without recursion.
class CXmlElement final
{
public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;
    virtual ~CXmlElement() = default;

    // The first child (none when there is none); the child cursor moves to it.
    CXmlElement* FirstChild();
    // The child after the cursor (none at the end); the cursor moves to it.
    CXmlElement* NextChild();

    // Walks the children without touching the cursor.
    const CXmlElement* FirstChildElement() const { return m_firstChild; }
    const CXmlElement* NextSiblingElement() const { return m_nextSibling; }
    int ChildCount() const;

    QStringView name;
    QStringView attributes;
    QStringView text;
    QString spare_text;
    CXmlElement* parent = nullptr;

private:
    friend class CXmlParser;
    friend void ResetXmlParser(CXmlParser& parser);

    // Links `child` after `lastChild` (none: as the first child).
    void AppendChild(CXmlElement* child, CXmlElement* lastChild);
    // Forgets the children (their owner frees them) and resets the cursor.
    void ClearChildren();

    CXmlElement* m_firstChild = nullptr;
    CXmlElement* m_nextSibling = nullptr;
    CXmlElement* m_cursor = nullptr;
};
