// Any bytes through the XML reader: it must never crash, hang or leak, and its tree must keep the
// reader's promises (no line breaks or tabs left, texts trimmed, parents consistent).
#include "FuzzSupport.h"
#include "TemplateJson.h"
#include "templatefile/CXmlParser.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Trimmed, and without the line breaks and tabs that the reader turns into blanks or drops.
bool IsClean(QStringView text)
{
    for (const QChar c : text)
    {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            return false;
    }
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzedEditor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CXmlParser parser;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (LoadXmlBytes(parser, bytes) == 0)
        return 0;
    std::vector<const CXmlElement*> pending{&parser.Root()};
    while (!pending.empty())
    {
        const CXmlElement* element = pending.back();
        pending.pop_back();
        Require(IsClean(element->text));
        Require(IsClean(element->attributes));
        Require(!element->name.contains(u'\n') && !element->name.contains(u'\r') &&
                !element->name.contains(u'\t'));
        for (const CXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement())
        {
            Require(child->parent == element);
            pending.push_back(child);
        }
    }
    Require(XmlTreeToJson(parser.Root()).endsWith('\n'));
    return 0;
}
