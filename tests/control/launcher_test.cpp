/*
 * Runs the Launcher against fake processes and checks which modules it starts, what it tells them
 * and how it ends. FakeProcesses plays both the system that starts modules and the modules
 * themselves: each started module answers the launcher's messages from a queue, and its closing
 * notice carries the next code of the test. The launcher turns that code into the next module or
 * the end of the run. Names tried, flags sent and error text gather in FakeProcesses, so each run
 * needs a fresh one.
 */
#include "control/launcher.h"

#include "control/module_names.h"

#include <deque>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace kadro {
namespace {

using Kind = HandOverMessage::Kind;
using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Modules that end with the given codes in turn; when those run out, one ends without a notice.
struct FakeProcesses : Processes {
    struct Module : ModuleProcess, HandOverChannel {
        explicit Module(FakeProcesses& owner) : owner(owner) {}

        HandOverChannel& channel() override { return *this; }
        // Only this wait clears the flag, so starting the next module without it fails the check
        // in module_start.
        void end_wait() override { owner.one_runs = false; }

        void send(const HandOverMessage& message) override {
            // A conversation opened under any name but that of the module tried last gets no
            // acknowledgement.
            if (message.is(Kind::initiate, "OB_ENDE") && message.module_name == owner.tried.back())
                answers.push_back({Kind::acknowledge});
            // With no code left nothing is queued and no flag noted, so the launcher finds the
            // module gone without a notice.
            if (!message.is(Kind::data, "ZO_GLOBAL") || owner.codes.empty())
                return;
            owner.ran_before.push_back(message.module_ran_before);
            // Another subject goes ahead of the closing notice, so the launcher has to read on
            // past it to find the next code.
            answers.push_back({.kind = Kind::data, .subject = "ZO_OUTRO"});
            answers.push_back({.kind = Kind::data, .subject = "ZO_ENDE"});
            answers.back().block.next_module_set(static_cast<ModuleCode>(owner.codes.front()));
            owner.codes.pop_front();
        }

        std::optional<HandOverMessage> receive() override {
            if (answers.empty())
                return std::nullopt;
            const HandOverMessage answer = answers.front();
            answers.pop_front();
            return answer;
        }

        FakeProcesses& owner;
        std::deque<HandOverMessage> answers;
    };

    std::unique_ptr<ModuleProcess> module_start(std::string_view name) override {
        EXPECT_FALSE(one_runs) << "the last module may still hold its lock";
        // The name is noted even if the module is not installed. A failed start leaves the flag
        // false, so another try may follow at once.
        one_runs = installed.contains(tried.emplace_back(name));
        return one_runs ? std::make_unique<Module>(*this) : nullptr;
    }

    int run(const Product& product, std::deque<int> exit_codes) {
        codes = std::move(exit_codes);
        return Launcher(product, *this, errors).launcher_run();
    }

    std::set<std::string> installed{"ZorK1P", "ZorK2P", "ZorV1P"};
    std::deque<int> codes;
    bool one_runs = false;
    Names tried;
    std::vector<bool> ran_before;
    std::ostringstream errors;
};

TEST(Launcher, StartsTheModuleThatTheLastOneNamed) {
    // 16 leads to ZorK2P, 17 to ZorK1P and 14 to ZorV1P, while 18 and 19 end the run. 0, 20 and -5
    // name no module and start ZorK1P again. In the last row 15 asks for ZorY1P, which is not
    // installed, so ZorK2P is started again; the failed try uses up no code, hence four names for
    // three codes.
    const struct {
        Product product;
        std::deque<int> codes;
        Names tried;
    } cases[] = {
        {timetable_product, {16, 17, 18}, {"ZorK1P", "ZorK2P", "ZorK1P"}},
        {allocation_product, {16, 14, 19}, {"ZorV1P", "ZorK2P", "ZorV1P"}},
        {timetable_product, {0, 20, -5, 18}, {"ZorK1P", "ZorK1P", "ZorK1P", "ZorK1P"}},
        {timetable_product, {16, 15, 19}, {"ZorK1P", "ZorK2P", "ZorY1P", "ZorK2P"}},
    };
    for (const auto& [product, codes, tried] : cases) {
        FakeProcesses processes;
        EXPECT_EQ(processes.run(product, codes), 0);
        EXPECT_EQ(processes.tried, tried);
        EXPECT_EQ(processes.errors.str(), "");
    }
}

TEST(Launcher, TellsAModuleWhetherAnotherRanBeforeIt) {
    FakeProcesses processes;
    processes.run(timetable_product, {16, 17, 18});
    EXPECT_THAT(processes.ran_before, ElementsAre(false, true, true));
}

TEST(Launcher, FailsWhenAModuleEndsWithoutANotice) {
    FakeProcesses processes;
    // The single code is used up by ZorK1P, which leaves ZorK2P to end without a notice.
    EXPECT_NE(processes.run(timetable_product, {16}), 0);
    EXPECT_THAT(processes.tried, ElementsAre("ZorK1P", "ZorK2P"));
    EXPECT_THAT(processes.errors.str(), StartsWith("zoKadro/13.2: o módulo ZorK2P terminou"));
}

TEST(Launcher, TriesTheFirstModuleTwiceAndThenFails) {
    FakeProcesses processes;
    processes.installed.clear();
    EXPECT_NE(processes.run(timetable_product, {}), 0);
    EXPECT_THAT(processes.tried, ElementsAre("ZorK1P", "ZorK1P"));
    EXPECT_THAT(processes.errors.str(), HasSubstr("ZorK1P não pôde"));
}

TEST(ModuleNames, CarryNoLetterInTheGermanEdition) {
    EXPECT_EQ(module_name_of(ModuleCode::main_menu_1, 'D'), "ZorK1");
    EXPECT_EQ(module_name_of(ModuleCode::allocation, ' '), "ZorV1");
}

}  // namespace
}  // namespace kadro
