/*
 * Reads the calls that content attaches to a signal, and sends them when it is raised. Unknown
 * keys, missing nodes and methods that nothing on the target receives fail during reading, not
 * when the signal fires.
 */
#include "engine/scene/signal.h"

#include "engine/scene/schema.h"

namespace engine {

void Wiring::Read(const Value& value, Reader& reader) {
    calls_.clear();
    for (const Value& written : value.AsList()) {
        for (const auto& [key, part] : written.AsMap()) {
            if (key != "target" && key != "call" && key != "arg") part.Fail("unknown field '" + key + "'");
        }
        Call call{reader.FindNode(written.At("target")), written.At("call").AsText(), {}};
        if (const Value* argument = written.Find("arg")) call.argument = *argument;
        if (!call.target->Receives(call.method, call.argument)) {
            written.Fail("nothing on '" + call.target->Name() + "' receives '" + call.method + "'");
        }
        calls_.push_back(std::move(call));
    }
}

void Wiring::Repoint(const Remap& remap) {
    for (Call& call : calls_) RepointField(call.target, remap);
}

void Wiring::Run(const Value& raised) const {
    for (const Call& call : calls_) {
        // A target that has died is skipped, and an `arg` written as null counts as none.
        if (call.target) call.target->Send(call.method, call.argument.IsNull() ? raised : call.argument);
    }
}

}  // namespace engine
