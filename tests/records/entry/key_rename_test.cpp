/*
 * Renames one element of each kind in the list screen and compares the whole stored file with the
 * expected one. The same table of marked lines yields both the data before and the data after, so
 * a missed reference and a wrongly changed key both show up. A second test holds that table
 * against the field dictionary.
 */
#include "records/entry/key_rename.h"

#include "records/dictionary/master_data.h"
#include "records/entry/entry_fixture.h"
#include "records/entry/key_pick_list.h"

namespace kadro::records {
namespace {

/// Every place in a data file that holds a key, marked by "@" and the letter of the key's kind.
const std::vector<std::string> places = {
    "F0@F                     @R",
    "G0@G",
    "H0@H",
    "PN   @L      @L      @L",
    "K0@K                     @R",
    "K1                   @M",
    "K2        @S",
    "K4@K",
    "L0@L                     @R",
    "L1                   @M",
    "L4                   @M  @M",
    "L3@F            @F",
    "M0@M",
    "R0@R                     @R",
    "R1                   @M",
    "R2@H   @H",
    "S0@S",
    "S1@F",
    "U01",
    "U4@G",
    "U1   @K   @L   @F   @R   @R",
    "PL   @R      @R      @R",
    "PM        @R            @R",
};

// These are exactly the letters that follow a mark in places, so every mark takes the new key in
// one of the runs.
constexpr std::string_view renamed_kinds = "FGHKLMRS";

/// All elements have the key "A1", except that of one kind.
std::vector<std::string> school_with(char kind, std::string_view key) {
    std::vector<std::string> lines = places;
    // Mark and key are both two columns wide, so nothing behind them shifts. A key containing "@"
    // would be found again and the search would not end.
    for (std::string& line : lines)
        for (std::size_t at; (at = line.find('@')) != std::string::npos;)
            line.replace(at, 2, line[at + 1] == kind ? key : "A1");
    return lines;
}

class KeyRename : public EntryFixture, public testing::WithParamInterface<char> {};

TEST_P(KeyRename, ReachesEveryReferenceAndNoKeyOfAnotherKind) {
    // Before the rename every kind uses "A1", so a change that ignored the kind would alter other
    // lines too.
    list_open(ElementKind{GetParam()}, school_with(GetParam(), "A1"));
    user.press(Key::shift_f7).type("B2\n").yes();
    EXPECT_EQ(stored(), school_with(GetParam(), "B2"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyRename, testing::ValuesIn(renamed_kinds),
                         [](const auto& kind) { return std::string{kind.param}; });

TEST(KeyPlaces, IncludeEveryFieldOfTheDictionaryThatNamesAnElement) {
    for (const char letter : std::string(renamed_kinds) + "UI") {
        const FieldMap map = master_field_map(letter).value();
        for (const FieldDescriptor& field : map.fields) {
            const std::optional<ElementKind> kind = pick_list_kind(field);
            const auto holds_field = [&](const std::string& line) {
                // The braces build the two characters of a mark, such as "@F"; parentheses would
                // take "@" as a repeat count.
                return line.starts_with(field.record) && columns_of(line, field.place.column, 2) ==
                                                             std::string{'@', letter_of(*kind)};
            };
            // Fields that name no element pass at once, which also keeps the empty kind from being
            // read. A new dictionary field that names one fails here until places marks it.
            EXPECT_TRUE(!kind || std::ranges::any_of(places, holds_field)) << field.name;
        }
    }
}

}  // namespace
}  // namespace kadro::records
