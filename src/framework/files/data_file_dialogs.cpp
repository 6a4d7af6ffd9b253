/*
 * Reads and saves record files on behalf of the user, explains what went wrong, and lets the user
 * choose a file. The data folder is told the content at reading and after saving, which is how
 * record_file_save notices that a file has changed in between. When a save fails, the obstacle
 * found on disk is turned into message lines by save_obstacle_lines, which save_failure_show and
 * read_failure_show use as well. A file is chosen either in the system's dialog, with checks that
 * lead back to it, or from a list with a preview; header_lines_show fills that preview and also
 * the window of data_file_header_show.
 */
#include "framework/files/data_file_dialogs.h"

#include <algorithm>

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/files/scrambler.h"
#include "framework/files/whole_file.h"
#include "framework/lists/pick_list.h"
#include "platform/dialogs.h"

namespace kadro {
namespace {

namespace msg {
constexpr int wrong_extension = 104;
constexpr int no_such_file = 105;
constexpr int overwrite = 108;
constexpr int wrong_record_length = 201;
constexpr int bad_line = 231;
constexpr int more_bad_lines = 232;
constexpr int file_left_alone = 233;
constexpr int header = 314;
constexpr int footer = 315;
constexpr int read_or_cancel = 318;
constexpr int directory_of = 420;
constexpr int too_many_records = 10161;
constexpr int other_encoding = 9767;
constexpr int changed_on_disk = 9730;
constexpr int overwrite_changed = 9731;
constexpr int folder_in_the_way = 9732;
constexpr int not_a_file = 9733;
constexpr int read_only_file = 9734;
constexpr int other_users_file = 9735;
constexpr int folder_protected = 9736;
constexpr int name_taken = 9737;
constexpr int disk_full = 9738;
constexpr int cause_unknown = 9739;
constexpr int no_folder = 9752;
constexpr int file_left_as_it_was = 9740;
}  // namespace msg

/// The text of each obstacle, in the order of its kinds.
constexpr std::array obstacle_messages{
    msg::cause_unknown,  msg::folder_in_the_way, msg::not_a_file,
    msg::read_only_file, msg::other_users_file,  msg::folder_protected,
    msg::name_taken,     msg::disk_full,         msg::no_folder,
};

// The limit is applied after sorting, so the names that come first are the ones kept.
constexpr std::size_t most_files_listed = 150;
constexpr int pattern_width = 28;

// data_file_list_choose defines this layout from list_window before pick_list_run refers to it by
// number.
constexpr int list_layout = 4;
// The list and its preview are open at the same time, so their slots must differ.
const WindowRequest list_window{
    .slot = 4, .row = 3, .column = 63, .height = 20, .width = 14, .scroll_bar = true};
const WindowRequest pattern_window{.slot = 3, .row = 2, .column = 28, .height = 3, .width = 48};
const WindowRequest preview_window{.slot = 5, .row = 8, .column = 28, .height = 6, .width = 32};

// Which record of the file header is shown, and in which row of the preview window.
struct PreviewLine {
    std::string_view code;
    int row;
};
// Rows 2 and 5 are left out because header_lines_show puts its two headings there.
constexpr std::array<PreviewLine, 4> preview_lines{{{"A8", 3}, {"A9", 4}, {"B6", 6}, {"B7", 7}}};

/// The first letter of an extension is free, so that a school can mark its variants.
bool extension_fits(const FileName& name, const FileName& expected) {
    // Just the second and third letters count, in either case: where DAT is expected, KAT and dat
    // fit, but DOT does not.
    return text_upper(columns_of(name.extension, 2, 2)) ==
           text_upper(columns_of(expected.extension, 2, 2));
}

/// A text editor of our day writes an accented letter as two bytes, a lead byte from 0xC2 and one
/// from 0x80 to 0xBF, which in code page 850 are two other characters. A file in which every byte
/// above 0x7F belongs to such a pair, and which has one, was most likely saved so.
bool looks_like_utf8(Files& files, const Path& file) {
    const FileContent content = file_load(files, file);
    if (content.status != ReadStatus::ok)
        return false;
    // Stays false for a file of plain ASCII, which reads the same in both encodings and so gives
    // no reason for the hint.
    bool paired = false;
    const std::string& bytes = content.bytes;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80)
            continue;
        // The lead byte tells the length of the sequence: 0xC3 starts two bytes, 0xE2 three. From
        // 0x80 to 0xC1 no sequence can start, and the 0 rules the file out.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        // The length is checked against the end first, so that the loop below does not read past a
        // sequence that is cut off.
        if (length == 0 || at + length > bytes.size())
            return false;
        for (std::size_t next = 1; next < length; ++next)
            if ((static_cast<unsigned char>(bytes[at + next]) & 0xC0) != 0x80)
                return false;
        // The loop itself adds the last step: after a pair at 4 and 5, this makes 5 and the loop
        // goes on at 6.
        at += length - 1;
        paired = true;
    }
    return paired;
}

/// Whether the file will do; if not, the user has been told or has declined.
bool data_file_name_check(Console& console, const Path& file, const DataFileRequest& request) {
    const bool exists = file_find(console.platform().files(), file).has_value();
    if (!request.for_writing && !exists) {
        console.message_show(msg::no_such_file, BoxKind::notice);
        return false;
    }
    // The order matters: the question is the last operand, so it appears just when an existing
    // file would be overwritten and the request does not allow that unasked. An answer other than
    // yes declines.
    return !request.for_writing || !exists || request.overwrites_unasked ||
           console.message_show(msg::overwrite, BoxKind::nothing_preset) == Answer::yes;
}

/// '*' stands for any run of characters and '?' for one.
bool pattern_matches(std::string_view pattern, std::string_view name) {
    // matched[n]: the pattern so far matches the first n characters of the name.
    std::vector<bool> matched(name.size() + 1);
    // An empty pattern matches the empty start of a name.
    matched[0] = true;
    for (const char wanted : pattern) {
        if (wanted == '*') {
            // A run may be empty or of any length, so from the shortest start that matches, the
            // longer ones match too. If none matches, there is nothing to fill.
            std::fill(std::find(matched.begin(), matched.end(), true), matched.end(), true);
            continue;
        }
        // Goes downwards because matched[n - 1] must still be the result for the pattern without
        // this character. For "A*C" and "ABC", the star leaves 1 to 3 matched, and the C then
        // keeps just 3.
        for (std::size_t n = name.size(); n > 0; --n)
            matched[n] = matched[n - 1] && (wanted == '?' || wanted == name[n - 1]);
        // A pattern with a letter or '?' in it needs at least one character.
        matched[0] = false;
    }
    return matched.back();
}

std::vector<Path> data_file_list_read(Files& files, const Path& pattern) {
    const auto capitals = [](const Path& name) { return text_upper(path_text(name)); };
    // A pattern without a folder looks in the working folder, a relative one starts from there,
    // and an absolute one replaces it.
    const Path folder = files.working_folder() / pattern.parent_path();
    // Pattern and names are both compared in capitals, so case makes no difference. A pattern that
    // names just a folder lists it with the preset pattern.
    const std::string wanted =
        capitals(pattern.has_filename() ? pattern.filename() : file_name_join({.base = "*"}));
    std::vector<Path> found;
    for (const std::string& name : files.list(folder))
        if (pattern_matches(wanted, capitals(name)))
            found.push_back((folder / name).lexically_normal());
    std::ranges::sort(found, {}, capitals);
    // The minimum keeps resize from adding empty paths to a short list: 40 files stay 40, while
    // 200 become 150.
    found.resize(std::min(found.size(), most_files_listed));
    return found;
}

std::optional<Path> pattern_ask(Console& console) {
    const OpenWindow window(console.windows(), pattern_window);
    console.window_message_show(msg::directory_of, 2, 2);
    // The field starts with a pattern already in it, so Enter alone is enough, and is filled with
    // blanks to its full width.
    std::string pattern = padded(path_text(file_name_join({.base = "*"})), pattern_width);
    if (console.field_input(pattern, 3, 2, {.lower_case = true}).key == Key::escape)
        return std::nullopt;
    return path_from_text(pattern);
}

/// Into the current window.
void header_lines_show(Console& console, const Path& file) {
    console.window_message_show(msg::header, 2, 2, Colour::highlight);
    console.window_message_show(msg::footer, 5, 2, Colour::highlight);

    // Kept in a variable of its own, because the view passed to records_decode points into it.
    const std::string bytes = file_load(console.platform().files(), file).bytes;
    // Decoding stops before the first scrambled record, so the preview needs no key. A shorter
    // file is taken as far as it goes.
    const RecordFile head = records_decode(
        std::string_view(bytes).substr(0, first_scrambled_record * DataRecord::file_size));
    for (const DataRecord& record : head.records)
        for (const PreviewLine& line : preview_lines)
            if (record.is(line.code))
                console.window_text_show(record.text(DataRecord::body), line.row, 4);
}

}  // namespace

RecordFile record_file_read(Console& console, const Path& file, RecordLayout layout) {
    Files& files = console.platform().files();
    const FileContent content = file_load(files, file);
    // A failed read says nothing about the content, so what was seen before stays on record. Any
    // other status without content is noted as nothing, so that the folder knows there was none.
    if (content.status != ReadStatus::failed)
        console.data_folder().seen(files, file,
                                   content.status == ReadStatus::ok
                                       ? std::optional<std::string_view>(content.bytes)
                                       : std::nullopt);
    // Without content the status is passed on, and it is for the caller to report it.
    RecordFile result = content.status == ReadStatus::ok ? records_decode(content.bytes, layout)
                                                         : RecordFile{.status = content.status};
    if (result.ok() && std::ssize(result.records) > max_record_count) {
        console.message_show(msg::too_many_records, BoxKind::notice,
                             {.text = path_text(file, message_path_width)});
        // The records are dropped, and too_large tells the caller this case from a file that could
        // not be read.
        return {.status = ReadStatus::failed, .too_large = true};
    }
    if (result.bad_records == 0)
        return result;
    // The first such line is the one to mend; the others most often share its cause.
    std::vector messages{msg::wrong_record_length, msg::bad_line};
    // This message counts the lines after the first: with 4 bad lines it says 3.
    if (result.bad_records > 1)
        messages.push_back(msg::more_bad_lines);
    // Loads the file once more, but only after bad lines were found. An accented letter saved as
    // two bytes makes its line too long, so the encoding may be the cause.
    if (looks_like_utf8(console.platform().files(), file))
        messages.push_back(msg::other_encoding);
    messages.push_back(msg::file_left_alone);
    console.message_show(
        {.messages = messages,
         .kind = BoxKind::notice,
         .arguments = {.text = path_text(file, message_path_width),
                       .numbers = {result.first_bad_line, result.bad_records - 1}}});
    // The result is returned in spite of the bad lines, and bad_records lets the caller decide
    // what to do with it.
    return result;
}

bool record_file_save(Console& console, const Path& file, std::span<const DataRecord> records,
                      int failure_message, RecordLayout layout) {
    Files& files = console.platform().files();
    DataFolder& folder = console.data_folder();
    const MessageArguments named{.text = path_text(file, message_path_width),
                                 .text_e = path_text(file, message_path_width)};
    // The user is asked just when the file differs from what was last seen. Declining returns
    // false like a failed save, but without a further message.
    if (folder.changed_since_seen(files, file) &&
        console.message_show({msg::changed_on_disk, msg::overwrite_changed}, BoxKind::no_preset,
                             named) != Answer::yes)
        return false;
    const std::string bytes = records_encode(records, layout);
    if (file_save(files, file, bytes)) {
        // The folder must learn the new content, or the next save would take this one for a change
        // made by somebody else.
        folder.seen(files, file, bytes);
        return true;
    }
    std::vector lines{console.message_line(failure_message, named)};
    // The cause is looked for only after the save has failed; the size goes along because the
    // space needed can be the obstacle.
    std::ranges::move(save_obstacle_lines(console, file_save_obstacle(files, file, bytes.size())),
                      std::back_inserter(lines));
    // True only as long as file_save leaves the old file untouched when it fails.
    lines.push_back(console.message_line(msg::file_left_as_it_was));
    console.message_show({.kind = BoxKind::notice, .lines = std::move(lines)});
    return false;
}

std::vector<std::string> save_obstacle_lines(Console& console, const SaveObstacle& obstacle) {
    // The kind is used as an index, so obstacle_messages must follow the order of
    // SaveObstacle::Kind and have an entry for every kind.
    const int message = obstacle_messages[static_cast<std::size_t>(obstacle.kind)];
    const MessageArguments arguments{.text_a = obstacle.owner,
                                     .text_e = path_text(obstacle.in_the_way, message_path_width)};
    std::vector<std::string> lines;
    // Message lines are counted from 1, and a message may have several.
    for (int line = 1; line <= std::ssize(console.texts().lines(message)); ++line)
        lines.push_back(console.message_line(message, arguments, line));
    return lines;
}

void save_failure_show(Console& console, int message, const MessageArguments& arguments,
                       const Path& file, std::size_t bytes) {
    std::vector lines{console.message_line(message, arguments)};
    const SaveObstacle obstacle = file_save_obstacle(console.platform().files(), file, bytes);
    const int message_lines = static_cast<int>(std::ssize(console.texts().lines(message)));
    // A message of one line has no explanation of its own, so an unknown cause then gets the
    // general text from save_obstacle_lines.
    if (obstacle.kind == SaveObstacle::Kind::unknown && message_lines > 1)
        lines.push_back(console.message_line(message, arguments, 2));
    else
        std::ranges::move(save_obstacle_lines(console, obstacle), std::back_inserter(lines));
    for (int line = 3; line <= message_lines; ++line)
        lines.push_back(console.message_line(message, arguments, line));
    console.message_show({.kind = BoxKind::notice, .lines = std::move(lines)});
}

void read_failure_show(Console& console, int message, const Path& file) {
    const MessageArguments named{.text = path_text(file, message_path_width),
                                 .text_e = path_text(file, message_path_width)};
    std::vector lines{console.message_line(message, named)};
    // The search made for saving is used for reading too, with 0 bytes as nothing is to be
    // written. Only a folder or something that is not a file also explains a failed read; for
    // other kinds the message's own lines are shown.
    const SaveObstacle obstacle = file_save_obstacle(console.platform().files(), file, 0);
    if (obstacle.kind == SaveObstacle::Kind::folder ||
        obstacle.kind == SaveObstacle::Kind::not_a_file) {
        std::ranges::move(save_obstacle_lines(console, obstacle), std::back_inserter(lines));
    } else {
        for (int line = 2; line <= std::ssize(console.texts().lines(message)); ++line)
            lines.push_back(console.message_line(message, named, line));
    }
    console.message_show({.kind = BoxKind::notice, .lines = std::move(lines)});
}

std::optional<Path> data_file_dialog_run(Console& console, const DataFileRequest& request) {
    Files& files = console.platform().files();
    const Path preset = request.preset.empty() ? Path(standard_data_file) : request.preset;
    // The preset is made a full path from the working folder; one that is already absolute stays
    // as it is.
    FileDialog dialog{.title = to_utf8(trimmed(console.message_line(request.title))),
                      .preset = file_name_join(file_name_split(files.working_folder() / preset)),
                      .for_writing = request.for_writing};
    // Taken once, before the loop, so the expected extension does not change when the user's
    // choice becomes the preset.
    const FileName expected = file_name_split(dialog.preset);
    dialog.extension = expected.extension;

    while (const std::optional<Path> chosen = console.platform().dialogs().file_choose(dialog)) {
        FileName name = file_name_split(*chosen);
        // A name without an extension gets the expected one before the check, which it then
        // passes.
        if (name.extension.empty())
            name.extension = expected.extension;
        if (!request.any_extension && !extension_fits(name, expected)) {
            console.message_show(msg::wrong_extension, BoxKind::notice,
                                 {.text = path_text(expected.extension)});
            continue;
        }
        // Set before the check, so that after a missing file or a declined overwrite the dialog
        // opens again with the name the user chose. After a wrong extension the former preset
        // stays.
        dialog.preset = file_name_join(name);
        // The path found on disk is preferred to the one typed. There is none for a new file,
        // which passes the check only for writing.
        if (data_file_name_check(console, dialog.preset, request))
            return file_find(files, dialog.preset).value_or(dialog.preset);
    }
    return std::nullopt;
}

std::optional<Path> data_file_list_choose(Console& console) {
    const WindowScope scope(console.windows());
    const std::optional<Path> pattern = pattern_ask(console);
    if (!pattern)
        return std::nullopt;
    const std::vector<Path> files = data_file_list_read(console.platform().files(), *pattern);
    const auto name_of = [&](int index) { return path_text(files[index].filename()); };

    // Runs for a line of the list: marks the name, shows the file's header beside it and waits for
    // a key. The file is loaded anew on each call.
    const auto line_edit = [&](int index, int row) {
        console.field_show(name_of(index), row, 2, list_window.width, Colour::selected);
        const int list_slot = console.windows().current();
        const OpenWindow preview(console.windows(), preview_window);
        header_lines_show(console, files[index]);
        // Opening the preview has made its window the current one, so the list must be current
        // again before the key is read at its row. The preview stays open until then.
        const WindowScope list(console.windows(), list_slot);
        return console.key_read(row, 2).key;
    };
    console.windows().window_layout_define(list_layout, list_window);
    const ListResult result = pick_list_run(console, {.layout = list_layout,
                                                      .count = static_cast<int>(files.size()),
                                                      .text = name_of,
                                                      .edit = line_edit});
    // The entry is a valid index only if something was chosen, which also covers an empty list.
    return result.chosen() ? std::optional(files[result.entry]) : std::nullopt;
}

bool data_file_header_show(Console& console, const Path& file) {
    // A copy, since this window is a row higher than the preview beside the list and has a title.
    WindowRequest request = preview_window;
    // The height grows from 6 to 7 and the prompt goes to row 8, just below the last header line
    // in row 7.
    const int prompt_row = ++request.height + 1;
    request.title = path_text(file.filename(), request.width);
    const OpenWindow window(console.windows(), request);
    header_lines_show(console, file);
    console.window_message_show(msg::read_or_cancel, prompt_row, 2, Colour::selected);
    console.prompt_buttons_show(request.row, request.column + request.width + 3);

    Key key = Key::none;
    // Other keys are ignored, so the window closes only on a clear decision.
    while (key != Key::confirm && key != Key::enter && key != Key::escape)
        key = console.key_wait().key;
    console.prompt_buttons_remove();
    // Confirm and Enter both mean that the file is to be read.
    return key != Key::escape;
}

}  // namespace kadro
