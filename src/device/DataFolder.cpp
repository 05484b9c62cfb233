#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "device/KeyValueStore.h"

namespace device {

std::string defaultDataFolder() {
  namespace fs = std::filesystem;
  fs::path base;
  // Relative XDG paths are invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : "/tmp";
    }
    base = fs::path(home) / ".local" / "share";
  }
  fs::path folder = base / "roomescape";
  std::error_code ec;
  fs::create_directories(folder, ec);  // a failure is reported when the store opens
  return folder.string();
}

}  // namespace device
