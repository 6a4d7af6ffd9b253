// Main menu II, started on a test school.
#pragma once

#include "framework/files/record_file.h"
#include "framework/input/key.h"
#include "support/school_builder.h"
#include "support/screen_matchers.h"
#include "timetable_screens/main_menu_2.h"

namespace kadro::timetable_screens {

class MainMenu2Fixture : public testing::Test {
protected:
    /// Lays the school down as the standard data file, and runs the module until it waits.
    ScriptedUser& start(const SchoolBuilder& school) {
        user.files().put("ZODAT.ZOK", school.file_bytes());
        return user.start(menu2_window_main);
    }

    std::vector<DataRecord> records_in(const Path& file = "ZODAT.ZOK") {
        return records_decode(user.files().content(file)).records;
    }

    DataRecord header_in(std::string_view code, const Path& file = "ZODAT.ZOK") {
        return records_in(file).at(static_cast<std::size_t>(header_position(code)));
    }

    ScriptedUser user;
};

}  // namespace kadro::timetable_screens
