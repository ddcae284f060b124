#pragma once

#include <QByteArray>
#include <QJsonObject>

class CXmlElement;
class TemplateDocument;

// What Open put in a document: the template header, the canvas size and the layers bottom first,
// with every field of each layer and its template objects.
QJsonObject TemplateToJson(const TemplateDocument& document);

// The XML reader's tree as compact JSON ({"name", "attributes", "text", "children"}), written
// without recursion and without indentation, so a tree of any depth can be printed.
QByteArray XmlTreeToJson(const CXmlElement& root);
