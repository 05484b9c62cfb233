#include "shell/ComingSoonLabel.h"

#include "shell/ShellArt.h"
#include "stage/Stage.h"

namespace shell {

ComingSoonLabel::ComingSoonLabel() : stage::Clip("comingSoon", 1) {
  // Centred as the options panel is and smaller than it, so that the open panel hides it whole.
  x = stage::Stage::kWidth / 2;
  y = 355;
  mouseEnabled = false;
  mouseChildren = false;
  setFrameArt(1, stage::Art::box_(-220, -80, 440, 160, art::colour::kPanel, ""));
  addChild(art::text("txt", 0, 0, 400, 40, "Coming soon", 0x202020));
  setFrameScript(1, [this] { stop(); });
}

}  // namespace shell
