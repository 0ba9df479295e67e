/*
 * Turns mistakes into messages that begin with their place, and gathers them for a report. `Blame`
 * adds the place to errors from code that doesn't know it; `Collect` ends the journey of an
 * exception by storing its text. One mutex guards the gathered messages.
 */
#include "editor/support/problems.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace editor {

void Fail(const engine::Origin& origin, std::string_view reason) {
    throw engine::ContentError(origin.Prefix().append(reason));
}

void Blame(const engine::Origin& origin, std::string_view subject, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        Fail(origin, fmt::format("{}: {}", subject, error.what()));
    }
}

void Problems::Add(const std::string& message, const std::string& document) {
    const std::scoped_lock lock(mutex_);
    // An existing entry is left as it is, and `first` refers to whichever document is stored.
    // Keeping the smallest name makes the outcome independent of which thread came first: `b` then
    // `a` gives `a`, as does `a` then `b`.
    std::string& first = documents_.try_emplace(message, document).first->second;
    if (document < first) first = document;
}

void Problems::Collect(const std::function<void()>& work, const std::string& document) {
    try {
        work();
    } catch (const std::exception& error) {
        Add(error.what(), document);
    }
}

bool Problems::Any() const {
    const std::scoped_lock lock(mutex_);
    return !documents_.empty();
}

std::vector<std::string> Problems::Lines() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [message, document] : documents_) {
        // A message that already names `scenes/hall.yaml:` needs no "(in scenes/hall)" after it.
        const bool obvious = document.empty() || message.find(document + ".yaml:") != std::string::npos;
        lines.push_back(obvious ? message : fmt::format("{} (in {})", message, document));
    }
    return lines;
}

}  // namespace editor
