#pragma once

#include <QString>

#include <span>
#include <string_view>

// One picture the windows load by its numeric id.
struct PictureSpec
{
    int id;
    int width;
    int height;
    std::string_view name;
};

// Every picture of the program, ids 139 to 200 in ascending order.
std::span<const PictureSpec> PictureCatalog();

// The catalog entry of that id, or nullptr when the program has no picture of that id.
const PictureSpec* FindPicture(int id);

// Where the program loads the picture of that id from: ":/png/<id>.png".
QString PictureResourcePath(int id);
