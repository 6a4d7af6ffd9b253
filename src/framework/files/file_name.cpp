/*
 * Splits, joins and shortens paths, and carries a file's path into and out of the two records that
 * hold it. Paths are UTF-8 while record and screen text is in the code page, so text is converted
 * wherever it crosses over. Storing a name ends by reading it back with the same reader that later
 * opens the file, so the reader's rules also decide which paths can be stored. Whoever loosens or
 * tightens those rules changes the result of storing too.
 */
#include "framework/files/file_name.h"

#include <algorithm>
#include <array>

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/files/whole_file.h"

namespace kadro {
namespace {

bool has_control_character(std::string_view text) {
    // The character is taken as unsigned, since code page letters from 0x80 up could be negative
    // as plain char and would then count as control characters.
    return std::ranges::any_of(text, [](unsigned char character) { return character < ' '; });
}

std::string base_name_read(const DataRecord& access) {
    std::string_view base = access.text(file_access::base_name);
    // Only what stands before the first dot counts, so "PLAN.OLD" gives "PLAN"; without a dot,
    // `find` returns npos and the whole text stays.
    base = trimmed_right(base.substr(0, base.find('.')));
    const bool usable = !base.empty() && base.front() != ' ' && !has_control_character(base) &&
                        base.find_first_of("/\\:") == base.npos;
    return usable ? to_utf8(base) : std::string(standard_base_name);
}

Path folder_read(const DataRecord& directory) {
    const std::string_view folder = trimmed(directory.text(file_directory::path));
    // A slash is allowed here, unlike in the base name, because it separates folders. A blank
    // field passes as well and gives an empty path, which joins to the working folder.
    const bool usable =
        !has_control_character(folder) && folder.find_first_of("\\:") == folder.npos;
    return usable ? path_from_text(folder) : Path();
}

/// Empty for the working folder, relative below it, absolute elsewhere; ends in a separator.
std::string folder_text(const Path& folder, const Path& working_folder) {
    const Path relative = folder.lexically_relative(working_folder);
    if (relative == ".")
        return {};
    // The relative path is empty when the two have no common root, and begins with ".." when the
    // folder lies outside. From /a/b, the folder /a/b/c gives "c/", but /a/d gives "/a/d/".
    const bool below = !relative.empty() && *relative.begin() != "..";
    return path_text((below ? relative : folder) / "");
}

}  // namespace

FileName file_name_split(const Path& file) {
    const std::string extension = file.extension().string();
    return {.folder = file.parent_path().lexically_normal(),
            .base = file.stem().string(),
            .extension = extension.empty() ? extension : extension.substr(1)};
}

Path file_name_join(const FileName& name) {
    return name.folder /
           (name.base + '.').append(name.extension.empty() ? data_file_extension : name.extension);
}

Path path_from_text(std::string_view text) {
    return to_utf8(trimmed(text));
}

std::string path_text(const Path& path, std::size_t width) {
    constexpr std::string_view ellipsis = "...";
    const std::string text = from_utf8(path.string());
    // Sizes are compared after the conversion, in code page characters. With a width of 31, a text
    // of 40 becomes the dots and its last 28; a width of 3 or less has no room for more than the
    // dots, so the text is simply cut.
    if (text.size() <= width || width <= ellipsis.size())
        return text.substr(0, width);
    return std::string(ellipsis) + text.substr(text.size() - (width - ellipsis.size()));
}

Path own_name_read(const DataRecord& access, const DataRecord& directory) {
    return file_name_join({.folder = folder_read(directory), .base = base_name_read(access)});
}

bool own_name_store(Files& files, const Path& file, DataRecord& access, DataRecord& directory) {
    const Path working_folder = files.working_folder();
    const Path whole = (working_folder / file).lexically_normal();

    // The whole area is cleared first, so that a standard name leaves it blank, which reads back
    // as the standard name.
    access.clear(file_access::base_name_area);
    if (!same_name_ignoring_case(whole.stem(), standard_base_name))
        access.set(file_access::base_name, path_text(whole.stem()));
    directory.set(file_directory::path, folder_text(whole.parent_path(), working_folder));

    // This catches whatever the fields cannot carry: a text cut to the field's width, an extension
    // other than the standard one, or a dot in the base name, as "A.B.ZOK" reads back as "A.ZOK".
    // The folder must match exactly, the file name in any letter case.
    const Path read_back = (working_folder / own_name_read(access, directory)).lexically_normal();
    if (read_back.parent_path() == whole.parent_path() &&
        same_name_ignoring_case(read_back.filename(), whole.filename()))
        return true;
    access.clear(file_access::base_name_area);
    directory.clear(file_directory::path);
    return false;
}

bool is_system_file(const Path& file) {
    constexpr std::array extensions{"ZO", "KZO", "TZO", "VZO", "SDD", "SDF"};
    const std::string extension = text_upper(file_name_split(file).extension);
    // A data file may have any first letter in its extension.
    const bool data_file = extension.size() == data_file_extension.size() &&
                           extension.ends_with(data_file_extension.substr(1));
    return data_file || std::ranges::find(extensions, extension) != extensions.end() ||
           same_name_ignoring_case(file.filename(), "ZODAT.DAT");
}

}  // namespace kadro
