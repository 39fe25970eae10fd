/*
 * Compares generated script API pages with the copies under docs, then checks the generator on
 * small hand-made modules. A page joins several inputs: the bindings give types and default
 * values, a tab-separated list gives parameter names, and for the facade page header text gives
 * the comments. The first two tests read the live registry and the source tree, so a changed
 * binding can fail them until the pages are regenerated.
 */
#include "game_support/game_test.h"
#include "tools/apidoc/apidoc.h"

namespace kavo::test {
namespace {

using ScriptApiDoc = GameTest;
using testing::HasSubstr;

TEST_F(ScriptApiDoc, ListsWhatIsBound) {
    const std::string names =
        files::TryRead(std::string(KAVO_SOURCE_DIR "/") + std::string(apidoc::kParameterNamesFile)).value_or("");
    // A missing page gives an empty optional, which equals no string, so it fails like a stale
    // one.
    EXPECT_TRUE(files::TryRead(KAVO_SOURCE_DIR "/docs/script-api.md") == apidoc::Describe(script::Bindings(), names))
        << "docs/script-api.md is stale: run scripts/update-api-doc";
}

TEST_F(ScriptApiDoc, TheFacadePageIsCurrent) {
    const std::string names =
        files::TryRead(std::string(KAVO_SOURCE_DIR "/") + std::string(apidoc::kParameterNamesFile)).value_or("");
    EXPECT_TRUE(files::TryRead(KAVO_SOURCE_DIR "/docs/rivo.md") ==
                apidoc::DescribeFacade(script::Bindings(), apidoc::ReadFacadeHeaders(KAVO_SOURCE_DIR), names))
        << "docs/rivo.md is stale: run scripts/update-api-doc";
}

TEST_F(ScriptApiDoc, TheFacadePageTakesEachFunctionsCommentFromItsHeader) {
    script::Module lua;
    // Loose has no declaration in the header below, yet it must still be listed, without a
    // comment.
    lua.Namespace("RIVO").Static("Show", [](int32_t) {}).Static("Hide", [] {}).Static("Loose", [] {});
    // Covers a comment over two lines, a template line between comment and function, and a default
    // value with its own comma and brackets. The call to Show inside Hide must not count as a
    // declaration.
    const std::string header = R"(#pragma once

/// Showing things.
namespace kavo::RIVO {

/// Shows it,
/// at once.
template <class T>
void Show(int32_t count,
          Vector3 where = Vector3(1, 2));
inline void Hide() {
    Show(1);
}

}  // namespace kavo::RIVO
)";
    const std::string doc = apidoc::DescribeFacade(lua, {{"views", header}}, "RIVO\t.\tShow\tcount\n");
    EXPECT_THAT(doc, HasSubstr("\n## views\n\nShowing things.\n\n- `.Show(count: integer)`: Shows it, at once.\n"
                               "- `.Hide()`\n"));
    EXPECT_THAT(doc, HasSubstr("- `.Loose()`\n"));
    // Vector3 stands only in the header. The bound signature decides which parameters are listed.
    EXPECT_THAT(doc, testing::Not(HasSubstr("Vector3")));
}

TEST_F(ScriptApiDoc, NamesParametersFromTheirDeclarations) {
    // A member function, whose object is no parameter of its declaration, overloads by count, and a default.
    const std::string names = "T\t:\tSet\tvalue\nT\t:\tSet\tx,y\nT\t.\tMake\tpath,count\n";
    script::Module lua;
    struct T {
        void Set(int) {}
        void SetTwo(int, int) {}
        static int Make(std::string, int) { return 0; }
    };
    // The number of names picks the line for an overload: "value" fits Set with one integer, "x,y"
    // the one with two. The trailing 1 becomes the default of the last parameter, count.
    lua.Class<T>("T").Method("Set", &T::Set).Method("Set", &T::SetTwo).Static("Make", &T::Make, 1);
    const std::string doc = apidoc::Describe(lua, names);
    EXPECT_THAT(doc, HasSubstr(":Set(value: integer)\n"));
    EXPECT_THAT(doc, HasSubstr(":Set(x: integer, y: integer)\n"));
    EXPECT_THAT(doc, HasSubstr(".Make(path: string, count: integer = 1) -> integer\n"));
    // Without a line, types only.
    EXPECT_THAT(apidoc::Describe(lua), HasSubstr(":Set(integer)\n"));
}

}  // namespace
}  // namespace kavo::test
