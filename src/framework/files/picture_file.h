// Pictures in .BMP files, for the start screen and for printed timetables.
#pragma once

#include "platform/drawing.h"

#include <memory>
#include <string_view>

namespace kadro {

class Console;
class Files;

/// Null stands for no picture.
using Picture = std::shared_ptr<const Bitmap>;

/// 1, 4, 8, 24 or 32 bits a pixel, plain or run-length coded. A damaged file is no picture.
Picture bitmap_decode(std::string_view bytes);

/// The picture of that name in the working folder: up to eight characters, ended by '.' or a blank.
Picture picture_load(Files& files, std::string_view name);

/// The same, but the user chooses a file when the name is "?" or there is none of that name.
Picture picture_load(Console& console, std::string_view name);

}  // namespace kadro
