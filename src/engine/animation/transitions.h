#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace engine {

class Reader;

/// An animator's parameters that are set. One may be used as a bool and as a trigger by turns.
class Parameters {
public:
    enum class Kind { Bool, Trigger };

    bool IsSet(std::string_view name) const { return set_.contains(name); }
    void Set(const std::string& name, Kind kind) { set_[name] = kind; }
    void Clear(const std::string& name) { set_.erase(name); }
    void ClearIfTrigger(const std::string& name);

private:
    std::map<std::string, Kind, std::less<>> set_;
};

/// Ways out of a state, in the order in which they were written: a map from condition to state.
class Transitions {
public:
    struct Term {
        std::string parameter;
        bool wanted;
    };
    struct Transition {
        std::vector<Term> terms;
        Value target;
    };

    void Read(const Value& map, Reader& reader);
    /// Adds one that is always open.
    void AddLast(const Value& target) { all_.push_back({{}, target}); }

    const std::vector<Transition>& All() const { return all_; }
    bool Tests(std::string_view parameter) const;
    /// The target of the first open transition, whose triggers are used up, or null.
    const std::string* Take(Parameters& parameters, std::string_view exceptTarget = {}) const;

private:
    std::vector<Transition> all_;
};

}  // namespace engine
