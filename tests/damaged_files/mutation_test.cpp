// Whatever a file holds, it is refused or used: nothing crashes, throws or runs for ever.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "allocation/allocation.h"
#include "damaged_files/sound_files.h"
#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/letters.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "engine/load/timetable_load.h"
#include "framework/files/access_key.h"
#include "framework/files/file_damage.h"
#include "framework/files/picture_file.h"
#include "framework/files/record_file.h"
#include "main_menu_1/main_menu_1.h"
#include "support/headless_optimiser.h"
#include "support/mutator.h"
#include "support/screen_matchers.h"
#include "timetable_screens/main_menu_2.h"

namespace kadro {
namespace {

/// Takes every message as it comes, and skips the steps that a refusal has made impossible.
class PatientUser {
public:
    // Takes the mutator by reference, so it must outlive this user. The files are put before any
    // module starts, so a test can still replace, remove or damage them between construction and
    // the first start.
    explicit PatientUser(Mutator& mutator, const SchoolBuilder& school = sound_school())
        : mutator_(mutator) {
        sound_files_put(files(), school);
    }

    MemoryFiles& files() { return user_.files(); }
    // Reads the file as it stands, damages its lines and puts the result back under the same name.
    // The file must therefore hold its final sound content already: a later put of that name would
    // wipe out the damage.
    void damage(const Path& file) {
        files().put(file, mutator_.lines_damaged(files().content(file)));
    }

    PatientUser& main_menu_1() { return start(main_menu_1::menu1_main); }
    // Runs the module on the files as the previous one left them, so a test can save in one module
    // and go on with the result in the next. The boxes that come up at the start are answered
    // before this returns.
    template <class Module>
    PatientUser& start(Module module) {
        user_.start(module);
        return messages_take();
    }
    PatientUser& main_menu_2() { return start(timetable_screens::menu2_window_main); }
    PatientUser& allocation() { return start(allocation::allocation_main); }

    // Chooses the first enabled entry whose path ends with the label. If none does, or the module
    // has ended, nothing happens and the chain goes on, because a refused file may leave an entry
    // disabled. A misspelt label is passed over just as quietly, so labels must match the menus
    // exactly.
    PatientUser& menu(std::string_view label) {
        for (const MenuChoice& choice : user_.menu_items())
            if (!user_.has_ended() && choice.enabled && choice.path.ends_with(label)) {
                // Leaving the loop at once keeps a call to one choice, even where a later entry
                // has the same ending.
                user_.menu(choice.id);
                return messages_take();
            }
        return *this;
    }

    PatientUser& list(std::string_view kind) {
        return menu("Introdução/Actualização de dados").menu(kind);
    }

    // A key that meets a popup is spent on cancelling it and is not sent afterwards: if a popup is
    // open, three keys give one cancel and two presses. Once the module has ended, the remaining
    // keys are dropped.
    PatientUser& press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            if (user_.awaited() == Awaited::popup)
                user_.cancel();
            else if (!user_.has_ended())
                user_.press(key);
            messages_take();
        }
        return *this;
    }

    // Characters go in singly, because any of them may close the input or bring up a box. Those
    // that arrive while no input is awaited are dropped, so a test can type a text without knowing
    // whether it will be asked for.
    PatientUser& type(std::string_view text) {
        for (const char& character : text) {
            if (user_.awaited() == Awaited::input)
                user_.type({&character, 1});
            messages_take();
        }
        return *this;
    }

    /// Accepts the range and the destination that are offered.
    PatientUser& print() { return press({Key::enter, Key::enter, Key::enter}); }

    /// How many message boxes the user has been shown.
    int boxes_seen() const { return boxes_seen_; }

private:
    // Answers until the module waits for something other than a box or a file dialog. Questions
    // get "no", so an offer made in a question is declined; other boxes get "ok".
    PatientUser& messages_take() {
        // Turns an endless chain of boxes into a failure that shows the screen. File dialogs count
        // as well. After 1999 messages the last pass can still return; after 2000 the loop is over
        // and the throw follows without another look.
        constexpr int most_messages = 2000;
        for (int count = 0; count < most_messages; ++count) {
            if (user_.awaited() == Awaited::message_box) {
                ++boxes_seen_;
                user_.answer(user_.box().is_question ? BoxButton::no : BoxButton::ok);
            } else if (user_.awaited() == Awaited::file_dialog)
                user_.cancel();
            else
                return *this;
        }
        throw ScriptFailure("The messages do not end:\n" + user_.screen());
    }

    Mutator& mutator_;
    ScriptedUser user_;
    int boxes_seen_ = 0;
};

// Loads twice. The first load, into a model of its own, only finds out whether the records are
// accepted; a refusal is a good outcome and ends the check. Accepted records must then also load
// for optimising and survive the preparation and one series step.
void optimise_if_it_loads(const std::string& bytes) {
    const std::vector<DataRecord> records = records_decode(bytes).records;
    engine::EngineHost host;
    engine::EngineMemory memory;
    engine::Model stored(host, memory);
    if (engine::timetable_load(stored, records, StartLetter::view) != engine::LoadError::none)
        return;
    HeadlessOptimiser module(records);
    // The order matters: the parameters and the timetable are prepared from the loaded model
    // before a step can run on it.
    engine::Model& model = module.load("ZODAT.ZOK", StartLetter::optimise);
    module.optimiser().run_parameters_load(model);
    module.optimiser().timetable_prepare(model);
    // The result of the step is dropped on purpose. What counts is that it comes back without a
    // crash or an exception.
    static_cast<void>(module.optimiser().run_series_step(model));
}

/// Gives a lesson, a placement or a teacher a value that no module can use, as an editor might.
std::string value_damaged(Mutator& mutator, const std::string& bytes) {
    struct Damage {
        std::string_view code;
        Field field;
        std::string_view value;
    };
    // Each row names a kind of record, one of its fields and the value to write there. A row added
    // here is drawn without further changes, since the draw uses the size of the table.
    static constexpr Damage damages[] = {
        {lesson_head::code, lesson_head::periods, "Q"},
        {lesson_line::code, lesson_line::teacher, "ZZZ"},
        {lesson_line::code, lesson_line::school_class, "9Z"},
        {placement_line::code, placement_line::day(0), "9"},
        {teacher_limits::code, teacher_limits::obligation, "AB00"},
    };
    const Damage& damage = damages[mutator.below(std::size(damages))];
    std::vector<DataRecord> records = records_decode(bytes).records;
    // Positions of the records that have the drawn code. With candidates 40, 41 and 47, a draw of
    // 2 damages record 47.
    std::vector<std::size_t> candidates;
    for (std::size_t at = 0; at < records.size(); ++at)
        if (records[at].is(damage.code))
            candidates.push_back(at);
    // Without a record of that kind the bytes go back untouched, and the round runs on the file as
    // it was. This also keeps the draw below from being asked for a number out of none.
    if (candidates.empty())
        return bytes;
    records[candidates[mutator.below(candidates.size())]].set(damage.field, damage.value);
    return records_encode(records);
}

// An empty text passes too, as it holds no other character: "" and " 7" are accepted, "7Q" is not.
bool digits_or_blanks(std::string_view text) {
    return text.find_first_not_of(" 0123456789") == std::string_view::npos;
}

/// The lessons, by the position of their head, that main menu II does not use, judged here from
/// what the file holds: a separator, a number of the head with other characters than digits, a key
/// of a line that names no element of its kind whatever its letter case (a key that begins with a
/// blank, '.' or '?', or a subject's with a digit, names none on purpose), or a placement on a day
/// or period that B3's week lacks.
std::set<std::size_t> unusable_lessons(const std::vector<DataRecord>& records) {
    // Holds the kind letter followed by the key in upper case: a head "L0ana" is stored as "LANA".
    // The lookup of the lesson lines below builds its text in the same way, and both must change
    // together.
    std::set<std::string> keys;
    int days = 0;
    int periods = 0;
    for (std::size_t at = 0; at < records.size(); ++at) {
        const std::string line(records[at].line());
        if (line[1] == '0')
            keys.insert(line.substr(0, 1) + text_upper(trimmed(line.substr(2, 5))));
        // Only the first hundred records are searched, and the first B3 with a day count other
        // than zero settles the week. The limits cap what it says: "B3 506" gives 5 days of 6
        // periods, "B3 940" gives 7 days of 24.
        if (at < 100 && line.starts_with("B3") && days == 0) {
            days = std::min(decimal_parse(line.substr(3, 1)), 7);
            periods = std::min(decimal_parse(line.substr(4, 2)), 24);
        }
    }
    // Such a key does not count against its lesson. The test for an empty key comes first, because
    // a blank column is trimmed to nothing and has no first character to look at.
    const auto names_nothing = [](char kind, std::string_view key) {
        return key.empty() || key[0] == ' ' || key[0] == '.' || key[0] == '?' ||
               (kind == 'F' && is_digit(key[0]));
    };
    // The column at which each five-character key begins in a U1 line. Kind R has two columns, and
    // both are checked.
    constexpr std::pair<char, std::size_t> line_keys[] = {
        {'K', 5}, {'L', 10}, {'F', 15}, {'R', 20}, {'R', 25}};
    std::set<std::size_t> unusable;
    std::size_t head = 0;
    // Starts behind the header, so that no header record is taken for the head of a lesson. A
    // record belongs to the last head above it, and a fault in any line of a lesson therefore
    // marks the position of its head.
    for (std::size_t at = header_record_count; at < records.size(); ++at) {
        const std::string line(records[at].line());
        if (line[1] == '0')
            head = at;
        // Lines under the head of some other element say nothing about lessons.
        if (!records[head].is(lesson_head::code))
            continue;
        // A separator is only a heading of the lists.
        bool usable = records[head].line()[2] != '=';
        // Column 6 lies between the two ranges and is not judged.
        if (line.starts_with("U0"))
            usable = usable && digits_or_blanks(line.substr(2, 4)) &&
                     digits_or_blanks(line.substr(7, 6));
        if (line.starts_with("U1"))
            for (const auto& [kind, column] : line_keys) {
                const std::string key(trimmed_right(line.substr(column, 5)));
                usable = usable && (names_nothing(kind, key) ||
                                    keys.contains(kind + text_upper(trimmed(key))));
            }
        // A placement line has three slots, at columns 2, 10 and 18, with the day in the first
        // column and the period in the next two. If no week was found, placements are not judged
        // at all.
        for (std::size_t slot = 2; line.starts_with("PL") && days > 0 && slot < 26; slot += 8) {
            const std::string day = line.substr(slot, 1);
            const std::string period = line.substr(slot + 1, 2);
            // A slot of blanks or zeros is a period not yet placed, which is no fault.
            const bool empty = digits_or_blanks(day + period) && decimal_parse(day) == 0 &&
                               decimal_parse(period) == 0;
            // The period must fill both of its columns. In a week of 3 days with 5 periods, "305"
            // is accepted, while "306", "905" and "3 5" make the lesson unusable.
            const bool in_week = digits_or_blanks(day + period) &&
                                 period.find(' ') == period.npos && decimal_parse(day) >= 1 &&
                                 decimal_parse(day) <= days && decimal_parse(period) >= 1 &&
                                 decimal_parse(period) <= periods;
            usable = usable && (empty || in_week);
        }
        if (!usable)
            unusable.insert(head);
    }
    return unusable;
}

/// The records that a module must write back as they were: in main menu I and Vardin every one but
/// the header records, which every load puts in order; in main menu II, which stores its timetable
/// in the lessons that it uses and tidies their lines, all but those of the usable lessons.
std::multiset<std::string> lines_kept(const std::string& bytes, bool timetable_stored) {
    // Decoding the bytes here and in the check after the save in the same way means that only
    // records are compared, not the framing around them.
    const std::vector<DataRecord> records = records_decode(bytes).records;
    const std::set<std::size_t> unusable = unusable_lessons(records);
    // A multiset, because a file may hold the same line twice and both copies have to stay.
    std::multiset<std::string> lines;
    std::size_t head = 0;
    for (std::size_t at = 0; at < records.size(); ++at) {
        if (records[at].is_head())
            head = at;
        // Covers the head and the lines below it up to the next head, so a usable lesson is left
        // out as a whole.
        const bool stored_timetable = timetable_stored && head >= header_record_count &&
                                      records[head].is(lesson_head::code) &&
                                      !unusable.contains(head);
        // A record of a header type is left out wherever it stands, even in the middle of the
        // file.
        if (header_position(records[at].type()) < 0 && !stored_timetable)
            lines.emplace(records[at].line());
    }
    return lines;
}

/// How many of the records that had to stay are missing after the save.
std::size_t lines_lost(const std::string& before, const std::string& after, bool timetable_stored) {
    const std::multiset<std::string> had = lines_kept(before, timetable_stored);
    std::multiset<std::string> now;
    for (const DataRecord& record : records_decode(after).records)
        now.emplace(record.line());
    std::vector<std::string> lost;
    // The difference is taken one way only: records that the save has added are no loss, but a
    // line held three times before and once after counts as two. Both multisets are sorted, as
    // set_difference requires.
    std::ranges::set_difference(had, now, std::back_inserter(lost));
    return lost.size();
}

SchoolBuilder school_to_print() {
    return sound_school().start_letter(StartLetter::print);
}

constexpr std::string_view access_key = "Lua7";

// The header holds the encoded form of the key, while the tests type the plain one.
SchoolBuilder protected_school() {
    return school_to_print().header("B8", file_access::key_digits, access_key_encode(access_key));
}

// Has no expectation of its own: a round passes when the load, the preparation and the step all
// return. The sound bytes are made once and damaged afresh in every round, so damage does not pile
// up.
TEST(DamagedDataFile, IsLoadedAndOptimised) {
    const std::string sound = sound_school().file_bytes();
    mutation_round(20,
                   [&](Mutator& mutator) { optimise_if_it_loads(mutator.lines_damaged(sound)); });
}

TEST(DamagedDataFile, WithBytesLostOrChangedIsFramedLineByLineOrRefused) {
    const std::string sound = sound_school().file_bytes();
    mutation_round(200, [&](Mutator& mutator) {
        const std::string bytes = mutator.bytes_damaged(sound);
        const RecordFile file = records_decode(bytes);
        // Each record needs its full width and one more byte, so decoding must not yield more
        // records than the input has bytes for.
        EXPECT_LE(file.records.size() * (DataRecord::width + 1), bytes.size());
        EXPECT_EQ(file.ok(), file.bad_records == 0);
        // Run only to see that it copes with any framing; what it finds is not judged.
        static_cast<void>(file_damage_find(file, "ZODAT.ZOK"));
        // Goes on even if the file is not ok, so the loader also meets the records left over from
        // a badly framed file.
        optimise_if_it_loads(bytes);
    });
}

TEST(DamagedDataFile, IsListedValidatedAndThenOptimised) {
    mutation_round(4, [](Mutator& mutator) {
        PatientUser user(mutator);
        user.damage("ZODAT.ZOK");
        const std::string damaged = user.files().content("ZODAT.ZOK");
        constexpr std::array kinds{"Turmas", "Professores", "Salas", "Disciplinas", "Aulas"};
        user.main_menu_1().list(kinds[mutator.below(kinds.size())]).press({Key::down});
        // Browsing a list must not write. The copy was taken after the damage, so a single changed
        // byte shows up here.
        if (user.files().content("ZODAT.ZOK") != damaged)
            throw ScriptFailure("Reading has changed the file.");
        // The saved file, not the damaged one, goes to the optimiser next. If validation or saving
        // is not on offer, the file stays as it is and is tried in that state.
        user.main_menu_1().menu("Validação").menu("Gravar no ZODAT.ZOK");
        optimise_if_it_loads(user.files().content("ZODAT.ZOK"));
    });
}

TEST(DamagedDataFile, LosesNoRecordUnseenWhenItIsReadAndSavedAgain) {
    using Module = int (*)(Platform&);
    // Pairs each module with the ending of its own save entry, which is worded differently in main
    // menu II.
    const std::pair<Module, const char*> modules[] = {
        {main_menu_1::menu1_main, "Gravar no ZODAT.ZOK"},
        {allocation::allocation_main, "Gravar no ZODAT.ZOK"},
        {timetable_screens::menu2_window_main, "Gravar dados no ficheiro ZODAT.ZOK"},
    };
    mutation_round(6, [&](Mutator& mutator) {
        const std::size_t chosen = mutator.below(std::size(modules));
        PatientUser user(mutator, sound_school().start_letter(StartLetter::view));
        // Its settings are those of view-only mode, in which nothing but the header is saved.
        user.files().remove("CONFIG.ZO");
        // Damaged lines seldom leave main menu II a header to work with, so values are damaged
        // apart, and in a school whose lessons fill whole placement lines.
        if (mutator.below(2) == 0) {
            // Replaces the data file that the constructor has put, so the values are damaged in
            // the larger school.
            example_files_put(user.files(), StartLetter::view);
            user.files().put("ZODAT.ZOK",
                             value_damaged(mutator, user.files().content("ZODAT.ZOK")));
        } else {
            user.damage("ZODAT.ZOK");
        }
        const std::string damaged = user.files().content("ZODAT.ZOK");
        user.start(modules[chosen].first).menu(modules[chosen].second);
        // Index 2 is main menu II in the table above; a new order of the modules has to be
        // followed here.
        const bool timetable_stored = chosen == 2;
        // A module that refuses the file leaves it alone, which gives zero lost records and
        // passes.
        if (const std::size_t lost =
                lines_lost(damaged, user.files().content("ZODAT.ZOK"), timetable_stored))
            throw ScriptFailure(std::to_string(lost) + " records were lost without a word.");
    });
}

TEST(DamagedDataFile, IsShownAndPrinted) {
    mutation_round(4, [](Mutator& mutator) {
        constexpr std::array letters{StartLetter::print, StartLetter::view,
                                     StartLetter::interactive};
        // The bound of the draw is the number of letters above.
        PatientUser user(mutator, sound_school().start_letter(letters[mutator.below(3)]));
        user.damage("ZODAT.ZOK");
        user.main_menu_2().press({Key::f8}).print();
        user.allocation().menu("PROFESSOR (Resumo das aulas)").print();
    });
}

TEST(DamagedDataFile, OfALargerSchoolIsValidatedOptimisedAndPrinted) {
    mutation_round(2, [](Mutator& mutator) {
        PatientUser user(mutator);
        example_files_put(user.files(), StartLetter::print);
        // Comes after the example files are put, which would otherwise replace the damaged data
        // file with a sound one.
        user.damage("ZODAT.ZOK");
        user.main_menu_2().press({Key::f8}).print();
        user.main_menu_1().menu("Validação").menu("Gravar no ZODAT.ZOK");
        optimise_if_it_loads(user.files().content("ZODAT.ZOK"));
        user.allocation().menu("TURMA (Resumo das aulas)").print();
    });
}

TEST(DamagedDataFile, WithAnAccessKeyIsOpenedWithItOrRefused) {
    // The line end confirms the key. If the damaged file makes a module ask for none, the
    // characters are dropped.
    const std::string key_line = std::string(access_key) + '\n';
    mutation_round(4, [&](Mutator& mutator) {
        PatientUser user(mutator, protected_school());
        // One half of the rounds damages the stored bytes. The other damages the lines of the
        // unprotected school and encodes them afterwards.
        if (mutator.below(2) == 0) {
            user.damage("ZODAT.ZOK");
        } else {
            // Damage behind the scrambling, which reaches the records' fields.
            std::vector<DataRecord> records =
                records_decode(mutator.lines_damaged(school_to_print().file_bytes())).records;
            // Damage may have left too few records to hold the key. Otherwise the key is written
            // again after the damage, so that the one typed below still fits.
            if (records.size() > file_access::position)
                records[file_access::position].set(file_access::key_digits,
                                                   access_key_encode(access_key));
            user.files().put("ZODAT.ZOK", records_encode(records));
        }
        optimise_if_it_loads(user.files().content("ZODAT.ZOK"));
        user.main_menu_2().press({Key::f8}).print();
        user.main_menu_1().type(key_line).list("Aulas").press({Key::down});
        user.main_menu_1().type(key_line).menu("Validação").menu("Gravar no ZODAT.ZOK");
        user.allocation().type(key_line).menu("PROFESSOR (Resumo das aulas)").print();
    });
}

TEST(DamagedDataFile, WithoutAHeaderRecordOrAWeekIsRefusedWithTheReason) {
    std::vector<DataRecord> records = sound_school().records();
    // Taking the position in the header as an index works because the sound school has its header
    // records in order.
    records.erase(records.begin() + header_position("B3"));
    for (const std::string& bytes :
         {records_encode(records), SchoolBuilder({.days = 0}).file_bytes()}) {
        // A plain scripted user, because the patient one would have answered the box before the
        // screen could be checked.
        ScriptedUser user;
        user.files().put("ZODAT.ZOK", bytes);
        user.start(timetable_screens::menu2_window_main);
        EXPECT_THAT(user.screen(), Shows("Ficheiro incompleto"));
        // Confirms the box, answers the question that follows with "yes", and expects the module
        // to end instead of going on without a week.
        EXPECT_TRUE(user.ok().yes().has_ended());
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), bytes);
    }
}

TEST(DamagedFormats, OfTimetablesAreListedAndPrinted) {
    const std::vector<std::string> sound = sound_print_format_files();
    mutation_round(6, [&](Mutator& mutator) {
        PatientUser user(mutator, school_to_print());
        // Puts one of the sample files in place of the standard one before the damage, which works
        // on whatever the name holds at that moment.
        user.files().put("DRUCK.KZO", sound[mutator.below(sound.size())]);
        user.damage("DRUCK.KZO");
        user.main_menu_1().menu("Definição dos formatos de impressão").press({Key::down, Key::f9});
        user.main_menu_2().press({Key::f8}).print();
        user.allocation().menu("Impressão de horários").press({Key::f8}).print();
    });
}

TEST(DamagedFormats, OfSummariesAreListedAndPrinted) {
    mutation_round(4, [](Mutator& mutator) {
        PatientUser user(mutator);
        user.damage("DRUCK.VZO");
        user.allocation().menu("PROFESSOR (Resumo das aulas)").print();
        user.allocation().menu("TURMA (Resumo das aulas)").print();
        // The label spells out part of the path, as the entry has the same name as the menu above
        // it.
        user.allocation().menu("Resumo das aulas > Resumo das aulas").press({Key::down});
    });
}

TEST(DamagedExtraFields, AreShownOrLeftOut) {
    mutation_round(4, [](Mutator& mutator) {
        PatientUser user(mutator);
        user.damage("ZODAT.SDD");
        user.allocation().list("Professores");
        // What is typed reaches only the inputs that the damaged field definitions still offer;
        // the rest is dropped.
        user.press({Key::shift_f10}).type("\t912\t2").press({Key::down, Key::f10});
    });
}

TEST(DamagedExtraFields, ValuesAreShownOrLeftOut) {
    mutation_round(4, [](Mutator& mutator) {
        PatientUser user(mutator);
        user.damage("ZODAT.SDF");
        user.allocation().list("Professores");
        user.press({Key::shift_f10, Key::down}).type("\t77\t3").press({Key::up, Key::f10});
    });
}

TEST(DamagedSettings, LetTheModulesWork) {
    mutation_round(4, [](Mutator& mutator) {
        PatientUser user(mutator, school_to_print());
        // Damages all five files together and leaves the school data sound, so a failure here
        // comes from reading the settings.
        for (const char* file :
             {"CONFIG.ZO", "lingua.zo", "STATUSU.ZO", "STATUSM.ZO", "STATUSV.ZO"})
            user.damage(file);
        user.main_menu_1().list("Turmas").press({Key::f1, Key::escape, Key::f2});
        user.main_menu_2().press({Key::f8}).print();
    });
}

TEST(DamagedPicture, IsWholeOrNone) {
    const std::vector<std::string> sound = sound_pictures();
    mutation_round(300, [&](Mutator& mutator) {
        const std::string bytes = mutator.bytes_damaged(sound[mutator.below(sound.size())]);
        // Refusing the picture is a good outcome. One that is returned must have a pixel for every
        // point of its size, so a file cut short may not yield a shorter row of pixels.
        if (const Picture picture = bitmap_decode(bytes)) {
            EXPECT_THAT(picture->pixels, testing::SizeIs(picture->width * picture->height));
        }
    });
}

}  // namespace
}  // namespace kadro
