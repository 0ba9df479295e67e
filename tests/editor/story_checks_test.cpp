/*
 * Bakes a small vlog track twice, changing just the speaker of the last line, and checks that the
 * story may not end on the stylist. The helper builds the whole track as YAML with that one name
 * pasted in.
 */
#include "editor/bake_fixture.h"

namespace editor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using StoryChecks = BakeFixture;

/// A vlog track, which needs the fewest parts, told the story whose last speaker is given.
Files TrackWhoseStoryEndsOn(const std::string& lastSpeaker) {
    // The nodes Talk, Stylist and Seat each serve several fields, which keeps the track short
    // while every reference still finds a node.
    return {{"prop.yaml", "{}"},
            {"track.yaml",
             "PlotScript:\n"
             "  Vlog: true\n"
             "  vlogTran: .\n"
             "  PlotGround: [{gameObjects: [{objs: prop}]}]\n"
             "  plotConfig:\n"
             "    plotStages:\n"
             "      - endCustomerPos: [0, 0]\n"
             "        plotInfos: [{_name: Customer, label: a}, {_name: " +
                 lastSpeaker +
                 ", label: b}]\n"
                 "  StartObj: Talk\n"
                 "  dialogObj: Talk\n"
                 "  dialogText: Talk\n"
                 "  PlayerObj: Stylist\n"
                 "  PlayerShadow: Stylist\n"
                 "  CustomerObj: Seat\n"
                 "  CustomerShadow: Seat\n"
                 "  customerDot: Seat\n"
                 "children:\n"
                 "  Talk: {Text: {}}\n"
                 "  Stylist: {}\n"
                 "  Seat: {}\n"}};
}

TEST_F(StoryChecks, AStoryMustEndOnTheCustomersLine) {
    // The clean bake shows that the rest of the track is valid, so the problem in the next check
    // comes from the speaker alone. Stages are counted from 1 in the message.
    EXPECT_THAT(ProblemsOf(TrackWhoseStoryEndsOn("Customer")), IsEmpty());
    EXPECT_THAT(ProblemsOf(TrackWhoseStoryEndsOn("Player")),
                Contains(HasSubstr("track.yaml:1: the story of level 1 ends on the stylist's line")));
}

}  // namespace
}  // namespace editor
