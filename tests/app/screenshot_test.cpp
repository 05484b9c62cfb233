#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/ContactSheet.h"
#include "support/DemoScene.h"
#include "app/SoftwareCanvas.h"
#include "device/Factories.h"
#include "device/TempFolder.h"
#include "stage/Stage.h"

// The headless path end to end: the demo drawn by the software renderer, written as a PNG and
// read back.
TEST(Screenshot, IsStageSizedAndShowsTheScene) {
  testing_support::TempFolder folder;
  stage::Stage stage;
  device::Device device;
  device.platform = device::makeDesktopPlatform(device.counters, true);
  stage.setRoot(app::makeDemoScene(device));
  stage.find("bgClip.lamp")->rotation = 30;  // rotated, glowing art too
  stage.find("bgClip.lamp")->filters.push_back({});

  app::SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.ready()) << canvas.problem();
  std::string why;
  const std::string file = folder.file("demo.png");
  ASSERT_TRUE(canvas.savePng(stage, file, why)) << why;

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 800);
  std::set<Uint32> colours;
  for (int y = 0; y < png->h; y += 4) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(png->pixels) + y * png->pitch);
    for (int x = 0; x < png->w; x += 4) colours.insert(row[x]);
  }
  SDL_FreeSurface(png);
  EXPECT_GT(colours.size(), 20u);  // boxes, captions and anti-aliased text, not one flat colour
  stage.setRoot(nullptr);
}

// Each screen that differs from all before it takes a cell; a full page is written at once, the
// rest at the end; a repeated screen takes none.
TEST(ContactSheet, LaysOutEachNewScreenOnceOverPages) {
  testing_support::TempFolder folder;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(screen, nullptr);
  app::ContactSheet sheet(folder.file("room"));
  std::string why;
  const int cells = app::ContactSheet::kColumns * app::ContactSheet::kRows;
  for (int n = 0; n < cells + 2; ++n) {
    SDL_FillRect(screen, nullptr, 0xFF000000u | static_cast<Uint32>(n * 0x0A0B0C));
    ASSERT_TRUE(sheet.add(screen, why)) << why;
    ASSERT_TRUE(sheet.add(screen, why)) << why;  // the same screen again
  }
  EXPECT_EQ(sheet.screens(), cells + 2);
  EXPECT_EQ(sheet.pagesWritten(), 1);
  ASSERT_TRUE(sheet.finish(why)) << why;
  EXPECT_EQ(sheet.pagesWritten(), 2);
  SDL_FreeSurface(screen);

  SDL_Surface* page = IMG_Load(folder.file("room-2.png").c_str());
  ASSERT_NE(page, nullptr) << IMG_GetError();
  EXPECT_EQ(page->w, app::ContactSheet::kColumns * (640 + 8) + 8);
  EXPECT_EQ(page->h, app::ContactSheet::kRows * (400 + 8) + 8);
  SDL_FreeSurface(page);
  EXPECT_EQ(IMG_Load(folder.file("room-3.png").c_str()), nullptr);
}

// A screenshot that cannot be written is a failure with the reason, never a success: a full
// disk, a missing folder.
TEST(Screenshot, AFileThatCannotBeWrittenIsAFailure) {
  testing_support::TempFolder folder;
  stage::Stage stage;
  device::Device device;
  device.platform = device::makeDesktopPlatform(device.counters, true);
  stage.setRoot(app::makeDemoScene(device));
  app::SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.ready()) << canvas.problem();
  const std::string full = folder.file("full.png");
  std::filesystem::create_symlink("/dev/full", full);
  const struct { std::string file; const char* reason; } cases[] = {
      {full, "No space left on device"},
      {folder.file("missing/shot.png"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(canvas.savePng(stage, c.file, why)) << c.file;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
  }
  stage.setRoot(nullptr);
}
