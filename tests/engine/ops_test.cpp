// The action descriptors: one per op, and the package format's list of actions is written from them.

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

// The list is written from the descriptors: when it differs, the test writes it into the
// document (to be reviewed and committed) and fails once.
TEST(Ops, PackageFormatListsEveryActionWithItsFields) {
  const char* const path = ROOMESCAPE_SOURCE_DIR "/docs/package-format.md";
  std::stringstream doc;
  doc << std::ifstream(path).rdbuf();
  std::string text = doc.str();
  const size_t start = text.find("| op | fields | does |");
  ASSERT_NE(start, std::string::npos) << path << " has no list of actions";
  const size_t end = text.find("\n\n", start);
  ASSERT_NE(end, std::string::npos);
  const std::string listed = text.substr(start, end + 1 - start);
  if (listed == actionList()) return;
  text.replace(start, listed.size(), actionList());
  std::ofstream(path, std::ios::binary) << text;
  ADD_FAILURE() << "the list of actions in docs/package-format.md did not follow src/engine/Ops.cpp; "
                   "it has been written anew: review it and commit it";
}

}  // namespace
