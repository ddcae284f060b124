/*
 * Owns at most one QImage behind the bitmap pointer and draws it with QPainter. Each loader
 * releases the old picture before reading. Every draw call ends in Draw, which draws directly when
 * the picture is opaque and not grey. Otherwise Draw draws a copy recoloured by
 * SetImageAttributes. The OnImage calls just open a painter on the target image.
 */
#include "CGdipImgHelper.h"

#include "resources/PictureCatalog.h"
#include "resources/PictureResources.h"
#include "templatefile/FilePath.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>

CGdipImgHelper::~CGdipImgHelper()
{
    Release();
}

bool CGdipImgHelper::LoadFromResource(int id)
{
    Release();
    InitPictureResources();
    if (FindPicture(id) == nullptr)
        return false;
    QImage picture(PictureResourcePath(id));
    if (picture.isNull())
        return false;
    // Loaded pictures are kept premultiplied; a failed lookup or decode has already released the
    // old picture.
    bitmap = std::make_unique<QImage>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return true;
}

void CGdipImgHelper::LoadFromFile(const QString& path)
{
    // The path is kept even when loading fails.
    file_path = path;
    Release();
    // A picture that is not a regular file (a FIFO would wait for ever) stays empty.
    QFile file;
    QImage picture;
    if (OpenRegularFile(file, path))
        picture.load(&file, nullptr);
    // A failed open or decode leaves picture null, and converting it gives another null image, so
    // the holder owns a null QImage that the draw calls skip.
    bitmap = std::make_unique<QImage>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

bool CGdipImgHelper::CreateSurface(int width, int height)
{
    if (width < 0 || height < 0)
        return false;
    Release();
    // Surfaces are straight ARGB, unlike loaded pictures. A zero size gives a null image, which
    // the draw calls skip.
    bitmap = std::make_unique<QImage>(width, height, QImage::Format_ARGB32);
    bitmap->fill(Qt::transparent);
    return true;
}

void CGdipImgHelper::Release()
{
    bitmap.reset();
}

void CGdipImgHelper::Draw(QPainter& target, const QRect& destination, const QRect& source,
                          int grey) const
{
    // save and restore keep the smoothing hint from leaking into the caller's painter.
    target.save();
    // Smoothing is on only when scaling, so a one-to-one draw copies pixels unchanged.
    target.setRenderHint(QPainter::SmoothPixmapTransform, destination.size() != source.size());
    if (picture_alpha == 255 && grey == 0)
        target.drawImage(destination, *bitmap, source);
    else
        target.drawImage(destination,
                         SetImageAttributes(bitmap->copy(source), picture_alpha, grey));
    target.restore();
}

void CGdipImgHelper::DrawImage(QPainter* target, int x, int y, int width, int height,
                               int grey) const
{
    if (target == nullptr || !bitmap || bitmap->isNull() || width <= 0 || height <= 0)
        return;
    Draw(*target, QRect(x, y, width, height), bitmap->rect(), grey);
}

void CGdipImgHelper::DrawImageStrip(QPainter* target, const Rect& destination, int sourceTop,
                                    int sourceWidth, int sourceHeight) const
{
    if (target == nullptr || !bitmap || bitmap->isNull() || destination.Width() <= 0 ||
        destination.Height() <= 0)
        return;
    Draw(*target,
         QRect(destination.left, destination.top, static_cast<int>(destination.Width()),
               static_cast<int>(destination.Height())),
         QRect(0, sourceTop, sourceWidth, sourceHeight), 0);
}

void CGdipImgHelper::DrawImageStripOnImage(QImage* target, const Rect& destination, int sourceWidth,
                                           int sourceHeight) const
{
    if (target == nullptr || target->isNull())
        return;
    QPainter painter(target);
    // The strip always starts at the top of the picture, and the local painter finishes with the
    // image when it leaves scope.
    DrawImageStrip(&painter, destination, 0, sourceWidth, sourceHeight);
}

void CGdipImgHelper::DrawImageOnImage(QImage* target, int x, int y, int width, int height) const
{
    if (target == nullptr || target->isNull())
        return;
    QPainter painter(target);
    DrawImage(&painter, x, y, width, height, 0);
}

QImage SetImageAttributes(const QImage& picture, int pictureAlpha, int grey)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // Example: a pictureAlpha of 128 gives a factor of about 0.502, so an opaque pixel ends with
    // alpha 128.
    const double alphaFactor = std::clamp(pictureAlpha, 0, 255) / 255.0;
    for (int y = 0; y < result.height(); ++y)
    {
        auto* const line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
        {
            const QRgb pixel = line[x];
            int red = qRed(pixel);
            int green = qGreen(pixel);
            int blue = qBlue(pixel);
            if (grey != 0)
            {
                // Example: pure red (255, 0, 0) gives 76.5, which rounds to 77.
                const int luminance = std::clamp(
                    static_cast<int>(std::lround(0.3 * red + 0.59 * green + 0.11 * blue)), 0, 255);
                red = green = blue = luminance;
            }
            const int alpha = static_cast<int>(std::lround(qAlpha(pixel) * alphaFactor));
            line[x] = qRgba(red, green, blue, alpha);
        }
    }
    return result;
}
