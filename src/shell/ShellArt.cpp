/*
 * Builds the display objects that the shell's pages are made of. Buttons, toggles and labels take
 * their look from one box helper, whose rectangle is centred on the object's origin, so x and y
 * name the middle of the object. Text fields are shifted by hand to the same effect. Clips get a
 * hand cursor but no handlers; those are left to the caller.
 */
#include "shell/ShellArt.h"

namespace shell::art {

namespace {
stage::Art box(double w, double h, uint32_t fill, const std::string& caption) {
  stage::Art a = stage::Art::box_(-w / 2, -h / 2, w, h, fill, caption);
  a.captionSize = kButtonText;
  return a;
}
}  // namespace

stage::ClipPtr button(const std::string& name, double x, double y, double w, double h,
                      const std::string& caption, uint32_t fill) {
  auto clip = std::make_shared<stage::Clip>(name, 1);
  clip->x = x;
  clip->y = y;
  clip->handCursor = true;
  clip->setFrameArt(1, box(w, h, fill, caption));
  return clip;
}

stage::ClipPtr toggle(const std::string& name, double x, double y, double w, double h,
                      const std::string& first, const std::string& second) {
  auto clip = std::make_shared<stage::Clip>(name, 2);
  clip->x = x;
  clip->y = y;
  clip->handCursor = true;
  clip->setFrameArt(1, box(w, h, colour::kToggleOn, first));
  clip->setFrameArt(2, box(w, h, colour::kToggleOff, second));
  return clip;
}

stage::Ptr label(const std::string& name, double x, double y, double w, double h,
                 const std::string& caption, uint32_t fill, double captionSize) {
  auto obj = std::make_shared<stage::DisplayObject>(name);
  obj->x = x;
  obj->y = y;
  obj->art = box(w, h, fill, caption);
  // box has already set the button size, so the label's own size must be assigned after it.
  obj->art.captionSize = captionSize;
  obj->art.lineWidth = 0;  // no outline: nothing to tap here
  obj->mouseEnabled = false;
  obj->mouseChildren = false;
  return obj;
}

std::shared_ptr<stage::TextField> text(const std::string& name, double x, double y, double w,
                                       double size, const std::string& value, uint32_t textColour) {
  auto field = std::make_shared<stage::TextField>(name, value);
  field->size = size;
  field->colour = textColour;
  field->align = stage::TextField::Align::Centre;
  field->boxWidth = w;
  // Turns the wanted centre into the field's own position: width 200 and size 20 centred on (100,
  // 50) give x 0 and y 36.
  field->x = x - w / 2;
  field->y = y - size * 0.7;
  field->mouseEnabled = false;
  return field;
}

}  // namespace shell::art
