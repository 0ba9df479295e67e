/*
 * Turns a document into a dormant tree in two passes: the first makes the nodes and components,
 * the second reads the components' fields. Content mistakes met on the way gather in one list, so
 * that one bad entry doesn't hide the next. `BuildTree` throws the first of them, while
 * `CheckTree` returns the list and adds the components' own checks.
 */
#include "engine/scene/loader.h"

#include "engine/scene/reader.h"

namespace engine {
namespace {

/// Makes every node and component first, so that a field can name any of them.
class TreeBuilder {
public:
    explicit TreeBuilder(const Value& document) : root(BuildShape(document)) {
        for (const Written& written : components_) Attempt([&] { ReadFields(written); });
    }

    void RunChecks() {
        for (const Written& written : components_) {
            ContentCheck check(written.fields->origin, problems);
            try {
                // A `ContentError` is recorded by `Attempt`; any other exception reaches the
                // handler below, so one failing check doesn't stop those after it.
                Attempt([&] { written.component->Check(check); });
            } catch (const std::exception& failure) {
                check.Require(false, written.component->Type().name + ": " + failure.what());
            }
        }
    }

private:
    // Points into the document and the tree, so both must outlive the second pass and the checks.
    struct Written {
        Component* component;
        const Value* fields;
        const Value* sheet;
    };

    template <class Work>
    void Attempt(Work work) {
        try {
            work();
        } catch (const ContentError& problem) {
            problems.emplace_back(problem.what());
        }
    }

    static void ReadPlacement(Node& node, const Value& document) {
        Pose pose;
        if (const Value* position = document.Find("pos")) ReadPlain(pose.position, *position);
        if (const Value* rotation = document.Find("rot")) ReadPlain(pose.rotation, *rotation);
        if (const Value* scale = document.Find("scale")) ReadPlain(pose.scale, *scale);
        node.SetLocalPose(pose);
        if (const Value* active = document.Find("active")) node.SetActive(active->AsBool());
    }

    void AddComponent(Node& node, const Value::Entry& entry, const Value* sheet) {
        const ComponentType* type = Global<Registry>().Find(entry.key);
        if (type == nullptr) entry.value.Fail("unknown component '" + entry.key + "'");
        // `Add` runs no hook here, since the node isn't in the scene yet.
        components_.push_back({&node.Add(*type), &entry.value, sheet});
    }

    std::unique_ptr<Node> BuildShape(const Value& document) {
        auto node = std::make_unique<Node>(document.At("name").AsText());
        // One attempt covers the whole placement: after a bad "pos" neither the pose nor "active"
        // is applied, but components and children are still read.
        Attempt([&] { ReadPlacement(*node, document); });
        if (const Value* components = document.Find("components")) {
            for (const auto& entry : components->AsMap()) {
                // Each component has its own attempt, so an unknown one is left out and its
                // neighbours are still made. The sheet is the node's own and isn't inherited from
                // a parent.
                Attempt([&] { AddComponent(*node, entry, document.Find("sheet")); });
            }
        }
        if (const Value* children = document.Find("children")) {
            for (const Value& child : children->AsList()) node->Adopt(BuildShape(child));
        }
        return node;
    }

    static void ReadFields(const Written& written) {
        Component& component = *written.component;
        Reader reader(component.GetNode(), written.sheet != nullptr ? written.sheet->AsText() : "");
        const Value* enabled = written.fields->Find("enabled");
        if (enabled == nullptr) return component.Type().description.Read(&component, *written.fields, reader);

        component.SetEnabled(enabled->AsBool());
        Value rest = *written.fields;
        // `Description::Read` refuses keys that no field declares, so "enabled" is taken out
        // first, from a copy because the document is const.
        rest.Erase("enabled");
        component.Type().description.Read(&component, rest, reader);
    }

    std::vector<Written> components_;

public:
    std::vector<std::string> problems;
    // Must stay declared after `components_` and `problems`: members are initialised in this
    // order, and `BuildShape` fills both lists while it makes the root.
    std::unique_ptr<Node> root;
};

}  // namespace

std::unique_ptr<Node> BuildTree(const Value& document) {
    TreeBuilder builder(document);
    if (!builder.problems.empty()) throw ContentError(builder.problems.front());
    return std::move(builder.root);
}

std::vector<std::string> CheckTree(const Value& document) {
    TreeBuilder builder(document);
    // A check may rely on the required fields being set.
    if (builder.problems.empty()) builder.RunChecks();
    return std::move(builder.problems);
}

}  // namespace engine
