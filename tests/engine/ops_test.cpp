// The action descriptors: one per op, and the package format's list of actions is theirs.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Ops.h"

namespace {

std::string actionList() {
  std::string out = "| op | fields | does |\n|---|---|---|\n";
  for (const engine::OpInfo& op : engine::opInfos()) {
    if (op.builtInOnly) continue;
    std::string fields;
    for (const engine::FieldUse& use : op.fields)
      fields += (fields.empty() ? "`" : ", `") + std::string(engine::jsonName(use.field)) + "`";
    out += "| `" + std::string(op.json) + "` |" + (fields.empty() ? "" : " " + fields) + " | " + op.does + " |\n";
  }
  return out;
}

TEST(Ops, OneDescriptorPerOpFoundByItsName) {
  for (size_t i = 0; i < engine::opInfos().size(); ++i) {
    const engine::OpInfo& op = engine::opInfos()[i];
    EXPECT_EQ(static_cast<size_t>(op.op), i) << op.json;
    EXPECT_EQ(engine::opNamed(op.json), op.builtInOnly ? nullptr : &op) << op.json;
  }
  EXPECT_EQ(&engine::opInfo(engine::Op::OnRelease), &engine::opInfos().back());
  EXPECT_EQ(engine::opNamed("teleport"), nullptr);
}

TEST(Ops, PackageFormatListsEveryActionWithItsFields) {
  std::ifstream in(ROOMESCAPE_SOURCE_DIR "/docs/package-format.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  const size_t start = text.find("| op | fields | does |");
  ASSERT_NE(start, std::string::npos);
  const size_t end = text.find("\n\n", start);
  EXPECT_EQ(text.substr(start, end + 1 - start), actionList())
      << "docs/package-format.md's list of actions should read:\n" << actionList();
}

}  // namespace
