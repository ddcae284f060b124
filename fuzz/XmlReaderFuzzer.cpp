// Any bytes through the XML reader: it must never crash, hang or leak, and its tree must keep the
// reader's promises (line breaks and tabs gone, texts trimmed, parents consistent).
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

bool IsTrimmed(QStringView text)
{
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
    for (const QChar c : parser.Document())
        Require(c != u'\n' && c != u'\r' && c != u'\t');

    std::vector<const CXmlElement*> pending{&parser.Root()};
    while (!pending.empty())
    {
        const CXmlElement* element = pending.back();
        pending.pop_back();
        Require(IsTrimmed(element->text));
        Require(IsTrimmed(element->attributes));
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
