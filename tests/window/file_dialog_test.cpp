/*
 * Shows a Qt file dialog on a folder that this process holds, and checks in the system's lock
 * table that the lock outlives the listing. POSIX record locks belong to the process: closing any
 * descriptor of the file drops them, even one that a library opened just to look at the file.
 */
#include "platform/posix/folder_hold.h"
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kadro {
namespace {

namespace fs = std::filesystem;

/// Whether this process holds a lock of the system's on bytes of the file.
bool locks_bytes_of(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return false;
    // The blanks keep process 12 from matching 123, and the colon and blank do the same for the
    // inode.
    const std::string pid = ' ' + std::to_string(getpid()) + ' ';
    const std::string inode = ':' + std::to_string(status.st_ino) + ' ';
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find(" POSIX ") != std::string::npos && line.find(pid) != std::string::npos &&
            line.find(inode) != std::string::npos)
            return true;
    return false;
}

TEST(FileDialog, ShowsTheFolderWithoutLettingTheHoldGo) {
    // mkdtemp writes the final name over the X's, so the string must be modifiable.
    std::string pattern = testing::TempDir() + "kadro-XXXXXX";
    const fs::path folder = mkdtemp(pattern.data());
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    std::ofstream("ZODAT.ZOK") << "B1 dados\r\n";
    std::ofstream("NOTAS.TXT") << "texto\n";
    FolderHold hold;
    ASSERT_TRUE(hold.claim().held_here());
    ASSERT_TRUE(locks_bytes_of(FolderHold::file_name));

    // Qt reads the platform when the application is created, so this has to come first; no display
    // is needed then.
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    // QApplication keeps a reference to the count and uses the arguments, so both are declared
    // outside its block.
    int count = 1;
    std::array<char*, 2> arguments{const_cast<char*>("kadro"), nullptr};
    {
        const QApplication application(count, arguments.data());
        QFileDialog dialog(nullptr, "Ler dados", QString::fromStdString(folder.string()), "*");
        file_dialog_prepare(dialog, DialogWords{});
        // Hidden files are listed too, so the dialog also meets the lock file if its name hides
        // it.
        dialog.setFilter(dialog.filter() | QDir::Hidden);
        dialog.show();
        // Long enough for the folder to be listed and drawn with its icons.
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(locks_bytes_of(FolderHold::file_name));
    }
    // Leaves the folder before it is deleted.
    fs::current_path(before);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kadro
