/*
 * Writes a small content folder, gathers the words a fuzzer can use from its paths, and checks the
 * names, the JSON compounds and the dictionary text built from both.
 */
#include "fuzz/content_words.h"

#include "support/temp_folder.h"

namespace kavo::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(ContentWords, NameEveryFileAndFolderByEachTailOfItsPathAndEachFolderInJson) {
    const TempFolder content;
    content.Write("packages/blocksample/BlockData1.bytes", "1");
    content.Write("packages/blocksample/BlockData2.bytes", "2");
    content.Write("resources/prefab/Root.node.json", "{}");
    const fuzz::ContentWords words = fuzz::GatherContentWords(content.Path());

    EXPECT_THAT(words.m_names,
                IsSupersetOf({"packages", "blocksample", "packages/blocksample",
                              "packages/blocksample/BlockData1.bytes", "blocksample/BlockData1", "BlockData1.bytes",
                              "BlockData1", "prefab/Root", "Root.node.json", "Root", "resources/prefab/Root"}));
    EXPECT_THAT(words.m_names, Not(Contains("Root.node"))) << "a name loses all its extensions at once";
    EXPECT_TRUE(std::ranges::is_sorted(words.m_names));
    // Equal neighbours reveal every duplicate only because the list is sorted.
    EXPECT_EQ(std::ranges::adjacent_find(words.m_names), words.m_names.end());

    // The names in one folder form an array, with and without extensions, and an object numbering
    // them from 0. A folder with a single entry still gives an array.
    EXPECT_THAT(words.m_compounds,
                IsSupersetOf({R"(["BlockData1","BlockData2"])", R"(["BlockData1.bytes","BlockData2.bytes"])",
                              R"({"BlockData1":0,"BlockData2":1})", R"(["blocksample"])", R"(["Root"])"}));

    // The given entry stays first, and each word follows quoted on its own line, with inner quotes
    // escaped.
    const std::string dictionary = fuzz::ScriptDictionary("\"-1\"", words);
    EXPECT_TRUE(dictionary.starts_with("\"-1\"\n")) << dictionary;
    EXPECT_THAT(dictionary, testing::HasSubstr("\n\"BlockData1\"\n"));
    EXPECT_THAT(dictionary, testing::HasSubstr(R"("[\"BlockData1\",\"BlockData2\"]")"));
}

}  // namespace
}  // namespace kavo::test
