#pragma once

#include "model/Rect.h"

#include <QImage>
#include <QString>

#include <memory>

class QPainter;

// Holds one picture of the program (or of a file, or an empty surface) and draws it, whole or by
// strips, plainly or with a picture alpha, or in grey.
class CGdipImgHelper
{
public:
    CGdipImgHelper() = default;
    CGdipImgHelper(const CGdipImgHelper&) = delete;
    CGdipImgHelper& operator=(const CGdipImgHelper&) = delete;
    virtual ~CGdipImgHelper();

    // The program's picture of that id; false (and an empty holder) when there is none.
    bool LoadFromResource(int id);
    // A picture file; one that cannot be decoded, or that is not a regular file, leaves a holder
    // that draws nothing.
    void LoadFromFile(const QString& path);
    // An empty, fully transparent 32-bit ARGB surface; false for a negative size, which keeps
    // the picture held so far.
    bool CreateSurface(int width, int height);
    void Release();

    // The whole picture into (x, y, width, height); grey draws its luminance.
    void DrawImage(QPainter* target, int x, int y, int width, int height, int grey) const;
    // The source rectangle (0, sourceTop, sourceWidth, sourceHeight) stretched into `destination`.
    void DrawImageStrip(QPainter* target, const Rect& destination, int sourceTop, int sourceWidth,
                        int sourceHeight) const;
    void DrawImageStripOnImage(QImage* target, const Rect& destination, int sourceWidth,
                               int sourceHeight) const;
    void DrawImageOnImage(QImage* target, int x, int y, int width, int height) const;

    QImage* GetBitmap() { return bitmap.get(); }
    const QImage* GetBitmap() const { return bitmap.get(); }

    // 0-255, applied to the whole picture; 255 is opaque.
    int picture_alpha = 255;
    QString file_path;

private:
    void Draw(QPainter& target, const QRect& destination, const QRect& source, int grey) const;

    std::unique_ptr<QImage> bitmap;
};

// The picture with the colour matrix of the draws applied per pixel: the alpha scaled by
// pictureAlpha / 255 and, with grey, every colour channel replaced by 0.3 R + 0.59 G + 0.11 B.
QImage SetImageAttributes(const QImage& picture, int pictureAlpha, int grey);
