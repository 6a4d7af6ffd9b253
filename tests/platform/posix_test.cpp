#include "framework/files/whole_file.h"
#include "platform/posix/folder_hold.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_launcher_link.h"
#include "platform/posix/socket_channel.h"
#include "platform/posix/user_name.h"

#include <fstream>
#include <gmock/gmock.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kadro {
namespace {

namespace fs = std::filesystem;
using Kind = HandOverMessage::Kind;

class OnTheDisk : public testing::Test {
protected:
    OnTheDisk() {
        std::string pattern = testing::TempDir() + "kadro-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~OnTheDisk() override { fs::remove_all(folder); }

    bool write(const Path& file, std::string_view bytes, const Path& replaced = {}) {
        const auto output = files.create(file, replaced);
        return output && output->write(bytes) && output->close();
    }

    PosixFiles files;
    Path folder;
};

TEST_F(OnTheDisk, AReplacedFileHasTheNewBytesAndTheOldPermissions) {
    const std::string bytes = std::string(200'000, '\0') + "\r\n\x1A";
    constexpr auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_TRUE(write(folder / "dados", "velho"));
    fs::permissions(folder / "dados", owner_only);

    ASSERT_TRUE(write(folder / "novo", bytes, folder / "dados"));
    ASSERT_TRUE(files.rename(folder / "novo", folder / "dados"));

    EXPECT_EQ(files.read(folder / "dados").bytes, bytes);
    EXPECT_EQ(fs::status(folder / "dados").permissions(), owner_only);
    EXPECT_THAT(files.list(folder), testing::ElementsAre("dados"));
    EXPECT_TRUE(files.modified(folder / "dados"));
}

TEST_F(OnTheDisk, FailuresAreReportedAndToldFromAMissingFile) {
    EXPECT_EQ(files.read(folder / "nada").status, ReadStatus::missing);
    EXPECT_EQ(files.read(folder).status, ReadStatus::failed);
    // A pipe would hold the reader up until something wrote to it.
    ASSERT_EQ(mkfifo((folder / "tubo").c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(files.read(folder / "tubo").status, ReadStatus::failed);
    EXPECT_FALSE(write(folder / "nada" / "dados", "x"));
    EXPECT_FALSE(write("/dev/full", "x"));
    EXPECT_FALSE(files.modified(folder / "nada"));
}

TEST_F(OnTheDisk, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    // Large enough that a kill often comes in the middle of a write.
    const std::array versions{std::string(3'000'000, 'a') + "\x1A", std::string(2'000'000, 'b')};
    const Path school = folder / "Escola Secundária D. João V, 2026.27" / "horários finais";
    const Path file = school / "ZODAT.ZOK";
    fs::create_directories(school);
    ASSERT_TRUE(file_save(files, file, versions[0]));

    std::minstd_rand random(13);
    for (int trial = 0; trial < 20; ++trial) {
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0)
            for (int save = 1;; ++save)
                static_cast<void>(file_save(files, file, versions[save % 2]));
        usleep(1000 + random() % 20'000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string bytes = files.read(file).bytes;
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1])
            << "after kill " << trial << " the file has " << bytes.size() << " bytes";
    }
    // What a killed save left behind is no obstacle to the next one.
    ASSERT_TRUE(file_save(files, file, versions[1]));
    EXPECT_EQ(files.read(file).bytes, versions[1]);
    EXPECT_THAT(files.list(school), testing::ElementsAre("ZODAT.ZOK"));
}

// In a folder that others can write, whatever stands under the temporary name is theirs to plant:
// it is left alone, and the save goes through another name.
TEST_F(OnTheDisk, ASaveWritesNothingButItsOwnNewFile) {
    const Path file = folder / "STATUSM.ZO";
    const Path temporary = folder / ".STATUSM.ZO.tmp";
    const Path other = folder / "outro";
    constexpr auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
    constexpr auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
    const auto plant = [&](std::string_view what) {
        fs::remove(temporary);
        fs::remove(file);
        ASSERT_TRUE(write(other, "alheio") && write(file, "velho"));
        fs::permissions(other, owner_only);
        fs::permissions(file, readable);
        if (what == "link") {
            fs::create_symlink(other, temporary);
        } else if (what == "hard link") {
            fs::create_hard_link(other, temporary);
        } else if (what == "folder") {
            fs::create_directory(temporary);
        } else {
            ASSERT_TRUE(write(temporary, "metade"));
        }
    };
    for (const std::string_view what : {"link", "hard link", "folder"}) {
        plant(what);
        EXPECT_EQ(files.save_obstacle(file, temporary, 4).kind, SaveObstacle::Kind::name_taken)
            << what;
        EXPECT_TRUE(file_save(files, file, "novo")) << what;
        EXPECT_EQ(files.read(file).bytes, "novo") << what;
        EXPECT_EQ(fs::status(file).permissions(), readable) << what;
        EXPECT_EQ(files.read(other).bytes, "alheio") << what;
        EXPECT_EQ(fs::status(other).permissions(), owner_only) << what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary))) << what;
    }
    plant("leftover");
    EXPECT_TRUE(file_save(files, file, "novo"));
    EXPECT_EQ(files.read(file).bytes, "novo");
    EXPECT_EQ(fs::status(file).permissions(), readable);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

TEST_F(OnTheDisk, WhatKeepsASaveOutIsNamed) {
    using Kind = SaveObstacle::Kind;
    const Path file = folder / "ZODAT.ZOK";
    const Path temporary = folder / ".ZODAT.ZOK.tmp";
    fs::create_directory(file);
    EXPECT_EQ(files.save_obstacle(file, temporary, 1).kind, Kind::folder);
    EXPECT_FALSE(file_save(files, file, "novo"));
    EXPECT_EQ(file_save_obstacle(files, file, 4).in_the_way, file);
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(files.save_obstacle(file, temporary, 1).kind, Kind::not_a_file);
    fs::remove(file);
    EXPECT_EQ(files.save_obstacle(file, temporary, 1).kind, Kind::unknown);
    EXPECT_EQ(files.save_obstacle(file, temporary, std::size_t{1} << 62).kind, Kind::disk_full);
    // A folder that is not there is not said to be protected, whoever asks.
    const SaveObstacle no_folder =
        files.save_obstacle(folder / "disquete/PLAN1.LST", folder / "disquete/.PLAN1.LST.tmp", 1);
    EXPECT_EQ(no_folder.kind, Kind::no_folder);
    EXPECT_EQ(no_folder.in_the_way, folder / "disquete");
    // A save passes over a name that someone planted: what kept it out is what it met then.
    fs::create_directory(temporary);
    EXPECT_EQ(file_save_obstacle(files, file, std::size_t{1} << 62).kind, Kind::disk_full);
    fs::remove(temporary);
    // The folder of a name without one is named as the user knows it.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    EXPECT_EQ(file_save_obstacle(files, "ZODAT.ZOK", std::size_t{1} << 62).in_the_way, folder);
    fs::current_path(before);
    // Protections hold nobody back who may write everything.
    if (geteuid() == 0)
        return;
    ASSERT_TRUE(write(file, "velho"));
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(files.save_obstacle(file, temporary, 1).kind, Kind::read_only_file);
    fs::remove(file);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(files.save_obstacle(file, temporary, 1).kind, Kind::folder_protected);
    fs::permissions(folder, fs::perms::owner_all);
}

// Another user's file in a folder that all may write, with the sticky bit, cannot be replaced even
// when it may be written: the save names it. Root is not held back.
TEST(SharedFolder, LetsOnlyTheOwnersReplaceAFile) {
    constexpr mode_t shared = S_IRWXU | S_IRWXG | S_IRWXO;
    constexpr uid_t user = 1000;
    constexpr uid_t other = 1001;
    constexpr uid_t root = 0;
    const struct {
        uid_t user, file_owner;
        mode_t folder_mode;
        uid_t folder_owner;
        bool lets;
    } cases[] = {
        {user, other, shared, root, true},
        {user, other, shared | S_ISVTX, root, false},
        {user, user, shared | S_ISVTX, root, true},
        {user, other, shared | S_ISVTX, user, true},
        {root, other, shared | S_ISVTX, other, true},
    };
    for (const auto& [who, file_owner, folder_mode, folder_owner, lets] : cases)
        EXPECT_EQ(folder_lets_replace(who, file_owner, folder_mode, folder_owner), lets)
            << who << ' ' << file_owner << ' ' << folder_mode << ' ' << folder_owner;
}

/// A program in a process of its own that claims the working folder's hold and keeps what it got
/// until it is ended. A program started apart is not a child of this test, which may hold the
/// folder as a control program does for the modules that it starts.
class Program {
public:
    Program(const char* name, bool apart, uid_t user = getuid()) {
        std::array<int, 2> report{};
        std::array<int, 2> end{};
        if (pipe(report.data()) != 0 || pipe(end.data()) != 0)
            return;
        id_ = fork();
        if (id_ == 0) {
            // Nor may it keep the pipes of the others, which would outlive them.
            for (int number = 3; number < 1024; ++number)
                if (number != report[1] && number != end[0])
                    close(number);
            if (apart && fork() != 0) {
                close(report[1]);
                close(end[0]);
                wait(nullptr);
                _exit(0);
            }
            prctl(PR_SET_NAME, name);
            if (user != getuid() && setuid(user) != 0)
                _exit(1);
            FolderHold hold;
            const FolderClaim claim = hold.claim();
            const FolderHolder holder = claim.holder.value_or(FolderHolder{});
            const std::string told = std::to_string(static_cast<int>(claim.fault)) + '\n' +
                                     std::to_string(claim.holder.has_value()) + '\n' +
                                     std::to_string(holder.process) + '\n' + holder.user + '\n' +
                                     holder.program + '\n' + claim.file_owner + '\n' +
                                     std::to_string(getpid()) + '\n';
            static_cast<void>(::write(report[1], told.data(), told.size()));
            close(report[1]);
            char byte = 0;
            static_cast<void>(read(end[0], &byte, 1));
            _exit(0);
        }
        close(report[1]);
        close(end[0]);
        end_ = Descriptor(end[1]);
        std::string told;
        std::array<char, 256> bytes{};
        for (ssize_t count = 0; (count = read(report[0], bytes.data(), bytes.size())) > 0;)
            told.append(bytes.data(), static_cast<std::size_t>(count));
        close(report[0]);
        std::istringstream lines(told);
        int fault = 0;
        int held_elsewhere = 0;
        FolderHolder holder;
        lines >> fault >> held_elsewhere >> holder.process;
        lines.ignore();
        std::getline(lines, holder.user);
        std::getline(lines, holder.program);
        std::getline(lines, claim.file_owner);
        lines >> process;
        claim.fault = static_cast<LockFault>(fault);
        if (held_elsewhere)
            claim.holder = holder;
    }
    ~Program() { end(); }

    void end() {
        if (!end_)
            return;
        end_.close();
        waitpid(id_, nullptr, 0);
        // The one started apart ends after its parent.
        while (process != id_ && kill(process, 0) == 0)
            usleep(1000);
    }

    FolderClaim claim;
    pid_t process = 0;

private:
    pid_t id_ = 0;
    Descriptor end_;
};

TEST_F(OnTheDisk, OneProgramHoldsADataFolderUntilItEndsAndTheSystemNamesIt) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const std::string me = user_name_of(getuid());
    {
        auto control = std::make_unique<FolderHold>();
        EXPECT_TRUE(control->claim().held_here());
        // The module that the control program starts holds the folder beside it.
        Program module("ZorK1P", false);
        EXPECT_TRUE(module.claim.held_here());
        // What the file says is not asked.
        std::ofstream(FolderHold::file_name) << "director\nZorK1P\nserver\n1\n";
        for (const bool control_ended : {false, true}) {
            if (control_ended)
                control.reset();
            Program other("ZorV1P", true);
            ASSERT_TRUE(other.claim.holder) << control_ended;
            EXPECT_EQ(other.claim.holder->process, module.process);
            EXPECT_EQ(other.claim.holder->program, "ZorK1P");
            EXPECT_EQ(other.claim.holder->user, me);
        }
    }
    EXPECT_TRUE(Program("ZorV1P", true).claim.held_here());

    // A lock file taken away while it is held: the program that holds the folder is still found.
    {
        Program holder("ZorK1P", true);
        ASSERT_TRUE(holder.claim.held_here());
        fs::remove(FolderHold::file_name);
        const Program other("ZorV1P", true);
        EXPECT_EQ(other.claim.fault, LockFault::replaced);
        EXPECT_EQ(other.claim.holder.value_or(FolderHolder{}).process, holder.process);
        holder.end();
        EXPECT_TRUE(Program("ZorV1P", true).claim.held_here());
    }

    // What stands under the name and cannot hold the folder for anybody; nothing is followed.
    const struct {
        std::function<void()> make;
        LockFault fault;
    } cases[] = {
        {[] { fs::create_directory(FolderHold::file_name); }, LockFault::folder},
        {[&] { fs::create_symlink(folder / "outro", FolderHold::file_name); }, LockFault::link},
        {[] { ASSERT_EQ(mkfifo(FolderHold::file_name, S_IRUSR | S_IWUSR), 0); },
         LockFault::not_a_file},
    };
    for (const auto& [make, fault] : cases) {
        fs::remove_all(FolderHold::file_name);
        make();
        for (const bool apart : {false, true})
            EXPECT_EQ(Program("ZorK1P", apart).claim.fault, fault) << static_cast<int>(fault);
        EXPECT_FALSE(fs::exists(folder / "outro"));
    }
    fs::remove_all(FolderHold::file_name);
    std::ofstream(FolderHold::file_name) << "";
    fs::permissions(FolderHold::file_name, fs::perms::owner_read | fs::perms::owner_write);
    // Another user's file that no one else may write.
    if (getuid() == 0) {
        fs::permissions(folder, fs::perms::all);
        const Program other_user("ZorK1P", true, 65534);
        EXPECT_EQ(other_user.claim.fault, LockFault::other_users_file);
        EXPECT_EQ(other_user.claim.file_owner, me);
    }
    fs::current_path(before);
}

TEST_F(OnTheDisk, NoFileOfTheProgramsReadsOrReplacesTheLockOfItsHold) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    FolderHold hold;
    ASSERT_TRUE(hold.claim().held_here());
    // Closing any descriptor of the lock file would let the lock go.
    for (const Path& name : {Path(FolderHold::file_name), folder / FolderHold::file_name,
                             folder / "." / FolderHold::file_name})
        EXPECT_EQ(files.read(name).status, ReadStatus::failed) << name;
    ASSERT_TRUE(write("outro", "texto"));
    EXPECT_FALSE(files.rename("outro", FolderHold::file_name));
    EXPECT_FALSE(file_save(files, FolderHold::file_name, "texto"));
    const Program other("ZorV1P", true);
    EXPECT_EQ(other.claim.fault, LockFault::none);
    EXPECT_EQ(other.claim.holder.value_or(FolderHolder{}).process, getpid());
    // Any other file is read as before.
    EXPECT_EQ(files.read("outro").bytes, "texto");
    fs::current_path(before);
}

TEST_F(OnTheDisk, EachModuleIsClaimedByOneInstanceAtATimeInEachDataFolder) {
    setenv("XDG_RUNTIME_DIR", folder.c_str(), true);
    const fs::path before = fs::current_path();
    fs::create_directories(folder / "outra escola");
    {
        PosixLauncherLink first(nullptr);
        EXPECT_TRUE(first.instance_claim("ZorK1P"));
        EXPECT_FALSE(PosixLauncherLink(nullptr).instance_claim("ZorK1P"));
        EXPECT_TRUE(PosixLauncherLink(nullptr).instance_claim("ZorK2P"));
        fs::current_path(folder / "outra escola");
        PosixLauncherLink other_school(nullptr);
        EXPECT_TRUE(other_school.instance_claim("ZorK1P"));
        EXPECT_FALSE(PosixLauncherLink(nullptr).instance_claim("ZorK1P"));
        fs::current_path(before);
    }
    EXPECT_TRUE(PosixLauncherLink(nullptr).instance_claim("ZorK1P"));
    unsetenv("XDG_RUNTIME_DIR");
}

/// What a control program hears from ZorK1P, which ends with code 16, when it calls this name.
std::vector<HandOverMessage> answers_to(const std::string& name) {
    std::array<int, 2> ends{};
    socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data());
    SocketChannel control{Descriptor(ends[0])};
    control.send({Kind::initiate, name, "OB_ENDE"});
    control.send({.kind = Kind::data, .subject = "ZO_GLOBAL", .module_ran_before = true});
    {
        PosixLauncherLink module(std::make_unique<SocketChannel>(Descriptor(ends[1])));
        module.launcher_link_accept("ZorK1P");
        EXPECT_EQ(module.module_ran_before(), name == "ZorK1P");
        module.launcher_exit_notify(ModuleCode::main_menu_2);
    }
    std::vector<HandOverMessage> answers;
    while (const auto answer = control.receive())
        answers.push_back(*answer);
    return answers;
}

TEST(HandOver, AModuleAnswersItsOwnNameAndHandsTheBlockBack) {
    const auto answers = answers_to("ZorK1P");
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(answers[0].is(Kind::acknowledge, "OB_ENDE"));
    EXPECT_TRUE(answers[1].is(Kind::data, "ZO_ENDE"));
    EXPECT_THAT(answers[1].block.bytes, testing::ElementsAre(0, 0, 0, 0, 16, 0, 0));
    EXPECT_TRUE(answers_to("ZorV1P").empty());
}

}  // namespace
}  // namespace kadro
