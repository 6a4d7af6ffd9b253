/*
 * Turns data records into the bytes of a file and back, and checks what becomes of damaged,
 * cut-off, scrambled or half-written files. Several cases encode records, alter the bytes at a
 * chosen offset and decode them again; the offsets rest on lines of 32 bytes: 30 columns, carriage
 * return and line feed. The saving cases use files held in memory, where a chosen operation can be
 * made to fail. The dialog cases start a console body, feed it keys and file names through a
 * scripted user and get the body's result back through a captured variable.
 */
#include "framework/files/record_file.h"

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "support/record_text.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

/// Twenty plain records, with the given access record, and a school behind them.
std::vector<DataRecord> school_with(std::string_view access) {
    // The places matter to the tests below: record 8 carries the school's name and record 17 the
    // access record, which decides about scrambling. Behind these 20 come 226 more, one for each
    // byte from 0x1E to 0xFF, which makes 246.
    std::vector<DataRecord> records(20, DataRecord("A1"));
    records[8] = DataRecord("A8Escola de Belmonte");
    records[17] = DataRecord(access);
    // The range begins above 0x0A, 0x0D and 0x1A, the bytes that end a line or the file. With 22
    // copies behind L0SILVA a record fills 29 of its 30 columns.
    for (int byte = 0x1E; byte < 0x100; ++byte)
        records.emplace_back("L0SILVA" + std::string(22, static_cast<char>(byte)));
    return records;
}

TEST(RecordFile, MarksBlankEndsAndDropsTheRunTimeBytes) {
    auto records = records_of({"K05A"});
    // The 3 shows up nowhere in the expected bytes. K05A is padded with 25 blanks, the semicolon
    // stands in column 30, and 0x1A closes the file.
    records[0].flags = 3;
    const std::string bytes = records_encode(records);
    EXPECT_EQ(bytes, "K05A                         ;\r\n\x1A");
    EXPECT_EQ(records_decode(bytes).records, records_of({"K05A"}));

    // The semicolon belongs to the width: with 14 columns it follows 9 blanks, not 10. The reader
    // is given the same layout as the writer.
    const RecordLayout narrow{.columns = 14};
    EXPECT_EQ(records_encode(records, narrow), "K05A         ;\r\n\x1A");
    EXPECT_EQ(records_decode("K05A         ;\r\n\x1A", narrow).records, records_of({"K05A"}));
}

TEST(RecordFile, IsScrambledBehindTheHeaderOnlyWithAnAccessKey) {
    EXPECT_THAT(records_encode(school_with("B8")), testing::HasSubstr("SILVA"));

    auto records = school_with("B8415263748596");
    const std::string bytes = records_encode(records);
    EXPECT_THAT(bytes, testing::HasSubstr("Belmonte"));
    EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("SILVA")));
    // The encoder puts this mark into the file's access record by itself. It is added here after
    // encoding, so that the records match what is read back.
    records[17].set(file_access::scrambled, 'X');
    EXPECT_EQ(records_decode(bytes).records, records);
}

TEST(RecordFile, TellsOnceOfBadLinesWithTheFirstOfThemAndRefusesTheFile) {
    const std::string sound = records_encode(school_with("B8"));
    const struct {
        std::string bytes;
        const char* line;
        const char* others;
    } cases[] = {
        {std::string(sound).erase(100, 1), "na linha 4 de ZODAT.ZOK", nullptr},
        {std::string(sound).insert(200, "x").erase(300, 2), "na linha 7 de ZODAT.ZOK",
         "Outras linhas com esse defeito: 1"},
    };
    for (const auto& [bytes, line, others] : cases) {
        ScriptedUser user;
        user.files().put("ZODAT.ZOK", bytes);
        RecordFile file;
        console_start(user,
                      [&](Console& console) { file = record_file_read(console, "ZODAT.ZOK"); });
        EXPECT_THAT(user.screen(), Shows("Comprimento de registo incorrecto"));
        EXPECT_THAT(user.screen(), Shows(line));
        if (others) {
            EXPECT_THAT(user.screen(), Shows(others));
        }
        EXPECT_THAT(user.screen(), Shows("não foi lido nem alterado"));
        EXPECT_TRUE(user.ok().has_ended()) << line;
        // A failed file still hands over its records, so a caller has to look at the status before
        // using them.
        EXPECT_EQ(file.status, ReadStatus::failed);
        // The lines behind a bad one are read in step, so that only it is named.
        EXPECT_EQ(file.records.back(), school_with("B8").back());
    }
}

TEST(RecordFile, ReadsLinesThatEndInLineFeedAloneAndWritesThemWithCarriageReturns) {
    for (const char* access : {"B8", "B8415263748596"}) {
        const std::vector records = school_with(access);
        const std::string written = records_encode(records);
        std::string edited;
        // Carriage returns are dropped wherever they stand, not just at line ends, so the
        // scrambled pass also depends on scrambling not producing that byte.
        for (const char byte : written)
            if (byte != '\r')
                edited += byte;
        const RecordFile read = records_decode(edited);
        ASSERT_TRUE(read.ok()) << access;
        EXPECT_TRUE(read.end_mark);
        EXPECT_EQ(records_encode(read.records), written) << access;
    }
}

TEST(RecordFile, TellsWhetherItsEndWasCutOff) {
    // Three records make 3 * 32 + 1 = 97 bytes. Cut at 64 or at 80 the file yields two, because a
    // line begun but not finished is dropped; cut at 96 it lacks just the end mark. Even an empty
    // file counts as ok, so a caller learns of the loss from end_mark.
    const std::string sound = records_encode(records_of({"K05A", "K05B", "K06A"}));
    const struct {
        std::string bytes;
        std::size_t records;
        bool end_mark;
    } cases[] = {
        {sound, 3, true},
        {sound + "\n", 3, true},
        {sound.substr(0, 64), 2, false},
        {sound.substr(0, 80), 2, false},
        {sound.substr(0, 96), 3, false},
        {"", 0, false},
    };
    for (const auto& [bytes, records, end_mark] : cases) {
        const RecordFile read = records_decode(bytes);
        EXPECT_TRUE(read.ok()) << bytes.size();
        EXPECT_EQ(read.records.size(), records) << bytes.size();
        EXPECT_EQ(read.end_mark, end_mark) << bytes.size();
    }
}

TEST(RecordFile, ReplacesOnlyTheHeadOfAScrambledFile) {
    MemoryFiles files;
    ASSERT_TRUE(record_file_write(files, "ZODAT.ZOK", school_with("B8415263748596")));
    // Taken from the file and not from school_with, because the stored access record has gained
    // its scrambled mark. The 19 records written back include that one, at 17; the 227 behind them
    // have to come through unchanged.
    auto expected = record_file_read(files, "ZODAT.ZOK").records;
    expected[4] = DataRecord("A1novo");
    ASSERT_TRUE(record_file_head_write(files, "ZODAT.ZOK", std::span(expected).first(19)));
    EXPECT_EQ(record_file_read(files, "ZODAT.ZOK").records, expected);
}

TEST(RecordFile, AHeadNeverComesToStandOverEntities) {
    MemoryFiles files;
    const std::vector stored{DataRecord("A0"), DataRecord("K05A")};
    // The stored head is one record long, the new one three. The first is replaced, the other two
    // would land on K05A and are left out, and the call still reports success.
    const std::vector head{DataRecord("A0novo"), DataRecord("A1"), DataRecord("A2")};
    ASSERT_TRUE(record_file_write(files, "ZODAT.ZOK", stored));
    ASSERT_TRUE(record_file_head_write(files, "ZODAT.ZOK", head));
    EXPECT_EQ(record_file_read(files, "ZODAT.ZOK").records, (std::vector{head[0], stored[1]}));
}

TEST(FileSave, LeavesTheOldOrTheNewFileWholeWhicheverOperationFails) {
    // Round n lets operation n fail. The loop has no upper bound: it ends with the first round in
    // which file_save is done before it reaches an nth operation.
    for (int n = 1;; ++n) {
        MemoryFiles files;
        files.put("zodat.zok", "old");
        files.fail_operation(n);
        const bool saved = file_save(files, "ZODAT.ZOK", "new and longer");
        EXPECT_EQ(files.content("zodat.zok"), saved ? "new and longer" : "old") << n;
        // A leftover work file would show up here, and so would a second file under the upper-case
        // name.
        EXPECT_EQ(files.list("/escola"), std::vector<std::string>{"zodat.zok"}) << n;
        EXPECT_EQ(saved, !files.has_failed()) << n;
        if (!files.has_failed())
            break;
    }
}

TEST(OwnName, IsStoredOnlyWhenItReadsBackWhole) {
    const struct {
        const char* file;
        const char* base;
        const char* folder;
        bool stored;
    } cases[] = {
        {"/escola/zodat.zok", "", "", true},
        {"Ano 27.ZOK", "Ano 27", "", true},
        {"/escola/Cópias v1.2/Sé.zok", "Sé", "Cópias v1.2/", true},
        {"/tmp/A.ZOK", "A", "/tmp/", true},
        {"/escola/NOMELONGO.ZOK", "", "", false},
        {"/escola/A.B.ZOK", "", "", false},
        {"/escola/A.XOK", "", "", false},
        {"/uma/pasta/com/um/nome/muito/comprido/A.ZOK", "", "", false},
        {"/escola/Łódź/A.ZOK", "", "", false},
    };
    MemoryFiles files;
    for (const auto& [file, base, folder, stored] : cases) {
        // Both records start with an old name, so that the checks also show it wiped when the new
        // one is refused. A blank name stands for the standard file, which is how own_name_read
        // takes a bare B8 in the next test.
        DataRecord access("B8               VELHO");
        DataRecord directory("D7/velha/");
        EXPECT_EQ(own_name_store(files, file, access, directory), stored) << file;
        EXPECT_EQ(access, DataRecord("B8               " + from_utf8(base))) << file;
        EXPECT_EQ(directory, DataRecord("D7" + from_utf8(folder))) << file;
    }
}

TEST(OwnName, CannotLeadOutOfItsFolder) {
    for (const char* access : {"B8               ../X", "B8               /etc/x", "B8"})
        EXPECT_EQ(own_name_read(DataRecord(access), DataRecord("D7C:\\DADOS\\")), "ZODAT.ZOK");
}

TEST(DataFileDialog, AsksAgainUntilTheNameWillDo) {
    std::optional<Path> chosen;
    ScriptedUser user;
    user.files().put("ano.zok", "");
    console_start(user, [&](Console& console) {
        chosen = data_file_dialog_run(console, {.title = 420, .for_writing = true});
    });
    // A refusal leads back to the dialog, so one started body lives through the wrong ending, the
    // declined overwriting and the accepted one. ANO gains its ending and is matched with ano.zok,
    // whose spelling the result keeps.
    EXPECT_THAT(user.choose_file("ANO.ZXK").screen(), Shows("(não é ZOK)"));
    EXPECT_THAT(user.ok().choose_file("ANO").screen(), Shows("Quer escrever por cima?"));
    user.no().choose_file("ANO").yes();
    EXPECT_EQ(chosen, "/escola/ano.zok");

    // The path from the first half is still in chosen, so an empty value afterwards shows that the
    // cancelled dialog returned one. With for_writing left at its default the file has to exist.
    console_start(user, [&](Console& console) { chosen = data_file_dialog_run(console, {420}); });
    EXPECT_THAT(user.choose_file("OUTRO.ZOK").screen(), Shows("Ficheiro inexistente"));
    user.ok().cancel();
    EXPECT_EQ(chosen, std::nullopt);
}

TEST(DataFileList, OffersTheMatchingFilesWithTheirHeaderLines) {
    std::optional<Path> chosen;
    ScriptedUser user;
    user.files().put("b.zok", records_encode(school_with("B8")));
    user.files().put("A.ZOK", "");
    user.files().put("CONFIG.ZO", "");
    console_start(user, [&](Console& console) { chosen = data_file_list_choose(console); });
    EXPECT_THAT(user.screen(), Shows("*.ZOK"));
    // The first Enter accepts the pattern and brings up the list; the second one picks from it.
    // The pattern also takes b.zok in lower case.
    EXPECT_THAT(user.type("\n").screen(), AllOf(Shows("A.ZOK"), DoesNotShow("CONFIG")));
    EXPECT_THAT(user.press(Key::down).screen(), Shows("Escola de Belmonte"));
    user.type("\n");
    EXPECT_EQ(chosen, "/escola/b.zok");
}

}  // namespace
}  // namespace kadro
