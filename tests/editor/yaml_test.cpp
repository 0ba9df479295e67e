/*
 * Checks how YAML sources become node documents, in two stages. Expanded writes the files and
 * resolves `extends`, parameters, repeats and includes of the file `a`. Placed takes that result
 * further and works out positions and sprites from a made-up table of drawn places. The last test
 * runs whole bakes instead, to see mistakes reported with file and line. Results are mostly
 * compared as the one-line text from Show, so the order of keys matters too.
 */
#include "editor/bake_fixture.h"
#include "editor/yaml/expand.h"
#include "editor/yaml/node_document.h"

namespace editor {
namespace {

using engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;

/// Resolves YAML without the engine's check, so that components can be made up.
class Yaml : public BakeFixture {
protected:
    /// The file `a`, expanded.
    Value Expanded(const Files& files, Shape shape = Shape::Node) {
        // Names are given without their ending, and files from an earlier call in the same test
        // stay in the folder.
        for (const auto& [name, text] : files) engine::ReplaceFile(options.content / (name + ".yaml"), text);
        Workshop workshop(options.content, options.cache);
        return Expand(YamlFiles(workshop), "a", shape);
    }

    Value Placed(const std::string& text) {
        // Stands in for the art bake: the drawn point of each part, named by sheet and part. There
        // is deliberately no s/bow, which the test of optional nodes relies on.
        const Places places = {{"s/body", {{1, 2}, true}},
                               {"s/lid", {{1, 5}, true}},
                               {"s/grip", {{4, 4}, false}},
                               {"t/cap", {{7, 7}, true}}};
        Problems problems;
        Value top = BuildNodeDocument(Expanded({{"a", text}}), "A", places, problems, "a");
        // Any problem fails the test here, so callers need only look at the returned node.
        EXPECT_THAT(problems.Lines(), ElementsAre());
        return top;
    }
};

// `at` throws when there is no such child, which ends the test with an error instead of reading
// past the list.
const Value& Child(const Value& node, size_t index) {
    return node.At("children").AsList().at(index);
}

TEST_F(Yaml, ExtendingMergesMapsAndReplacesTheRest) {
    const Value merged = Expanded({
        {"base",
         "{abstract: true, name: B, pos: [1, 2], Tool: {id: 1, tags: [x], gone: 1}, Old: {},"
         " children: {Ani: {children: {Lid: {order: 1}, Cap: {}}}, Spare: {}}}"},
        {"kit", "{Tool: {tags+: [y]}, children: {/Lid: {order: 2}}}"},
        {"a",
         "{extends: [base, kit], pos: [3, 4], Tool: {gone: ~, tags+: [z]}, Old: ~,"
         " children: {/Ani/Cap: ~, Spare: ~, New: {extends: base, children: ~}}}"},
    });
    // Sources apply in order, base, kit and then a, so `tags` grows from x to x, y, z. `/Lid`
    // finds the inherited node at any depth, and `~` removes what was inherited. Neither
    // `abstract` nor the name B is passed on. New extends base afresh and so still has `gone` and
    // `Old`, but no children.
    EXPECT_EQ(Show(merged),
              "{pos: [3, 4], Tool: {id: 1, tags: [x, y, z]}, children: {Ani: {children: {Lid: {order: 2}}}, "
              "New: {pos: [1, 2], Tool: {id: 1, tags: [x], gone: 1}, Old: {}}}}");
    // A merged value remembers the file that wrote it, so a problem can point to the base and not
    // to the file extending it.
    EXPECT_EQ(merged.At("Tool").At("id").origin.Prefix(), "content/base.yaml:1: ");
}

TEST_F(Yaml, ParametersFillKeysAndScalarsAndForRepeats) {
    // The outer `with` sets `kind` before the default of `art` is worked out, giving soot-art and
    // not mud-art. A scalar that is nothing but `${stains}` becomes the list itself. `for` makes a
    // node for each pairing, 2 stains by 2 sides, with the last variable changing fastest.
    EXPECT_EQ(Show(Expanded({
                  {"mud",
                   "params: {stains: ~, kind: mud, art: '${kind}-art'}\nKit: {all: '${stains}'}\n"
                   "children: {'M${n}${side}': {for: {n: '${stains}', side: [l, r]}, art: '${art}-${n}'}}"},
                  {"a", "{extends: [{from: mud, with: {stains: [1, 2]}}], with: {kind: soot}}"},
              })),
              "{Kit: {all: [1, 2]}, children: {M1l: {art: soot-art-1}, M1r: {art: soot-art-1}, "
              "M2l: {art: soot-art-2}, M2r: {art: soot-art-2}}}");
}

TEST_F(Yaml, DataIncludesPiecesAndExtendsInsideLists) {
    EXPECT_EQ(
        Show(Expanded({{"levels/2", "{extends: level, with: {n: 2}}"},
                       {"levels/1", "{title: one}"},
                       {"level", "{params: {n: ~}, title: 'level ${n}'}"},
                       {"a", "resource: X\nname: kept\nall: [first, !include levels/* ]\none: !include levels/1"}},
                      Shape::Data)),
        "{name: kept, all: [first, {title: one}, {title: level 2}], one: {title: one}}");
}

TEST_F(Yaml, NodesStandWhereTheyWereDrawn) {
    const Value top = Placed(R"(
sheet: s
children:
  Body:
    art: body
    order: 5
    pos: [0, 1, -2]
    children:
      Group: {children: {Lid: {art: lid}}}
      Held: {at: grip, sheet: t, art: cap, children: {Cap: {art: cap}}}
      Shown: {art: t/cap, rot: 15, scale: 2})");
    const Value& body = Child(top, 0);
    // The drawn point (1, 2) plus the written offset (0, 1, -2).
    EXPECT_EQ(Show(body.At("pos")), "[1, 3, -2]");
    EXPECT_EQ(Show(body.At("components")), "{SpriteRenderer: {sprite: s/body, order: 5}}");
    // Group has no art and stays at Body's drawn point, so Lid gets (1, 5) less (1, 2). Body's own
    // offset does not count against it.
    EXPECT_EQ(Show(Child(Child(body, 0), 0).At("pos")), "[0, 3, 0]");
    // `at` takes the place from the outer sheet s, where grip is (4, 4), although the art comes
    // from t: (4, 4) less (1, 2).
    EXPECT_EQ(Show(Child(body, 1).At("pos")), "[3, 2, 0]");
    // Inside Held the sheet is t, a drawing of its own, so Cap is measured from that drawing's
    // origin and not from grip.
    EXPECT_EQ(Show(Child(Child(body, 1), 0).At("pos")), "[7, 7, 0]");
    // Art from another sheet brings no position, so Shown stays at its parent's. A single `rot`
    // turns about z, and a single `scale` leaves z at 1.
    EXPECT_EQ(Show(Child(body, 2)),
              "{name: Shown, active: true, pos: [0, 0, 0], rot: [0, 0, 15], scale: [2, 2, 1], sheet: s, "
              "components: {SpriteRenderer: {sprite: t/cap}}, children: []}");
}

TEST_F(Yaml, AnOptionalNodeWithoutArtTakesItsMentionsAlong) {
    const Value top = Placed(R"(
sheet: s
Role: {parts: [Bow, Bow/Knot, Knot, Lid, Lid/Knot, Bo*, Typo]}
children:
  Bow: {art: bow, optional: true, children: {Knot: {}}}
  Lid: {art: lid, optional: true, children: {Knot: {}}})");
    EXPECT_EQ(top.At("children").AsList().size(), 1U);
    // Bow has no art and goes, and with it Bow/Knot and the pattern Bo*, which fitted nothing
    // else. Knot stays because Lid has one too, and Typo stays because it never named the lost
    // node.
    EXPECT_EQ(Show(top.At("components")), "{Role: {parts: [Knot, Lid, Lid/Knot, Typo]}}");
}

TEST_F(Yaml, MistakesAreReportedAtTheirLine) {
    // `n` has no default, so whoever extends this must set it, and X occurs twice so that `/X` is
    // ambiguous. The base itself must cause no report.
    const std::string base = "{params: {n: ~}, children: {L: {children: {X: {}}}, R: {children: {X: {}}}}}";
    const std::pair<std::string, std::string> cases[] = {
        {"pos: [1, 2]]", "illegal flow end"},
        {"active: false", "'active' is written twice"},
        {"extends: nothing", "there is no valid file 'nothing.yaml'"},
        {"extends: a", "'a' extends itself"},
        {"extends: base", "'with' must set the parameter 'n'"},
        {"extends: [{from: base, with: {n: 1, m: 2}}]", "what this extends has no parameter 'm'"},
        {"sheet: ${who}", "there is no parameter 'who'"},
        {"children: {A: {extends: base, with: {n: 1}, children: {/X: {}}}}", "'/X' fits 2 nodes"},
        {"children: {/X: {}}", "there is no inherited node '/X'"},
        {"children: {Empty: }", "there is no 'Empty' to remove"},
        {"children: {A: {sheet: s, art: lid}}", "the sheet 's' has no 'lid'"},
        {"children: &loop [*loop]", "this contains itself"},
        {"position: [1, 2]", "'position' is neither a key of a node nor a component"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT(ProblemsOf({{"base.yaml", base}, {"a.yaml", "active: true\n" + line}}),
                    ElementsAre(testing::AllOf(HasSubstr("content/a.yaml:"), HasSubstr("2: " + problem))));
    }
}

}  // namespace
}  // namespace editor
