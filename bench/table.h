#pragma once

#include <string_view>

namespace bench {

/// Prints each figure beside its bound, and remembers whether all were kept.
class Table {
public:
    /// `detail` gives the measurements behind the figure.
    void AtMost(std::string_view name, double figure, double bound, std::string_view unit, std::string_view detail);
    void AtLeast(std::string_view name, double figure, double bound, std::string_view unit, std::string_view detail);

    bool IsAllOk() const { return allOk_; }

private:
    void Print(std::string_view name, double figure, std::string_view bound, std::string_view detail, bool ok);

    bool allOk_ = true;
};

}  // namespace bench
