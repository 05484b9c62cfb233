#include "shell/ComingSoonLabel.h"

#include "shell/ShellArt.h"
#include "stage/Stage.h"

namespace shell {

ComingSoonLabel::ComingSoonLabel() : stage::Clip("comingSoon", 1) {
  x = stage::Stage::kWidth / 2;
  y = 330;
  mouseEnabled = false;
  mouseChildren = false;
  setFrameArt(1, stage::Art::box_(-300, -90, 600, 180, art::colour::kPanel, ""));
  addChild(art::text("txt", 0, 0, 560, 40, "Coming soon", 0x202020));
  setFrameScript(1, [this] { stop(); });
}

}  // namespace shell
