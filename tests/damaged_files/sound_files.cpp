/*
 * Builds in memory the undamaged files from which the damage tests start: a small school, print
 * and summary formats, extra fields, settings and pictures. The school comes from a chain of
 * builder calls, the record files from lists of lines that are encoded, and the pictures from
 * bytes put together by hand. One function puts a full set of files around a school that the
 * caller supplies. Another puts the larger example school and changes its start letter; called
 * after the first, it replaces the data file.
 */
#include "damaged_files/sound_files.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/print_formats.h"
#include "data_format/summary_formats.h"
#include "framework/files/record_file.h"
#include "support/example_school.h"
#include "support/record_text.h"

namespace kadro {
namespace {

using namespace std::string_literals;

// Writes the lowest byte first and shifts the rest down: 300 in two bytes gives 0x2C, 0x01. Higher
// bytes that do not fit the size are dropped.
std::string little_endian(std::size_t value, int size) {
    std::string bytes;
    for (; size > 0; --size, value >>= 8)
        bytes += static_cast<char>(value);
    return bytes;
}

// Makes a bitmap of two by two points; the pixel bytes must suit the depth and coding given. The
// file size counts 14 bytes in front of the block: with 24 bits and 16 pixel bytes it is 14 + 40 +
// 16 = 70.
std::string picture_file(std::size_t bits, std::size_t coding, const std::string& pixels) {
    // Up to 8 bits, points are indexes into a table of two colours of four bytes each. The s
    // suffix keeps the zero bytes, at which a plain literal would end.
    const std::string colours = bits > 8 ? "" : "\0\0\xFF\0\xFF\0\0\0"s;
    const std::string block = little_endian(40, 4) + little_endian(2, 4) + little_endian(2, 4) +
                              little_endian(1, 2) + little_endian(bits, 2) +
                              little_endian(coding, 4) + std::string(12, '\0') +
                              little_endian(colours.size() / 4, 8) + colours + pixels;
    return "BM" + little_endian(14 + block.size(), 4) + little_endian(0, 8) + block;
}

}  // namespace

SchoolBuilder sound_school() {
    SchoolBuilder school({.days = 3, .morning_periods = 3, .afternoon_periods = 2});
    school.header("B5", optimisation_settings::intensity, "0");
    school.week_types(2).lesson_group("B", " X");
    school.school_class("5A").with("K2", class_pupils::girls, "12").day_request(-2, 0, 'N', 1);
    school.school_class("5B").with("K4", class_reference::model_class, "5A").request(-1, 2, 4, 5);
    school.teacher("ANA").with("L1", teacher_limits::obligation, "0600").day_request(-3, 2, 'N');
    school.teacher("EVA").request(-3, 3, 1, 3);
    school.room("S1", "S2").with("R1", room_data::capacity, " 28").room("S2", "S1");
    school.subject("MAT").options("H").with("F1", subject_data::factor, "01500");
    school.zone("PATIO").record("PN202RUI");
    // Lessons 3 and 5 get no placement, so the timetable starts only partly filled.
    school.lesson(1, 3, {"5A", "ANA", "MAT", "S1"}).doubles(1, 1);
    school.placed(1, 1).placed(1, 2).placed(3, 3, ' ', "S2");
    school.lesson(2, 1, {"5A", "RUI", "EF", "GIN"}).coupled({"5B", "EVA", "DAN"}).placed(2, 2);
    school.lesson(3, 3, {"5B", "RUI", "POR", "S1"}).block(3).request(-2, 1, 1);
    school.lesson(4, 1, {"5A", "ANA", "GEO"}).in_group("B").placed(2, 1);
    school.lesson(5, 2, {"5B", "EVA", "MAT", "S2"}).with("U4", lesson_dates::valid_from, "1116");
    return school;
}

std::vector<std::string> sound_print_format_files() {
    std::vector<std::string> files;
    // The files differ only in this head record; the other lines are shared.
    for (const char* head : {"F00101L0021", "F00101K002", "F00110L003", "F00111K002", "F00120L002",
                             "F00130R002", "F00191R050", "F00192L050", "F00193R001", "F00194K002"})
        files.push_back(records_encode(
            records_of({"S1 8.00 8.45", "S2 8.50 9.35", head, "F1Teste", "F2100201-01|01",
                        "F31015030105", "F40800311001", "F7NORM1", "H1002C  Prof.:", "H1009L  18",
                        "P1F15101", "P1U23108", "P1K 520100  99", "PDF1 301  10", "PDL15401"}),
            {.columns = print_format_columns}));
    return files;
}

// Two plain pictures and two run-length coded ones, so damage reaches both ways of decoding. Plain
// rows are padded to four bytes: two points of 24 bits take 6 bytes, padded to 8, and two rows
// make the 16 given.
std::vector<std::string> sound_pictures() {
    return {picture_file(4, 0, "\x11\0\0\0\x01\0\0\0"s), picture_file(24, 0, std::string(16, 'x')),
            picture_file(8, 1, "\2\1\0\0\0\3\0\1\1\0\0\1"s),
            picture_file(4, 2, "\2\x11\0\2\0\1\2\x01\0\1"s)};
}

// Only the data file depends on the school; the others are the same for every caller.
void sound_files_put(MemoryFiles& files, const SchoolBuilder& school) {
    files.put("ZODAT.ZOK", school.file_bytes());
    files.put(print_format_file_name, sound_print_format_files().front());
    files.put(
        summary_format_file_name,
        records_encode(records_of({"M001         1111", "M1L  #1   #999 11", "M2F", "M3K", "MP1",
                                   "UZ  FFFFF|LLLLLLLL SSSSS UUU", "M002                1 1 9 6",
                                   "M1K  #1   #999 1", "M2F", "M3L", "MZSSSSS"})));
    files.put("ZODAT.SDD", records_encode(records_of({"A0", "L0Telefone    09 103", "L1Contacto",
                                                      "L0Gabinete    04 010", "L1Sala"})));
    files.put("ZODAT.SDF",
              records_encode(records_of({"A0ZODAT.SDF", "L0ANA    G12", "L1912345678",
                                         "L0EVA    G3", "L0ZE     G4", "L1217654321"})));
    // The settings are plain text with their line ends written out, not encoded records.
    files.put("CONFIG.ZO", "D01A LISTA.TXT\r\nS07007A1B2C3D4E5F6\r\nS1700770\r\nS2S1\r\n"
                           "T0211  102\r\nX0  123456\r\nP0NORM1A05\r\nPX27 64 'x'\r\n");
    files.put("lingua.zo", "LOGO=NO\r\nT  0\r\nN 101 Texto *KKKK\r\nN 200 F1 Teclas\r\nT  1U\r\n"
                           "N 200 Escolha\r\nN 200 F1 Ajuda\r\nN 203 _Procurar_uma linha\r\n");
    for (const char* name : {"STATUSU.ZO", "STATUSM.ZO", "STATUSV.ZO"})
        files.put(name, "D0080 400 70013\r\nD1Arial\r\nD2Courier New\r\nF0   1  5  10\r\n"
                        "F0   2  3-  4\r\nK0 1203  1204\r\n");
}

void example_files_put(MemoryFiles& files, StartLetter letter) {
    example_school_put(files);
    // The file is decoded and encoded again to change a single field. The example school must
    // already be in place, and at() throws if its header is too short to hold the field.
    std::vector<DataRecord> records = records_decode(files.content("ZODAT.ZOK")).records;
    records.at(module_request::position)
        .set(module_request::start_letter, static_cast<char>(letter));
    files.put("ZODAT.ZOK", records_encode(records));
}

}  // namespace kadro
