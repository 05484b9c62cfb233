/*
 * Records drawing calls as a list of commands in call order and works out the box they cover.
 * Nothing is measured while recording; bounds() replays the list each time, tracking the pen and
 * line thickness as it goes.
 */
#include <algorithm>

#include "stage/Art.h"

namespace stage {

void Graphics::lineStyle(double thickness, uint32_t colour, double alpha) {
  commands_.push_back({Command::Kind::LineStyle, thickness, 0, 0, alpha, colour});
}
void Graphics::moveTo(double x, double y) { commands_.push_back({Command::Kind::MoveTo, x, y, 0, 0, 0}); }
void Graphics::lineTo(double x, double y) { commands_.push_back({Command::Kind::LineTo, x, y, 0, 0, 0}); }
void Graphics::beginFill(uint32_t colour, double alpha) {
  commands_.push_back({Command::Kind::BeginFill, 0, 0, 0, alpha, colour});
}
void Graphics::endFill() { commands_.push_back({Command::Kind::EndFill, 0, 0, 0, 0, 0}); }
void Graphics::drawRect(double x, double y, double w, double h) {
  commands_.push_back({Command::Kind::DrawRect, x, y, w, h, 0});
}
void Graphics::clear() { commands_.clear(); }

Rect Graphics::bounds() const {
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  // The first box replaces the zeros outright, otherwise the origin would be pulled into every
  // result.
  auto add = [&](double x0, double y0, double x1, double y1) {
    if (!any) {
      l = x0; t = y0; r = x1; b = y1;
      any = true;
      return;
    }
    l = std::min(l, x0); t = std::min(t, y0); r = std::max(r, x1); b = std::max(b, y1);
  };
  // Strokes spread evenly to both sides: a line of thickness 4 from (10, 10) to (30, 10) gives x
  // 8, y 8, width 24, height 4.
  double half = 0;  // half the current line thickness; 0 while no line style is set
  bool lines = false;
  double penX = 0, penY = 0;
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Command::Kind::LineStyle:
        lines = c.a > 0;
        half = lines ? c.a / 2 : 0;
        break;
      case Command::Kind::MoveTo:
        // Moving the pen covers nothing by itself; it only sets where the next line starts.
        penX = c.a; penY = c.b;
        break;
      case Command::Kind::LineTo:
        add(std::min(penX, c.a) - half, std::min(penY, c.b) - half, std::max(penX, c.a) + half,
            std::max(penY, c.b) + half);
        penX = c.a; penY = c.b;
        break;
      case Command::Kind::DrawRect: {
        // A negative width or height extends left or up, so x 10 with width -4 spans 6 to 10.
        const double x0 = std::min(c.a, c.a + c.c), x1 = std::max(c.a, c.a + c.c);
        const double y0 = std::min(c.b, c.b + c.d), y1 = std::max(c.b, c.b + c.d);
        add(x0 - half, y0 - half, x1 + half, y1 + half);
        penX = c.a; penY = c.b;
        break;
      }
      case Command::Kind::BeginFill:
      case Command::Kind::EndFill:
        break;
    }
  }
  if (!any) return {};
  return {l, t, r - l, b - t};
}

}  // namespace stage
