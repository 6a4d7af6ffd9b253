/*
 * Decodes a record file that has lost its last byte and checks that the file's name decides
 * whether this counts as incomplete.
 */
#include "framework/files/file_damage.h"

#include "support/record_text.h"

#include <gmock/gmock.h>

namespace kadro {
namespace {

TEST(FileDamage, AnEndMarkIsMissingOnlyWhereTheModulesWriteOne) {
    const std::string bytes = records_encode(records_of({"A0", "K05A"}));
    // Only the final byte goes, so the loss touches just the end mark.
    const RecordFile cut = records_decode(std::string_view(bytes).substr(0, bytes.size() - 1));
    const struct {
        const char* name;
        bool incomplete;
    } cases[] = {{"ZODAT.ZOK", true},
                 {"/escola/save2.zok", false},
                 {"SAVE0.ZOK", false},
                 {"SAVE10.ZOK", true},
                 {"SAVEX.ZOK", true}};
    for (const auto& [name, incomplete] : cases)
        EXPECT_EQ(file_damage_find(cut, name).incomplete(), incomplete) << name;
    // Left whole, a file whose name calls for the mark shows no damage.
    EXPECT_FALSE(file_damage_find(records_decode(bytes), "ZODAT.ZOK").found());
}

}  // namespace
}  // namespace kadro
