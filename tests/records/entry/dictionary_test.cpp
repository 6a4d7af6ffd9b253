/*
 * Checks the field descriptions against the message texts, the list columns and the value checks.
 * The tests that need texts or data start a module with an empty body, which leaves the workspace
 * open for direct calls. The checks are driven by tables of cases: each case goes through the
 * check once, and its outcome is reduced to one signed number. For whole fields the text left in
 * the record is compared as well, because a check may rewrite what was typed.
 */
#include "records/checks/field_check.h"
#include "records/checks/value_check.h"
#include "records/dictionary/header_fields.h"
#include "records/dictionary/letter_table.h"
#include "records/dictionary/master_data.h"
#include "records/entry/entry_fixture.h"

namespace kadro::records {
namespace {

using Dictionary = EntryFixture;

TEST_F(Dictionary, EveryFieldHasItsTextsAndEveryHeadingFitsItsColumn) {
    start({}, [](Workspace&) {});
    const MessageTexts& texts = workspace->console().texts();
    // The header, the lesson groups with their week columns and the separators have maps of their
    // own, so the loop over kind letters below does not reach them.
    std::vector<FieldMap> maps{header_field_map({}), lesson_group_weeks_field_map(8),
                               separator_field_map(class_field_map())};
    for (const char letter : std::string_view("UKLRFGMHSI"))
        maps.push_back(master_field_map(letter).value());

    for (const FieldMap& map : maps) {
        for (const FieldDescriptor& field : map.fields) {
            EXPECT_TRUE(texts.exists(field.label)) << field.name;
            // A help number of 0 is allowed and means that no text is looked up.
            EXPECT_TRUE(field.help == 0 || texts.exists(field.help)) << field.name;
        }
        const ListColumns columns(map, 78);
        for (int entry = 0; entry < map.entry_count(); ++entry) {
            const std::vector<std::string> lines =
                texts.lines(map.field_of(map.entry(entry)).label);
            ASSERT_EQ(lines.size(), 4u) << map.entry(entry).name;
            for (std::size_t line = 1; line < 4 && !map.entry(entry).has(LayoutFlag::joined);
                 ++line)
                EXPECT_LE(text_trimmed_length(lines[line]), columns.column_width_compute(entry))
                    << map.entry(entry).name;
        }
    }
}

// With 69 places the subject fields need more than one page. Turning it keeps the key at place 1
// and puts the first column of the new page at 26.
TEST(ListColumnsTest, PagesKeepTheKeyAndNeverPartJoinedColumns) {
    const FieldMap map = subject_field_map();
    const int afternoon = map.entry_find("fnsn");
    ListColumns columns(map, 69);
    EXPECT_EQ(columns.column_width_compute(afternoon), 9);
    EXPECT_TRUE(columns.shows(map.entry_find("frau")));
    // The column does not fit whole on the first page, so it is left for the next one and not cut.
    EXPECT_FALSE(columns.shows(afternoon));

    ASSERT_TRUE(columns.page_next());
    EXPECT_EQ(columns.place(0), 1);
    EXPECT_EQ(columns.place(afternoon), 26);
    EXPECT_FALSE(columns.shows(map.entry_find("fstk")));
    EXPECT_TRUE(columns.page_previous());
    // One step back was enough to reach the first page; a further one reports false.
    EXPECT_FALSE(columns.page_previous());

    // Moving by group does not wait for a full page: the next group of columns starts right behind
    // the key, at 26, and a second call brings the one after it.
    columns.column_group_next();
    EXPECT_EQ(columns.place(map.entry_find("frau")), 26);
    columns.column_group_next();
    EXPECT_EQ(columns.place(map.entry_find("fstk")), 26);
}

TEST_F(Dictionary, LettersAreShownInTheUsersLanguage) {
    start({}, [](Workspace&) {});
    const MessageTexts& texts = workspace->console().texts();
    // Stored and shown letters differ. A stored 1 is shown as S, and a typed n, in small letters,
    // is stored as 0. For kinds, U is shown as A, and a typed S means R.
    EXPECT_EQ(letter_localize(texts, '1', LetterClass::yes_no), 'S');
    EXPECT_EQ(letter_internalize(texts, 'n', LetterClass::yes_no), '0');
    EXPECT_EQ(letter_localize(texts, 'U', LetterClass::element_kind), 'A');
    EXPECT_EQ(letter_internalize(texts, 'S', LetterClass::element_kind), 'R');
}

constexpr int sound = 0;

/// The message of an error, or of a warning with a minus.
int verdict(const CheckResult& result) {
    // The sign keeps refusals and warnings apart in one number: 1108 refuses, while -1103 only
    // warns. No result at all gives 0.
    return !result ? sound : result->refuses() ? result->message : -result->message;
}

TEST_F(Dictionary, FieldsAreCheckedByKindAndCode) {
    start({"C9260901270630", "F0MAT", "F1                  CIE", "K05A", "L0ANA", "H0PATIO"},
          [](Workspace&) {});
    // A case without its own tidied text expects the value to stay as typed. Others name what the
    // check makes of it: ix becomes IX, and 01 becomes blank.
    const struct {
        char kind;
        std::string_view field, value;
        int message;
        std::string_view tidied = value;
    } cases[] = {
        {'K', "kknm", "+A", 10144},         {'K', "kknm", "x", 10147, "x."},
        {'K', "kknm", "A*?", 10145, "A.."}, {'K', "kknm", " A", 10131},
        {'L', "lknm", "?1", sound},         {'K', "kakz", "ix", sound, "IX"},
        {'K', "kstf", "1a", 10101},         {'K', "kjbg", "0715", 1105},
        {'K', "kjbg", "0115", sound},       {'R', "rrgw", "5", 10102},
        {'R', "rdsl", "F", 1108},           {'R', "rgg1", "pat?o", sound},
        {'R', "rgg1", "RUA", -1103},        {'S', "sfac", "cie", sound, "CIE"},
        {'S', "sfac", "BIO", -10105},       {'U', "u-nr", "0", 10142},
        {'U', "u-nr", "=", sound},          {'U', "ustu", "32", 1118},
        {'U', "ustu", "-3", 9821},          {'U', "ustu", "3x", 10101},
        {'L', "lsol", "-500", -9822},       {'K', "kwrt", "-1000", -9822},
        {'U', "uist", "-2000", sound},      {'U', "ublo", "01", sound, ""},
        {'U', "uffk", "X", sound},          {'U', "uffl", "X", 1109},
        {'U', "ukkk", "I", 1110},           {'U', "ukla", "5a", sound, "5A"},
        {'U', "ukla", "9Z", 10126},         {'U', "ukla", "5*", 10145},
        {'U', "uler", "?2", sound},         {'U', "ufac", "3D", sound},
        {'U', "urau", ".", sound},          {'U', "ugru", "SEM1", -10126},
        {'U', "uist", "TH6", sound},        {'U', "uist", "T7", 10101},
        {'U', "uist", "x2/3", sound},       {'U', "uist", "1A", 10101},
        {'U', "uist", "LA", -10101},
    };
    for (const auto& test : cases) {
        const FieldMap map = master_field_map(test.kind).value();
        const FieldDescriptor& field = *map.field_find(test.field);
        DataRecord record = DataRecord(field.record).set(field.place, test.value);
        SCOPED_TRACE(std::string(test.field) + " " + std::string(test.value));
        // The check must run before the next comparison, since it tidies the value inside this
        // record.
        EXPECT_EQ(verdict(field_check(*workspace, map, field, record)), test.message);
        EXPECT_EQ(trimmed_right(record.text(field.place)), test.tidied);
    }

    const FieldMap classes = class_field_map();
    // A range from 5 to 3 is refused with 10107, but one that has a start and no end is accepted.
    DataRecord reversed("K1       5 3");
    DataRecord open_ended("K1       5");
    EXPECT_EQ(verdict(field_check(*workspace, classes, *classes.field_find("ktsx"), reversed)),
              10107);
    EXPECT_FALSE(field_check(*workspace, classes, *classes.field_find("ktsx"), open_ended));
}

// The owner's kind decides some cases: the same X is accepted for L and refused for R, and +4 is
// refused for K, the default, but accepted for H.
TEST_F(Dictionary, CodesOfRequestsAndSettings) {
    start({"B3050600"}, [](Workspace&) {});
    using enum CheckCode;
    const struct {
        CheckCode code;
        std::string value;
        int message;
        char owner = 'K';
    } cases[] = {
        {day_request_weight, "X ", sound, 'L'},
        {day_request_weight, "X ", 7110, 'R'},
        {request_weight, "+4", 7110},
        {request_weight, "+4", sound, 'H'},
        {weekday, "qi", sound},
        {weekday, "DO", -7111},
        {weekday, "* ", sound},
        {period, " 7", -7113},
        {day_part, "m", sound},
        {day_part, "V", -7114},
        {weight_to_4, "5", 1115},
        {days_per_week, "8", 1141},
        {periods_per_day, "25", 1142},
        {afternoon_periods, " 7", 1142},
        {summary_item, "K+", sound},
        {summary_item, "  ", -10102},
    };
    // Takes a copy of each case, so that a check which changes the value leaves the constant table
    // as it is.
    for (auto test : cases)
        EXPECT_EQ(verdict(field_value_check(*workspace, test.code, test.value, {test.owner})),
                  test.message)
            << test.value;
}

}  // namespace
}  // namespace kadro::records
