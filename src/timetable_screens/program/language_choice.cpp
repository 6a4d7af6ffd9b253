#include "timetable_screens/program/language_choice.h"

#include "framework/text/language_notice.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

char language_letter_from_command(int language_command) {
    constexpr int first_language = 536;
    constexpr std::string_view letters = "EFTIXYKHNPS";
    if (language_command >= 'A' && language_command <= 'Z')
        return static_cast<char>(language_command);
    const auto index = static_cast<std::size_t>(language_command - first_language);
    return index < letters.size() ? letters[index] : ' ';
}

void language_pick_list_run(Workbench& workbench, std::span<const ListEntry> languages) {
    language_notice_show(workbench.console());
    const int chosen = vertical_list_run(workbench, languages);
    if (chosen == command::none)
        return;
    engine::Model& model = workbench.model();
    model.settings.language_letter = language_letter_from_command(chosen);
    model.store.header(school_totals::code)
        .set(school_totals::language_letter, model.settings.language_letter);
    workbench.change_mark();
    engine::day_labels_load(model);
}

}  // namespace kadro::timetable_screens
