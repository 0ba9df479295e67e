/*
 * Parses conditions into lists of terms and picks the first transition whose terms all hold.
 * `Take` also changes the parameters, since it uses up the triggers of each transition that it
 * finds open.
 */
#include "engine/animation/transitions.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

std::vector<Transitions::Term> ReadCondition(const std::string& text, const Value& place) {
    std::vector<Transitions::Term> terms;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const bool wanted = word != "not";
        if (!wanted && !(words >> word)) break;
        terms.push_back({word, wanted});
        // The only successful way out is to run out of words right after a parameter. Empty text,
        // 'Work and' and 'Work Done' all end at `Fail`.
        if (!(words >> word)) return terms;
        if (word != "and") break;
    }
    place.Fail("'" + text + "' is not a condition like 'Work and not Done'");
}

}  // namespace

void Parameters::ClearIfTrigger(const std::string& name) {
    // Looked up without creating an entry, because a mere entry counts as set.
    const auto found = set_.find(name);
    if (found != set_.end() && found->second == Kind::Trigger) set_.erase(found);
}

void Transitions::Read(const Value& map, Reader& /*reader*/) {
    for (const auto& [condition, target] : map.AsMap()) all_.push_back({ReadCondition(condition, target), target});
}

bool Transitions::Tests(std::string_view parameter) const {
    return std::ranges::any_of(all_, [parameter](const Transition& transition) {
        return std::ranges::count(transition.terms, parameter, &Term::parameter) > 0;
    });
}

const std::string* Transitions::Take(Parameters& parameters, std::string_view exceptTarget) const {
    const auto holds = [&](const Term& term) { return parameters.IsSet(term.parameter) == term.wanted; };
    for (const auto& [terms, target] : all_) {
        // A transition without terms passes, which is how `AddLast` makes one that is always open.
        if (!std::ranges::all_of(terms, holds)) continue;
        // A trigger that asks for the present state is used up too, or it would drag the next state back.
        for (const Term& term : terms) parameters.ClearIfTrigger(term.parameter);
        // Otherwise the search goes on, and later conditions no longer see the triggers just
        // cleared.
        if (target.AsText() != exceptTarget) return &target.AsText();
    }
    return nullptr;
}

}  // namespace engine
