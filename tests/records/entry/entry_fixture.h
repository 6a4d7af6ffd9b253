// A small school in a module that does nothing but what the test starts in it.
#pragma once

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "records/entry/entry_screen.h"
#include "records/entry/master_data_hooks.h"
#include "records/fields/help_relations.h"
#include "records/workspace.h"
#include "support/record_text.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro::records {

class EntryFixture : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    /// Runs the body on a data file with these records. The data stay in reach when it has ended.
    void start(const Lines& lines, std::function<void(Workspace&)> body) {
        identity_.text_sets = text_sets_;
        console_start(
            user,
            [this, lines, body](Console& console) {
                std::vector<DataRecord> records;
                for (const std::string& line : lines)
                    records.emplace_back(from_utf8(line));
                related_helps_install(console);
                Workspace opened(console, program);
                opened.data_set_open(records);
                workspace = &opened;
                body(opened);
                body_ended = true;
                for (;;) {
                    console.commands().waiting = false;
                    console.key_wait();
                }
            },
            identity_);
    }

    /// The list of a kind; it is opened `times` times in a row.
    void list_open(ElementKind kind, const Lines& lines, int times = 1) {
        start(lines, [kind, times](Workspace& opened) {
            MasterDataHooks hooks(opened);
            hooks.extra_fields().extra_fields_load();
            EntryScreen screen(opened, opened.data(), hooks);
            for (int run = 0; run < times; ++run)
                screen.entry_screen_run(kind);
        });
    }

    /// The records behind the header block whose code begins so, without their trailing blanks.
    Lines stored(std::string_view prefix = "") const {
        Lines lines;
        for (const DataRecord& record : workspace->data().records().subspan(header_record_count))
            if (record.line().starts_with(prefix))
                lines.push_back(to_utf8(trimmed_right(record.line())));
        return lines;
    }

    std::string header(int position, Field field) const {
        return std::string(workspace->data()[position].text(field));
    }

    /// Line 0 is the first of the page.
    std::string list_line(int line) { return user.row(EntryScreen::first_row + line); }

    Program program = Program::main_menu_1;
    Workspace* workspace = nullptr;
    bool body_ended = false;

private:
    const std::array<const texts::TextSet*, 3> text_sets_{&texts::records, &texts::common,
                                                          test_module.text_sets.front()};
    ModuleIdentity identity_ = test_module;

protected:
    ScriptedUser user;
};

}  // namespace kadro::records
