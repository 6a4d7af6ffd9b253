// A test that plays the user of the allocation module.
#pragma once

#include "allocation/allocation.h"
#include "framework/files/record_file.h"
#include "framework/input/key.h"
#include "lesson_listing.h"
#include "support/school_builder.h"
#include "support/screen_matchers.h"

namespace kadro::allocation {

// Fill the school before start(), which writes it to ZODAT.ZOK; what is added later does not reach
// the file.
class VardinTest : public testing::Test {
protected:
    /// Up to the home screen.
    ScriptedUser& start() {
        user.files().put("ZODAT.ZOK", school.file_bytes());
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        return user.start(allocation_main);
    }

    // The kind is the label of the entry in the second menu, as the user reads it.
    ScriptedUser& list_open(std::string_view kind) {
        return user.menu("Introdução/Actualização de dados").menu(kind);
    }

    // Reads the file as it stands, without saving first, so changes still held by the module are
    // not in it.
    records::RecordTable stored() {
        return records::RecordTable(record_file_read(user.files(), "ZODAT.ZOK").records);
    }

    records::RecordTable saved() {
        user.menu("Gravar no ZODAT.ZOK");
        return stored();
    }

    SchoolBuilder school;
    ScriptedUser user;
};

}  // namespace kadro::allocation
