#include "framework/files/whole_file.h"

#include <algorithm>

#include "data_format/code_page.h"
#include "data_format/letters.h"

namespace kadro {
namespace {

/// Characters outside the code page stay as they are, so that they remain distinct.
std::u32string case_folded(std::string_view utf8) {
    std::u32string folded;
    while (!utf8.empty()) {
        const char32_t character = code_page::utf8_take(utf8);
        const auto byte = from_unicode(character);
        folded += byte ? to_unicode(char_upper(*byte)) : character;
    }
    return folded;
}

/// Others who may write in the folder may plant something under the first temporary name; a few
/// more keep such a thing from blocking every save.
constexpr int spare_temporary_names = 9;

Path temporary_name(const Path& target, int spare) {
    std::string name = '.' + target.filename().string();
    if (spare > 0)
        name += '.' + std::to_string(spare);
    return target.parent_path() / (name + ".tmp");
}

}  // namespace

bool same_name_ignoring_case(const Path& first, const Path& second) {
    return case_folded(first.string()) == case_folded(second.string());
}

std::optional<Path> file_find(Files& files, const Path& file) {
    if (files.modified(file))
        return file;
    auto names = files.list(file.has_parent_path() ? file.parent_path() : files.working_folder());
    std::ranges::sort(names);
    for (const std::string& name : names)
        if (same_name_ignoring_case(name, file.filename()))
            return file.parent_path() / name;
    return std::nullopt;
}

FileContent file_load(Files& files, const Path& file) {
    return files.read(file_find(files, file).value_or(file));
}

bool file_save(Files& files, const Path& file, std::string_view bytes) {
    const Path target = file_find(files, file).value_or(file);
    for (int spare = 0; spare <= spare_temporary_names; ++spare) {
        const Path temporary = temporary_name(target, spare);
        const auto output = files.create(temporary, target);
        // Whatever stood under the name already is left alone: it is not ours to remove.
        if (!output) {
            if (files.save_obstacle(target, temporary, bytes.size()).kind ==
                SaveObstacle::Kind::name_taken)
                continue;
            return false;
        }
        if (output->write(bytes) && output->close() && files.rename(temporary, target))
            return true;
        files.remove(temporary);
        return false;
    }
    return false;
}

SaveObstacle file_save_obstacle(Files& files, const Path& file, std::size_t bytes) {
    const Path target = file_find(files, file).value_or(file);
    // As `file_save` does, past the names that others hold: a save that went on under another name
    // was kept out by something else. When every name is held, the first is named.
    std::optional<SaveObstacle> first_taken;
    for (int spare = 0; spare <= spare_temporary_names; ++spare) {
        SaveObstacle obstacle = files.save_obstacle(target, temporary_name(target, spare), bytes);
        if (obstacle.kind != SaveObstacle::Kind::name_taken)
            return obstacle;
        if (!first_taken)
            first_taken = std::move(obstacle);
    }
    return *first_taken;
}

}  // namespace kadro
