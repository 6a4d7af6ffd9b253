#include "framework/files/file_damage.h"

#include <algorithm>
#include <array>

#include "data_format/header_records.h"
#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"

namespace kadro {
namespace {

namespace msg {
constexpr int incomplete = 234;
constexpr int end_cut_off = 235;
constexpr int count_differs = 236;
constexpr int kind_names = 237;  ///< one line for each of `counted_kinds`
constexpr int copy_kept = 238;
constexpr int work_goes_on = 239;
constexpr int copy_failed = 240;
}  // namespace msg

struct CountedKind {
    ElementKind kind;
    Field field;
};
constexpr std::array counted_kinds{
    CountedKind{ElementKind::subject, school_totals::subjects},
    CountedKind{ElementKind::school_class, school_totals::classes},
    CountedKind{ElementKind::teacher, school_totals::teachers},
    CountedKind{ElementKind::room, school_totals::rooms},
    CountedKind{ElementKind::lesson, school_totals::lessons},
};

/// The header block is merged from this many records at most.
constexpr std::size_t header_search_limit = 100;
constexpr std::string_view copy_base_name = "SAVE0";

int heads_count(const std::vector<DataRecord>& records, ElementKind kind) {
    return static_cast<int>(std::ranges::count_if(records, [&](const DataRecord& record) {
        return record.letter() == letter_of(kind) && record.is_head() &&
               record.character(entity_head::key) != separator_mark;
    }));
}

int kind_line(ElementKind kind) {
    const auto found = std::ranges::find(counted_kinds, kind, &CountedKind::kind);
    return static_cast<int>(found - counted_kinds.begin()) + 1;
}

bool untouched_copy_write(Files& files, const Path& file, const Path& copy) {
    const FileContent content = file_load(files, file);
    return content.status == ReadStatus::ok && file_save(files, copy, content.bytes);
}

}  // namespace

FileDamage file_damage_find(const RecordFile& file) {
    FileDamage damage{.records_read = static_cast<int>(file.records.size()),
                      .end_mark_missing = !file.end_mark};
    const auto head =
        std::span(file.records).first(std::min(file.records.size(), header_search_limit));
    const auto totals = std::ranges::find_if(
        head, [](const DataRecord& record) { return record.is(school_totals::code); });
    if (totals == head.end())
        return damage;
    for (const auto& [kind, field] : counted_kinds) {
        if (totals->is_blank(field))
            continue;
        const int stated = totals->number(field);
        if (const int read = heads_count(file.records, kind); read != stated)
            damage.counts.push_back({kind, stated, read});
    }
    return damage;
}

Path untouched_copy_name(const Path& file) {
    const FileName name = file_name_split(file);
    return file_name_join({.folder = name.folder, .base = std::string(copy_base_name)});
}

void file_damage_report(Console& console, const Path& file, const FileDamage& damage) {
    Files& files = console.platform().files();
    const Path copy = untouched_copy_name(file);
    // A copy that is the file itself is there already.
    const bool kept = same_name_ignoring_case(file_find(files, file).value_or(file),
                                              file_find(files, copy).value_or(copy)) ||
                      untouched_copy_write(files, file, copy);

    constexpr std::size_t name_width = 31;
    std::vector<std::string> lines{
        console.message_line(msg::incomplete, {.text = path_text(file, name_width)})};
    if (damage.end_mark_missing)
        lines.push_back(console.message_line(msg::end_cut_off, {.numbers = {damage.records_read}}));
    for (const CountMismatch& count : damage.counts)
        lines.push_back(console.message_line(
            msg::count_differs,
            {.numbers = {count.stated, count.read},
             .text_a = console.message_line(msg::kind_names, {}, kind_line(count.kind))}));
    lines.push_back(
        kept ? console.message_line(msg::copy_kept, {.text = path_text(copy, name_width)})
             : console.message_line(msg::copy_failed));
    lines.push_back(console.message_line(msg::work_goes_on));
    console.message_show({.kind = BoxKind::notice, .lines = std::move(lines)});
}

}  // namespace kadro
