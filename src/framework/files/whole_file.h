// Finding, loading and safely replacing whole files.
#pragma once

#include <optional>
#include <string_view>

#include "platform/files.h"

namespace kadro {

bool same_name_ignoring_case(const Path& first, const Path& second);

/// The path under which the file exists, whatever the letter case of its name. An exact match wins.
std::optional<Path> file_find(Files& files, const Path& file);

/// The bytes of the file that `file_find` finds.
FileContent file_load(Files& files, const Path& file);

/// Replaces the file, under the letter case in which it exists, or creates it. After a failure the
/// old file is untouched; there is no moment at which a part of the new one stands under its name.
/// A temporary name that something else holds is passed over for another.
[[nodiscard]] bool file_save(Files& files, const Path& file, std::string_view bytes);

/// After `file_save` of that many bytes failed: what stands in its way, past the temporary names
/// that the save passed over.
SaveObstacle file_save_obstacle(Files& files, const Path& file, std::size_t bytes);

}  // namespace kadro
