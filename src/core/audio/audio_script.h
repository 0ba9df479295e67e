#pragma once

#include "core/audio/source_base.h"

namespace core {

/// Turns the animation events of its node's clips into sounds.
class AudioScript final : public Component {
public:
    static void Describe(Schema<AudioScript>& schema);

private:
    template <AudioClipPtr SourceBase::*kSlot>
    void Slot() const {
        PlaySound(kSlot);
    }
    template <void (SourceBase::*kPlay)(int) const, int kId>
    void FromBank() const {
        ((*SourceBase::instance).*kPlay)(kId);
    }

    void PowderPuffWork() const;
    void PaperTearing(int index) const { SourceBase::instance->PaperTearing(index, 1); }
    void Silence() const {}
};

}  // namespace core
