/*
 * Ties each kind of master data to a menu command and a title text through one table, which is
 * searched by kind or by command. The chooser builds its pop-up from the rows of the letters it is
 * given and turns the command that comes back into a kind again through the same table.
 */
#include "records/entry/kind_chooser.h"

#include <algorithm>

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "framework/console.h"

namespace kadro::records {

namespace {

constexpr int chooser_title = 488;

struct KindRow {
    ElementKind kind;
    int command;
    int title;
};

// Each kind and each command stands here once; the lookups stop at the first match, so a second
// row with the same value would never be found.
constexpr KindRow kind_table[] = {
    {ElementKind::lesson, 1055, 605},      {ElementKind::school_class, 1051, 601},
    {ElementKind::teacher, 1052, 602},     {ElementKind::room, 1053, 603},
    {ElementKind::subject, 1054, 604},     {ElementKind::lesson_group, 1056, 1607},
    {ElementKind::department, 1057, 1606}, {ElementKind::zone, 1058, 1608},
    {ElementKind::curriculum, 1062, 1612}, {ElementKind::holiday, 1063, 356},
};

const KindRow* row_of(ElementKind kind) {
    const KindRow* row = std::ranges::find(kind_table, kind, &KindRow::kind);
    return row == std::end(kind_table) ? nullptr : row;
}

/// Marks the first plain letter that no earlier item has, and adds it to `taken`.
std::string with_accelerator(std::string label, std::string& taken) {
    // With "S" taken, "Subjects" becomes "S&ubjects" and `taken` grows to "SU". A label without a
    // free letter from A to Z stays as it is.
    const auto free = std::ranges::find_if(label, [&](char character) {
        const char letter = char_upper(character);
        return letter >= 'A' && letter <= 'Z' && taken.find(letter) == std::string::npos;
    });
    if (free != label.end()) {
        // The letter is noted before the insertion, which puts '&' in its place and invalidates
        // the iterator.
        taken += char_upper(*free);
        label.insert(free, '&');
    }
    return label;
}

}  // namespace

int kind_title(ElementKind kind) {
    const KindRow* row = row_of(kind);
    return row == nullptr ? 0 : row->title;
}

std::optional<ElementKind> kind_of_command(int command) {
    const KindRow* row = std::ranges::find(kind_table, command, &KindRow::command);
    return row == std::end(kind_table) ? std::nullopt : std::optional(row->kind);
}

std::optional<ElementKind> record_type_choose(Console& console, std::string_view letters,
                                              std::optional<ElementKind> current) {
    if (console.commands().waiting)
        return std::nullopt;
    std::vector<MenuItem> items(2);  // the title and a separator
    items.front().label = to_utf8(console.message_line(chooser_title));
    items.front().enabled = false;
    std::string accelerators;
    for (const char letter : letters) {
        // A letter without a row is passed over. The order of the letters is that of the items,
        // and earlier items have first choice of accelerators.
        if (const KindRow* row = row_of(static_cast<ElementKind>(letter))) {
            MenuItem& item = items.emplace_back();
            // The accelerator is marked before the conversion to UTF-8, which can turn one letter
            // into several bytes.
            item.label = to_utf8(with_accelerator(console.message_line(row->title), accelerators));
            item.id = row->command;
            item.checked = row->kind == current;
        }
    }
    return kind_of_command(console.popup_menu_run(items).command);
}

}  // namespace kadro::records
