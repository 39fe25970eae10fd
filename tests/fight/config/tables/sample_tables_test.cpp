#include <gtest/gtest.h>

#include "base/files.h"
#include "tools/packer/table_pack.h"

namespace kavo::test {
namespace {

constexpr const char* kSource = KAVO_SOURCE_DIR "/content/fight";
constexpr const char* kPacked = KAVO_SOURCE_DIR "/content/packages/fightgame/fightgame/config";

// The sample ships its fight tables packed; a change to the CSV sources must be packed again.
TEST(SampleFightTables, ThePackedFilesAreMadeFromTheirSources) {
    EXPECT_EQ(packer::PackResourceTable(files::Read(std::string(kSource) + "/allresinfo.csv")),
              files::Read(std::string(kPacked) + "/allresinfo.assetbundle/allresinfo.bytes"));
    EXPECT_EQ(packer::PackTableFolder(std::string(kSource) + "/tables"),
              files::Read(std::string(kPacked) + "/allcsvinfo.assetbundle/allcsvinfo.bytes"));
}

}  // namespace
}  // namespace kavo::test
