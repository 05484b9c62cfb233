#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {

// The look of one object (or of one frame of a clip): data, not code. Until real art exists
// every object is a labelled placeholder: a box with a caption saying what it is and its state.
// A caption that would draw smaller than this many stage pixels is not drawn: it could not be
// read (a Panorama's far-off contents, before a zoom brings them close).
constexpr double kSmallestCaption = 8;
struct Art {
  enum class Shape { None, Rect, RoundRect, Ellipse };
  Shape shape = Shape::None;
  Rect box;                         // in the object's local coordinates
  uint32_t fill = 0xD0D0D0;         // 0xRRGGBB
  double fillAlpha = 1.0;
  uint32_t line = 0x303030;
  double lineWidth = 1.0;           // 0: no outline
  std::string caption;              // drawn centred in the box
  double captionSize = 20;         // stage px; read at a glance on a phone
  uint32_t captionColor = 0x101010;
  bool captionAtTop = false;        // along the box's top edge, leaving its middle to what lies there
  std::string image;                // optional picture file under the art folder; empty: none

  bool hasBox() const { return shape != Shape::None && !box.empty(); }
  static Art box_(double x, double y, double w, double h, uint32_t fill, std::string caption) {
    Art a;
    a.shape = Shape::Rect;
    a.box = {x, y, w, h};
    a.fill = fill;
    a.caption = std::move(caption);
    return a;
  }
};

// Vector drawing done at run time (a line dragged through checkpoints, and the like).
class Graphics {
 public:
  struct Command {
    enum class Kind { LineStyle, MoveTo, LineTo, BeginFill, EndFill, DrawRect } kind;
    double a = 0, b = 0, c = 0, d = 0;  // LineStyle: thickness, -, -, alpha; points; rect x y w h
    uint32_t colour = 0;
  };

  void lineStyle(double thickness, uint32_t colour, double alpha = 1.0);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void beginFill(uint32_t colour, double alpha = 1.0);
  void endFill();
  void drawRect(double x, double y, double w, double h);
  void clear();

  const std::vector<Command>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  Rect bounds() const;  // local bounds of everything drawn, lines widened by their thickness

 private:
  std::vector<Command> commands_;
};

// A glow halo around (or, inner, inside) an object.
struct GlowFilter {
  uint32_t colour = 0xFFFFFF;
  double alpha = 1.0;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
};

}  // namespace stage
