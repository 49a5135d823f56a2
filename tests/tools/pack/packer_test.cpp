/*
 * Packs a small source tree and examines the result, both as bytes and as bundles loaded back. The
 * constructor writes a script, a picture and templates that build on one another across bundles. A
 * test may overwrite parts of that tree with Put before PackInto turns it into a set of files.
 * Runs that fail must leave no file in the output folder.
 */
#include "tools/pack/packer.h"

#include "platform/assets/bundle_manifest.h"
#include "platform/scene/scene_types.h"
#include "tests/support/world_test.h"
#include "tools/pack/source_folder.h"

namespace velkor {
namespace {

class Packer : public testing::Test {
 protected:
  Packer() {
    Put("bundles/Lua/main.lua", "return 1");
    Put("bundles/art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
    Put("bundles/base/Hull.json", "{}");
    // Ship ties the whole bundle to base, so sea, which needs just Raft, still lists base among
    // all its dependencies.
    Put("bundles/ships/Ship.json", R"({"from": "base:Hull"})");
    Put("bundles/ships/Raft.json", "{}");
    Put("bundles/sea/Sea.json", R"({"from": "ships:Raft"})");
    Put("startup.txt", "Lua\n");
  }

  void Put(const std::string& file, const std::string& text) {
    WriteFile(folder.Path() + "/in/" + file, text);
  }

  FileSet PackInto(const std::string& name) {
    const auto registerTypes = [](TypeRegistry& types) {
      RegisterSceneTypes(types);
      RegisterAssetTypes(types);
    };
    // The 42 comes back as the first line of the asset list.
    Pack({folder.Path() + "/in", folder.Path() + '/' + name, "", 42, registerTypes});
    return ReadFolder(folder.Path() + '/' + name);
  }

  TemporaryFolder folder;
};

TEST_F(Packer, WritesTheListAndTheManifestAlikeEachTime) {
  const FileSet out = PackInto("out");
  EXPECT_EQ(out, PackInto("again"));

  const std::string& lua = out.at("AssetBundle/lua");
  const std::string& list = out.at("AssetBundle/assetslist.txt");
  EXPECT_THAT(list, testing::StartsWith("42\n0,AssetBundles,"));
  EXPECT_THAT(list, testing::HasSubstr(fmt::format("\n0,lua,{},{},1", Md5Hex(lua), lua.size())));

  const World world;
  const auto load = [&](const std::string& name) {
    return AssetBundle::LoadFromFile(folder.Path() + "/out/AssetBundle/" + name);
  };
  // The manifest knows a bundle by its name and the hash of its packed bytes, as in sea_<hash>.
  const auto hashed = [&](const std::string& name) {
    return name + '_' + Md5Hex(out.at("AssetBundle/" + name));
  };
  const auto manifest = load("AssetBundles")->Load<BundleManifest>("assetbundlemanifest");
  EXPECT_THAT(manifest->DirectDependencies(hashed("sea")), testing::ElementsAre(hashed("ships")));
  EXPECT_THAT(manifest->AllDependencies(hashed("sea")),
              testing::ElementsAre(hashed("ships"), hashed("base")));
  EXPECT_TRUE(load("lua")->Load<TextAsset>("main.bytes"));
  EXPECT_THAT(load("art")->ReadFile("dot.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(Packer, RefusesBadContentAndWritesNothing) {
  // Closes a loop: Hull is built from Ship, and Ship from Hull.
  Put("bundles/base/Hull.json", R"({"from": "ships:Ship"})");
  EXPECT_THAT([&] { PackInto("out"); }, Fails("base/Hull.json is built from itself"));
  Put("bundles/Lua/main.lua", "\nreturn +");
  EXPECT_THAT([&] { PackInto("out"); }, Fails("lua/main.lua:2:"));
  EXPECT_TRUE(ReadFolder(folder.Path() + "/out").empty());
}

TEST_F(Packer, RefusesAChainOfTemplatesTooLongToLoad) {
  constexpr int kLength = 1000;
  for (int i = 0; i < kLength; ++i) {
    // T0 builds on T1 and so on to T1000, which is plain. Each link is good and none leads back,
    // so the length alone is refused.
    Put(fmt::format("bundles/chain/T{}.json", i), fmt::format(R"({{"from": "T{}"}})", i + 1));
  }
  Put(fmt::format("bundles/chain/T{}.json", kLength), "{}");
  EXPECT_THAT([&] { PackInto("out"); }, Fails("chain/T0.json: from: chain/T1.json: from: "));
  EXPECT_TRUE(ReadFolder(folder.Path() + "/out").empty());
}

}  // namespace
}  // namespace velkor
