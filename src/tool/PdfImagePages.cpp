/*
 * Writes a PDF whose A4 pages each show images that were already converted and compressed by
 * MakePdfImage. WritePdfImagePages reserves object numbers for the catalog, page tree and document
 * info first, so every page can point at the tree before the tree exists. It then streams each
 * image once, at its first use, followed by each page's content stream and page object, and writes
 * the three reserved objects last. PdfFile records the byte offset of each object as it goes,
 * which Finish needs to build the cross-reference table and trailer. Every byte goes through one
 * QSaveFile, which is committed only when all of that succeeded.
 */
#include "PdfImagePages.h"

#include <QSaveFile>

#include <cstring>

namespace
{
// A PDF file written object by object, each one's offset noted for the cross-reference table.
class PdfFile
{
public:
    explicit PdfFile(QIODevice& device) : m_device(device)
    {
        // The second comment line holds bytes above 127, the usual PDF marker that tells readers
        // the file carries binary data.
        Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }

    // The number the next object will get: objects are numbered from 1 in the order they are
    // reserved, and each reserved number must be written once.
    int Reserve()
    {
        // -1 marks a number that is reserved but not yet written; Finish refuses to complete while
        // any remain.
        m_offsets.push_back(-1);
        // The returned number is the new size, so the first call gives 1, and object N lives at
        // index N-1.
        return static_cast<int>(m_offsets.size());
    }

    void Object(int number, const QByteArray& dictionary, const QByteArray* stream = nullptr)
    {
        // The number must come from Reserve, or the index falls outside the vector. The offset is
        // taken before writing, so it points at the "N 0 obj" line.
        m_offsets[static_cast<std::size_t>(number - 1)] = m_written;
        Write(QByteArray::number(number) + " 0 obj\n" + dictionary + "\n");
        if (stream != nullptr)
        {
            Write("stream\n");
            Write(*stream);
            Write("\nendstream\n");
        }
        Write("endobj\n");
    }

    bool Finish(int root, int info)
    {
        const qint64 table = m_written;
        // Object 0 is the mandatory free entry, so the count is one more than the objects: three
        // reserved objects give "0 4".
        QByteArray xref = "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n";
        xref += "0000000000 65535 f \n";
        for (const qint64 offset : m_offsets)
        {
            // Nothing of the table is written in this case, and the caller then skips the commit.
            if (offset < 0)
                return false;
            // Offsets are zero-padded to ten digits, so 15 becomes 0000000015, which keeps every
            // entry at the fixed 20 bytes.
            xref += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        }
        Write(xref);
        // startxref must give the offset of the "xref" keyword, which is why table was captured
        // before the table was written.
        Write("trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " +
              QByteArray::number(root) + " 0 R /Info " + QByteArray::number(info) +
              " 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
        return m_ok;
    }

private:
    void Write(const QByteArray& bytes)
    {
        // m_written grows by the intended size even after a short write, so later offsets stay
        // consistent; the failure only surfaces through m_ok in Finish.
        if (m_device.write(bytes) != bytes.size())
            m_ok = false;
        m_written += bytes.size();
    }

    QIODevice& m_device;
    std::vector<qint64> m_offsets;
    qint64 m_written = 0;
    bool m_ok = true;
};

// Two fixed decimals: 10 gives "10.00" and 595.28 gives "595.28".
QByteArray Number(double value)
{
    return QByteArray::number(value, 'f', 2);
}

// A PDF literal string of Latin-1 text, its delimiters and backslashes escaped.
QByteArray LiteralString(const QString& text)
{
    QByteArray out = "(";
    for (const char c : text.toLatin1())
    {
        // For example, a(b becomes (a\(b), so the string's parentheses cannot end the literal
        // early.
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

// Only an index inside the vector that has compressed data can be drawn; the empty result of a
// null picture is rejected here.
bool Placeable(const std::vector<PdfImage>& images, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < images.size() &&
           !images[static_cast<std::size_t>(index)].deflated.isEmpty();
}
} // namespace

PdfImage MakePdfImage(const QImage& picture)
{
    if (picture.isNull())
        return PdfImage();
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // The pixels are copied row by row because QImage pads each scanline to 4 bytes. A width of
    // 101 gives 303 data bytes but a 304-byte scanline, while the PDF stream must be tightly
    // packed.
    const qsizetype row = qsizetype{rgb.width()} * 3;
    QByteArray pixels(row * rgb.height(), Qt::Uninitialized);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels.data() + row * y, rgb.constScanLine(y), static_cast<std::size_t>(row));
    // qCompress gives a zlib stream after four bytes of length, which PDF does not want.
    return PdfImage{rgb.width(), rgb.height(), qCompress(pixels, 6).mid(4)};
}

bool WritePdfImagePages(const QString& path, const std::vector<PdfImage>& images,
                        const std::vector<PdfPage>& pages, const QString& title)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    PdfFile pdf(file);
    // Reserving these three first makes them objects 1, 2 and 3.
    const int catalog = pdf.Reserve();
    const int tree = pdf.Reserve();
    const int info = pdf.Reserve();
    // 0 means "not written yet", which is safe because valid object numbers start at 1.
    std::vector<int> imageObjects(images.size(), 0);
    QByteArray kids;
    for (const PdfPage& page : pages)
    {
        QByteArray resources;
        QByteArray content;
        for (const PdfPlacement& placement : page.placements)
        {
            if (!Placeable(images, placement.image))
                continue;
            const auto index = static_cast<std::size_t>(placement.image);
            // Each image is embedded once; later placements on any page reuse the same object
            // number.
            if (imageObjects[index] == 0)
            {
                const PdfImage& image = images[index];
                imageObjects[index] = pdf.Reserve();
                pdf.Object(imageObjects[index],
                           "<< /Type /XObject /Subtype /Image /Width " +
                               QByteArray::number(image.width) + " /Height " +
                               QByteArray::number(image.height) +
                               " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode "
                               "/Length " +
                               QByteArray::number(image.deflated.size()) + " >>",
                           &image.deflated);
            }
            // The resource name comes from the image index, so the same image is always /Im
            // followed by the same number.
            const QByteArray name = "/Im" + QByteArray::number(placement.image);
            resources += name + " " + QByteArray::number(imageObjects[index]) + " 0 R ";
            // The cm matrix scales the image's unit square to the placement's size and moves it
            // into position. Width 100, height 50 at (20, 30) gives "q 100.00 0 0 50.00 20.00
            // 30.00 cm /Im0 Do Q".
            content += "q " + Number(placement.width) + " 0 0 " + Number(placement.height) + " " +
                       Number(placement.x) + " " + Number(placement.y) + " cm " + name + " Do Q\n";
        }
        // A page with no drawable placements still gets an empty content stream.
        const int contents = pdf.Reserve();
        pdf.Object(contents, "<< /Length " + QByteArray::number(content.size()) + " >>", &content);
        const int pageObject = pdf.Reserve();
        pdf.Object(pageObject, "<< /Type /Page /Parent " + QByteArray::number(tree) +
                                   " 0 R /MediaBox [0 0 " + Number(kA4Width) + " " +
                                   Number(kA4Height) + "] /Resources << /XObject << " + resources +
                                   ">> >> /Contents " + QByteArray::number(contents) + " 0 R >>");
        // Kids follow the order of pages, which sets the page order in the document.
        kids += QByteArray::number(pageObject) + " 0 R ";
    }
    // These fill the three slots reserved at the start, so Finish finds no unwritten number.
    pdf.Object(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(tree) + " 0 R >>");
    pdf.Object(tree, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                         QByteArray::number(pages.size()) + " >>");
    pdf.Object(info, "<< /Title " + LiteralString(title) + " /Producer (panelora-tool) >>");
    // If this is false, the uncommitted QSaveFile discards its temporary file when destroyed, and
    // any existing file stays untouched.
    return pdf.Finish(catalog, info) && file.commit();
}
