#pragma once

#include <unordered_set>

namespace engine {

/// Something whose data stays in memory only while it is used: left untouched for a few seconds of the game's clock,
/// the data is compressed or let go, and it comes back when next used. Each thread keeps its own account, since the
/// baker checks content on several at once.
class Freezable {
public:
    /// Freezes whatever has gone untouched for long, as of `now` on the game's clock. Says whether anything was.
    static bool FreezeUntouched(double now);

    Freezable(const Freezable&) = delete;
    Freezable& operator=(const Freezable&) = delete;
    virtual ~Freezable();

protected:
    /// What is made counts as touched.
    Freezable() = default;

    /// Marks the data as in memory and in use. A reference into it is good until the end of the frame.
    void Touch();

private:
    /// Compresses the data, or lets it go if it can be had again.
    virtual void Freeze() = 0;

    static std::unordered_set<Freezable*>& Thawed();

    bool thawed_ = false;
    bool touched_ = true;  ///< Since the last look by `FreezeUntouched`.
    double lastTouched_ = 0;
};

}  // namespace engine
