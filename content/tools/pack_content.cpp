// The packing tool of the downloadable rooms: checks each room source with the game's own
// package reader and builds its room once, then writes the package, its digest, and the header
// of digests that is compiled into the game.
//
//   pack_content --out DIR --header FILE LEVEL=SOURCE.json...
//
// DIR/games/brelloquin/levelN is the package as the content server serves it, and
// DIR/games/brelloquin/levelN.sha256 its digest. Exits 1 with the reason at the first refusal.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "device/Digest.h"
#include "engine/package/BoundedJson.h"
#include "engine/package/Package.h"
#include "puzzles/StandardPuzzles.h"
#include "shell/Settings.h"
#include "shell/remote/DownloadedLevels.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes only when the content changes, so that the game is not rebuilt for nothing.
void writeIfChanged(const fs::path& p, const std::string& bytes) {
  if (fs::exists(p) && readFile(p) == bytes) return;
  fs::create_directories(p.parent_path());
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

std::string header(const std::map<int, std::string>& digests, const std::vector<std::string>& sources) {
  std::ostringstream h;
  h << "// Made by content/tools/pack_content from";
  for (auto& s : sources) h << " " << s;
  h << ". Do not edit.\n"
       "#pragma once\n\n#include <map>\n#include <string>\n\nnamespace content {\n\n"
       "// SHA-256 of each downloadable room's package, by level.\n"
       "inline const std::map<int, std::string>& packageDigests() {\n"
       "  static const std::map<int, std::string> digests{\n";
  for (auto& [level, d] : digests) h << "      {" << level << ", \"" << d << "\"},\n";
  h << "  };\n  return digests;\n}\n\n}  // namespace content\n";
  return h.str();
}

int usage() {
  std::cerr << "usage: pack_content --out DIR --header FILE LEVEL=SOURCE.json...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out, headerFile;
  std::vector<std::pair<int, fs::path>> rooms;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--header" && i + 1 < argc) headerFile = argv[++i];
    else if (auto eq = a.find('='); eq != std::string::npos && eq > 0)
      rooms.emplace_back(std::atoi(a.substr(0, eq).c_str()), a.substr(eq + 1));
    else return usage();
  }
  if (out.empty() || headerFile.empty() || rooms.empty()) return usage();

  std::map<int, std::string> digests;
  std::vector<std::string> sources;
  for (auto& [level, source] : rooms) {
    try {
      if (!shell::DownloadedLevels::isRemote(level)) throw std::runtime_error("level " + std::to_string(level) + " is not a downloadable level");
      std::string text = readFile(source);
      auto def = engine::package::readAndCheck(text, level, puzzles::standardPuzzles());
      // The engine must be able to build it, too.
      engine::Room room(def, &puzzles::standardPuzzles());
      std::string package = engine::package::parseBounded(text).dump() + "\n";
      // The game refuses what it cannot read again, so the tool does not write it.
      engine::package::readAndCheck(package, level, puzzles::standardPuzzles());
      fs::path target = out / shell::Settings{}.packagePaths.at(static_cast<size_t>(level - 10));
      std::string digest = device::sha256Hex(package);
      writeIfChanged(target, package);
      writeIfChanged(fs::path(target.string() + ".sha256"), digest + "  level" + std::to_string(level) + "\n");
      digests[level] = digest;
      sources.push_back(source.filename().string());
      std::cout << "level " << level << ": " << target.string() << " (" << package.size() << " bytes, sha256 "
                << digest << ")\n";
    } catch (const std::exception& e) {
      std::cerr << source.string() << ": " << e.what() << "\n";
      return 1;
    }
  }
  try {
    writeIfChanged(headerFile, header(digests, sources));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
