/*
 * Shows the privacy policy card and sends the user's choice to a node found by name. A request
 * fills in the texts, in Chinese partly from the request itself and in English wholly from the
 * card's own wording, and is kept for the links. The buttons are wired once at creation; accepting
 * or refusing closes the card and sends the matching message.
 */
#include "host/services/local_privacy_dialog.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "host/services/browser.h"

namespace host {

using namespace engine;

namespace {

// The button must have a Text among its children, since the caption is written there.
void SetCaption(const Button& button, const std::string& caption) {
    button.GetNode().GetInChildren<Text>()->SetText(caption);
}

/// A request starts its paragraphs with a carriage return and an indent; the card leaves a line free instead.
std::string InParagraphs(std::string text) {
    constexpr std::string_view kBreak = "\r  ";
    // "A\n\r  B" becomes "A\n\nB". The search goes on from the replacement, which can't match
    // again as it has no carriage return.
    for (auto at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at)) {
        text.replace(at, kBreak.size(), "\n");
    }
    return text;
}

}  // namespace

void LocalPrivacyDialog::Wording::Describe(Schema<Wording>& schema) {
    schema.Required("title", &Wording::title);
    schema.Required("accept", &Wording::accept);
    schema.Required("refuse", &Wording::refuse);
    // These three are read only for English; a Chinese request brings its own, so that wording may
    // leave them out.
    schema.Optional("message", &Wording::message);
    schema.Optional("firstCaption", &Wording::firstCaption);
    schema.Optional("secondCaption", &Wording::secondCaption);
}

void LocalPrivacyDialog::Describe(Schema<LocalPrivacyDialog>& schema) {
    schema.Required("card", &LocalPrivacyDialog::card);
    schema.Required("title", &LocalPrivacyDialog::title);
    schema.Required("message", &LocalPrivacyDialog::message);
    schema.Required("firstLink", &LocalPrivacyDialog::firstLink);
    schema.Required("secondLink", &LocalPrivacyDialog::secondLink);
    schema.Required("accept", &LocalPrivacyDialog::accept);
    schema.Required("refuse", &LocalPrivacyDialog::refuse);
    schema.Required("chinese", &LocalPrivacyDialog::chinese);
    schema.Required("english", &LocalPrivacyDialog::english);
}

void LocalPrivacyDialog::OnCreate() {
    World::Current().KeepAcrossScenes(GetNode());
    accept->onClick.Add({this, [this] { Answer("AgreePolicy"); }});
    refuse->onClick.Add({this, [this] { Answer("DisagreePolicy"); }});
    // The address is looked up at the click, so the links follow the latest request although they
    // are wired only once.
    firstLink->onClick.Add({this, [this] { Global<Browser>().Open(request_.firstLink); }});
    secondLink->onClick.Add({this, [this] { Global<Browser>().Open(request_.secondLink); }});
}

void LocalPrivacyDialog::_PolicyDialog(const sdk::PolicyRequest& request) {
    // A copy, because the links need it long after this call.
    request_ = request;
    const Wording& words = request.isChinese ? chinese : english;
    title->SetText(words.title);
    SetCaption(*accept, words.accept);
    SetCaption(*refuse, words.refuse);
    message->SetText(request.isChinese ? InParagraphs(request.message) : words.message);
    SetCaption(*firstLink, request.isChinese ? request.firstCaption : words.firstCaption);
    SetCaption(*secondLink, request.isChinese ? request.secondCaption : words.secondCaption);
    card->SetActive(true);
}

void LocalPrivacyDialog::Answer(std::string_view method) {
    // Closed before the message goes out, so that a receiver which asks again at once doesn't have
    // its new card closed.
    card->SetActive(false);
    Ref<Node> receiver;
    // Searched for at each answer and not remembered, as the receiver may come and go with its
    // scene. If several nodes have the name, the last one visited gets the message; if none has,
    // nothing is sent.
    World::Current().Root().ForEach([&receiver](Node& node) {
        if (node.Name() == kReceiver) receiver = node;
    });
    if (receiver) receiver->Send(method, {});
}

}  // namespace host
