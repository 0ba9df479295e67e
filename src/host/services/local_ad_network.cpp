/*
 * Plays the part of an advertising network with cards and banners from the scene. Starting,
 * loading and showing all answer through a routine one frame later, with a failure if Failures
 * asks for one. Show picks the card by placement and passes on the outcome with which it closes.
 */
#include "host/services/local_ad_network.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace host {

using namespace engine;
using sdk::AdError;
using sdk::ShowOutcome;

namespace {

// The caller never gets its answer while still inside its own call. Both parameters are taken by
// value, since the routine outlives the call that started it.
template <class Answer, class Result>
Routine AnswerLater(Answer answer, Result result) {
    co_await NextFrame();
    answer(result);
}

std::optional<AdError> ErrorIf(bool fails, const char* name) {
    if (!fails) return std::nullopt;
    return AdError{name, "the network can't be reached"};
}

}  // namespace

void LocalAdNetwork::Describe(Schema<LocalAdNetwork>& schema) {
    schema.Required("video", &LocalAdNetwork::video);
    schema.Required("interstitial", &LocalAdNetwork::interstitial);
    schema.Required("bottomBanner", &LocalAdNetwork::bottomBanner);
    schema.Required("topBanner", &LocalAdNetwork::topBanner);
}

void LocalAdNetwork::OnCreate() {
    World::Current().KeepAcrossScenes(GetNode());
}

void LocalAdNetwork::Initialize(const std::string& /*gameId*/, bool /*testMode*/, Done done) {
    // The switch is read now, so changing it before the answer arrives makes no difference.
    Start(AnswerLater(std::move(done), ErrorIf(Global<Failures>().start, "StartFailed")));
}

void LocalAdNetwork::Load(std::string_view /*placement*/, Done done) {
    Start(AnswerLater(std::move(done), ErrorIf(Global<Failures>().load, "LoadFailed")));
}

void LocalAdNetwork::Show(std::string_view placement, Callback<ShowOutcome> done) {
    // Holds its own copy of `done`, because an open card answers long after Show has returned.
    const auto answer = [this, done](ShowOutcome outcome) { Start(AnswerLater(done, outcome)); };
    // Only one card at a time: opening a second fails and leaves the first and its callback alone.
    if (Global<Failures>().show || video->IsOpen() || interstitial->IsOpen()) {
        answer(ShowOutcome::Failed);
    } else {
        (placement == sdk::kRewardedPlacement ? video : interstitial)->Open({this, answer});
    }
}

void LocalAdNetwork::ShowBanner(std::string_view /*placement*/) {
    // Both are set each time, so a new position takes effect here and the banner at the old one
    // goes. Any other position shows neither.
    bottomBanner->SetActive(bannerPosition_ == sdk::BannerPosition::BottomCenter);
    topBanner->SetActive(bannerPosition_ == sdk::BannerPosition::TopCenter);
}

void LocalAdNetwork::HideBanner() {
    SetAllActive({bottomBanner, topBanner}, false);
}

}  // namespace host
