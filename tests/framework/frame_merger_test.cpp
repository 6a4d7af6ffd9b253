/*
 * Pushes print lines through a FrameMerger and compares what comes out, with rules and verticals
 * joined by corners and junctions. A line can be finished only when the one below it is known, so
 * a push gives back the line before and flush gives the last. The helper merged collects both and
 * converts between UTF-8 and the code page.
 */
#include "framework/print/frame_merger.h"

#include <gtest/gtest.h>

#include "data_format/code_page.h"

namespace kadro {
namespace {

using Lines = std::vector<std::string>;

/// A line that ends in '!' is a double rule.
Lines merged(const Lines& lines, FrameMode mode) {
    FrameMerger merger;
    Lines result;
    // The first push has no earlier line to give back, so an empty result is passed over.
    const auto keep = [&](const std::optional<PrintLine>& line) {
        if (line)
            result.push_back(to_utf8(line->text));
    };
    // Without a '!' find gives npos, and substr then keeps the whole line.
    for (const std::string& text : lines)
        keep(merger.push(
            {.text = from_utf8(text.substr(0, text.find('!'))), .double_rule = text.ends_with('!')},
            mode));
    keep(merger.flush(mode));
    return result;
}

const Lines table{" ─────────", " |JOÃO│Á │", " ─────────!", " │ÊÍã │Â │", " ─────────"};

TEST(FrameMerger, JoinsRulesAndVerticalsButLeavesAccentedLetters) {
    EXPECT_EQ(merged(table, FrameMode::single),
              (Lines{" ┌────┬──┐", " │JOÃO│Á │", " ├────┼──┤", " │ÊÍã │Â │", " └────┴──┘"}));
    // The second line has a plain '|', which this mode leaves as it is.
    EXPECT_EQ(merged(table, FrameMode::off)[1], table[1]);
}

TEST(FrameMerger, DoublesTheOuterFrameTheMarkedRulesAndTheDoubleColumns) {
    EXPECT_EQ(merged(table, FrameMode::double_outer),
              (Lines{" ╔═══════╗", " ║JOÃO│Á ║", " ║═══════║", " ║ÊÍã │Â ║", " ╚═══════╝"}));
    EXPECT_EQ(merged({" ─────", " │a║b│", " ─────"}, FrameMode::double_outer),
              (Lines{" ╔═╦═╗", " ║a║b║", " ╚═╩═╝"}));
}

TEST(FrameMerger, AnInnerRuleRunsStraightWhereADoubleColumnBeginsOrEnds) {
    // The code page has no junction of a single rule with a double vertical.
    EXPECT_EQ(merged({" ─────", " │a b│", " ─────", " │c║d│", " ─────", " │e f│", " ─────"},
                     FrameMode::double_outer),
              (Lines{" ╔═══╗", " ║a b║", " ║───║", " ║c║d║", " ║───║", " ║e f║", " ╚═══╝"}));
}

TEST(FrameMerger, DoubleRulesTurnTheJunctionsOfTheGraphicSetsDoubleButKeepLetters) {
    // Bytes 207 and 209 are junctions that the joining leaves where nothing stands beside them;
    // 182 and 199 are letters of the language.
    const std::string rule{' ', '\xCF', ' ', '\xD1', ' ', '\xB6', '\xC7'};
    FrameMerger merger;
    merger.push({from_utf8(" │ │ │")}, FrameMode::double_outer);
    merger.push({.text = rule, .double_rule = true}, FrameMode::double_outer);
    // The third push gives back the second line, the rule, now that both its neighbours are known.
    const std::optional<PrintLine> released =
        merger.push({from_utf8(" a b │")}, FrameMode::double_outer);
    ASSERT_TRUE(released);
    EXPECT_EQ(to_utf8(released->text), " ╩ ╦ ÂÃ");
}

TEST(FrameMerger, LeavesNeighbouringVerticalsParallel) {
    EXPECT_EQ(merged({" a│││", " b│││", " ────"}, FrameMode::single),
              (Lines{" a│││", " b│││", " ─┴┴┘"}));
}

TEST(FrameMerger, DoesNotJoinAcrossAnEmptyLine) {
    // The '0' in the first column puts an empty line above the rule, so its corners open only
    // downwards.
    EXPECT_EQ(merged({" │a││", " │b││", "0────", " │c │"}, FrameMode::single)[2], "0┌──┐");
}

}  // namespace
}  // namespace kadro
