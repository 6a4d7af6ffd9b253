// The names of data files, and the short form in which a data file remembers its own.
#pragma once

#include <string>
#include <string_view>

#include "data_format/data_record.h"
#include "platform/files.h"

namespace kadro {

inline constexpr std::string_view standard_base_name = "ZODAT";
inline constexpr std::string_view data_file_extension = "ZOK";
/// The file in the working folder through which the modules hand the work to each other.
inline constexpr std::string_view standard_data_file = "ZODAT.ZOK";

/// The parts of a path, as the file system spells them: never upper-cased, never cut.
struct FileName {
    Path folder;
    std::string base;
    std::string extension;  ///< without the dot

    friend bool operator==(const FileName&, const FileName&) = default;
};

FileName file_name_split(const Path& file);

/// An empty extension becomes that of data files.
Path file_name_join(const FileName& name);

/// The path that a user typed into a field, and a path as the screen shows it. A text longer than
/// `width` loses its beginning, not the file's name.
Path path_from_text(std::string_view text);
std::string path_text(const Path& path, std::size_t width = std::string::npos);
/// The room that a message gives a path in its placeholder: what a box line leaves beside the
/// words around it.
inline constexpr std::size_t message_path_width = 31;

/// The file that records B8 and D7 name; the standard name where they are blank. A name that would
/// lead out of its folder, or a folder of another operating system, counts as blank.
Path own_name_read(const DataRecord& access, const DataRecord& directory);

/// Makes B8 and D7 name the file. When they cannot hold its path whole, they are left blank and
/// the result is false: only the caller's own copy of the path then leads to the file.
bool own_name_store(Files& files, const Path& file, DataRecord& access, DataRecord& directory);

/// A data, format or settings file of the system, going by its name.
bool is_system_file(const Path& file);

}  // namespace kadro
