/*
 * Connects the driver to its input, its screenshots and its exit code, for runs without a window
 * and for scripts played in one. Both draw screenshots on a software canvas made when first
 * needed. In a headless run, contact sheets use that canvas too, fed by the driver's hook before
 * each act and closed once the commands end.
 */
#include "app/HeadlessRunner.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "app/ContactSheet.h"
#include "app/Driver.h"
#include "app/SoftwareCanvas.h"
#include "app/WindowRunner.h"

namespace app {

namespace {

// Commands from the file `script`; `finish` takes the exit code of a run that took place.
int runScript(Driver& driver, const std::string& script, const std::function<int(int)>& finish) {
  // An unreadable script returns 2 without calling `finish`, so no sheet is written for it.
  std::ifstream in(script);
  if (!in) {
    std::cerr << "roomescape: cannot read the script " << script << std::endl;
    return 2;
  }
  return finish(driver.runStream(in, std::cout, std::cerr, Driver::Mode::Script, script));
}

}  // namespace

int runHeadless(stage::Stage& stage, device::Device& device, const std::string& script, const std::string& sheets) {
  std::unique_ptr<SoftwareCanvas> canvas;  // made at the first screenshot
  auto drawn = [&]() -> SoftwareCanvas& {
    if (!canvas) canvas = std::make_unique<SoftwareCanvas>();
    return *canvas;
  };
  Driver driver(stage, device, [&](const std::string& file, std::string& why) { return drawn().savePng(stage, file, why); });

  std::unique_ptr<ContactSheet> sheet;
  std::string sheetProblem;
  if (!sheets.empty()) {
    sheet = std::make_unique<ContactSheet>(sheets);
    driver.beforeEachAct([&] {
      // The first sheet problem is kept and stops further drawing, but the commands go on;
      // finishSheets reports it at the end.
      if (!sheetProblem.empty() || !drawn().ready()) return;
      drawn().draw(stage);
      sheet->add(canvas->surface(), sheetProblem);
    });
  }
  auto finishSheets = [&](int status) {
    if (!sheet) return status;
    if (sheetProblem.empty() && drawn().ready()) {
      drawn().draw(stage);  // the screen the run ends on
      if (sheet->add(canvas->surface(), sheetProblem)) sheet->finish(sheetProblem);
    }
    // drawn() has made the canvas by now, so canvas can be used directly.
    if (!drawn().ready()) sheetProblem = canvas->problem();
    if (sheetProblem.empty()) return status;
    std::cerr << "roomescape: contact sheets: " << sheetProblem << std::endl;
    // A sheet problem turns a result of 0 into 1 but never hides the run's own code: 2 stays 2.
    return status ? status : 1;
  };

  if (script.empty())
    return finishSheets(driver.runStream(std::cin, std::cout, std::cerr, Driver::Mode::Interactive, "stdin"));
  return runScript(driver, script, finishSheets);
}

// Screenshots show the stage as headless ones do, whatever the window's size.
int runScriptInWindow(WindowRunner& window, stage::Stage& stage, device::Device& device, const std::string& script) {
  std::unique_ptr<SoftwareCanvas> canvas;
  Driver driver(
      stage, device,
      [&](const std::string& file, std::string& why) {
        if (!canvas) canvas = std::make_unique<SoftwareCanvas>();
        return canvas->savePng(stage, file, why);
      },
      [&window](double ms) {
        // Milliseconds become seconds: wait 1500 runs the window for 1.5.
        if (ms > 0) window.run(ms / 1000);  // run(0) would run until the window closes
        return !window.ended();
      });
  return runScript(driver, script, [](int status) { return status; });
}

}  // namespace app
