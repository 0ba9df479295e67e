/*
 * Checks when adverts are shown and who gets the answer. The fixture replaces the calendar with a
 * number that tests advance and reports a start without error, after which tests answer the loads
 * and shows held by the fake network themselves. Answers are collected as text, a name followed by
 * yes or no.
 */
#include "core/services/kivo_sdk.h"

#include <gmock/gmock.h>

#include "support/sdk_world.h"

namespace core {
namespace {

using sdk::ShowOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

struct Adverts : support::SdkTest {
    Adverts() {
        Global<Calendar>().now = [this] { return now; };
        AddBinding(false);
        network.starts.at(0)(std::nullopt);
    }

    void AskForVideo(const std::string& name, Ref<Node> caller) {
        KivoSDK::PlayVideoAds({caller, [this, name](bool seen) { answers.push_back(name + (seen ? " yes" : " no")); }},
                              "");
    }
    void AskForVideo(const std::string& name) { AskForVideo(name, world.Scene()); }

    // Earlier shows are cleared first, so whatever is in the list afterwards came from this
    // request.
    bool InterstitialPassesAfter(double seconds) {
        now += seconds;
        network.shows.clear();
        KivoSDK::PlayInterAds({}, "");
        return !network.shows.empty();
    }

    // In Unix seconds, 2027-01-15 08:00:00 UTC.
    double now = 1.8e9;
    std::vector<std::string> answers;
};

TEST_F(Adverts, OnlyACompletedViewAnswersTrueAndAFailedShowAnswersNothing) {
    network.AnswerLoads();
    for (const ShowOutcome outcome :
         {ShowOutcome::Skipped, ShowOutcome::Failed, ShowOutcome::Unknown, ShowOutcome::Completed}) {
        AskForVideo("a");
        network.shows.back()(outcome);
    }
    // Four outcomes give three answers: skipped and unknown say no, and the failed show stays
    // silent.
    EXPECT_THAT(answers, ElementsAre("a no", "a no", "a yes"));
    EXPECT_TRUE(network.loads.contains("Rewarded_Android")) << "the next video is being loaded";
}

TEST_F(Adverts, ARequestWithNoVideoReadyOnlyLoadsOne) {
    network.AnswerLoads(sdk::AdError{"name", "message"});
    AskForVideo("early");
    network.AnswerLoads();
    // The early request is not kept, so a video that loads later does not start by itself.
    EXPECT_THAT(network.shows, IsEmpty());
    AskForVideo("first");
    AskForVideo("latest");
    // A newer request replaces the waiting callback, so this one show answers "latest" alone.
    network.shows.at(0)(ShowOutcome::Completed);
    EXPECT_THAT(answers, ElementsAre("latest yes"));
}

TEST_F(Adverts, AnAnswerForACallerThatIsGoneIsDropped) {
    network.AnswerLoads();
    Node& caller = AddNode("Caller");
    AskForVideo("gone", caller);
    caller.Destroy();
    // Lets the destruction take effect before the answer arrives.
    RunFrames(1);
    network.shows.at(0)(ShowOutcome::Completed);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Adverts, InterstitialsAreSpacedFromEachOtherAndFromAVideo) {
    network.AnswerLoads();
    EXPECT_TRUE(InterstitialPassesAfter(0));
    // What is stored is the end of the pause, 180 seconds ahead. At exactly that moment an
    // interstitial is still refused; one second later it passes.
    EXPECT_EQ(Global<Preferences>().GetString("LastDateTime"), "2027-01-15T08:03:00Z");
    EXPECT_FALSE(InterstitialPassesAfter(180));
    EXPECT_TRUE(InterstitialPassesAfter(1));
    now += 170;
    // Asked for 351 seconds after the start, the video moves the end of the pause to 531. So 530
    // is refused, though the last interstitial's own pause ended at 361, and 532 passes.
    AskForVideo("a");
    EXPECT_FALSE(InterstitialPassesAfter(179));
    EXPECT_TRUE(InterstitialPassesAfter(2));
}

TEST_F(Adverts, AnUnreadableDateCountsAsAbsent) {
    network.AnswerLoads();
    // Read leniently, the last three would lie far in the future and block interstitials for
    // decades.
    for (const char* text : {"soon", "12/31/2099 10:00:00", "2099-02-31T00:00:00Z", "2099-01-01T00:00:00Z!"}) {
        Global<Preferences>().SetString("LastDateTime", text);
        EXPECT_TRUE(InterstitialPassesAfter(0)) << text;
    }
}

}  // namespace
}  // namespace core
