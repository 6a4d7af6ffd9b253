#include "records/workspace.h"

#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/print/print_driver.h"
#include "framework/program/signals.h"
#include "framework/screen/header_line.h"
#include "framework/settings/autosave.h"
#include "records/lessons/placement_table.h"
#include "records/lessons/record_flags.h"

namespace kadro::records {
namespace {

namespace msg {
constexpr int view_only_mode = 101;
constexpr int data_file_full = 10162;
}  // namespace msg

}  // namespace

/// The framework's services, and their way back to the data file.
struct Workspace::Services : HeaderAccess {
    explicit Services(Workspace& workspace)
        : data(workspace.data_), printer(workspace.console_, *this),
          autosave(workspace.console_, [&workspace] {
              workspace.header_records_normalise(Normalise::keep_request);
              const std::span records = workspace.data_.records();
              return std::vector(records.begin(), records.end());
          }) {}

    DataRecord header_record(int position) const override { return data[position]; }
    void header_record_store(int position, const DataRecord& record) override {
        data.TABAUS(record, position);
    }

    RecordTable& data;
    PrintDriver printer;
    Autosave autosave;
};

Workspace::Workspace(Console& console, Program program)
    : console_(console), program_(program), data_(FileLetter::data, this) {
    data_set_open({});
    services_ = std::make_unique<Services>(*this);
}

Workspace::~Workspace() = default;

PrintDriver& Workspace::printer() const {
    return services_->printer;
}

void Workspace::screen_heading_show(int title) {
    kadro::screen_heading_show(
        console_, title, header_school_name_get(data_.records(), static_cast<char>(program_)));
}

void Workspace::data_set_open(const std::vector<DataRecord>& records) {
    data_.assign(header_block_complete(records, console_.identity().version_text));
    file_names_ = {
        .source = {},
        .own = own_name_read(data_[file_access::position], data_[file_directory::position])};
    week_grid_ = week_grid_load(data_);
    memory_watch_ = {};
    header_records_normalise(Normalise::keep_request);
    day_sets_setup();
    chosen_day_ = 0;
}

void Workspace::header_records_normalise(Normalise mode) {
    header_counts_store(data_, week_grid_);
    settings_ = school_settings_read(data_);
    if (mode == Normalise::keep_request)
        return;
    header_stamp(data_, module_request::position, module_request::start_letter,
                 static_cast<char>(StartLetter::none));
    if (data_[school_year::position].character(school_year::chosen_day_is_today) == '1') {
        const DateTime now = console_.platform().clock().now();
        const std::string today = decimal_format(now.month, 2) + decimal_format(now.day, 2);
        header_stamp(data_, school_year::position, school_year::chosen_day, today);
        week_day_set(today);
    }
}

void Workspace::day_sets_setup() {
    day_sets_ = kadro::day_sets_setup(console_, data_.records());
    flags_revision_ = 0;  // The lessons hold the numbers of day sets that are gone.
}

namespace {

/// 0 for a date outside the school year.
int school_day_of(const SchoolCalendar& calendar, std::string_view mmdd) {
    const int day = calendar.date_to_school_day(mmdd);
    return day >= 1 && day <= calendar.day_count() ? day : 0;
}

}  // namespace

int Workspace::chosen_day() const {
    if (!follows_school_year_)
        return chosen_day_;
    const DataRecord& year = data_[school_year::position];
    if (year.is_blank(school_year::chosen_day) || year.is_blank(school_year::first_day) ||
        year.is_blank(school_year::last_day))
        return 0;
    return school_day_of(calendar(), year.text(school_year::chosen_day));
}

void Workspace::week_day_set(std::string_view mmdd) {
    chosen_day_ = school_day_of(calendar(), mmdd);
}

void Workspace::record_flags_rebuild() {
    if (!flags_stale())
        return;
    records::record_flags_rebuild(data_, day_sets_);
    lesson_placements_recount(data_);
    flags_revision_ = data_.revision();
}

bool Workspace::view_only() const {
    return console_.configuration().view_only;
}

bool Workspace::change_refused() {
    if (view_only())
        console_.message_show(msg::view_only_mode, BoxKind::notice);
    return view_only();
}

void Workspace::data_change_mark() {
    header_stamp(data_, module_request::position, module_request::validated_by, ' ');
}

void Workspace::autosave_check() {
    services_->autosave.autosave_check();
    memory_watch_.memory_low_warn(console_, data_);
}

void Workspace::table_misuse(std::string_view diagnostic, int number) {
    internal_error_show(console_, diagnostic, number);
}

void Workspace::table_full() {
    console_.message_show(msg::data_file_full, BoxKind::notice);
}

}  // namespace kadro::records
