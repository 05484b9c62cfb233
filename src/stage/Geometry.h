/*
 * Gives the scene tree its points, axis-aligned boxes and 2D affine transforms. A matrix is built
 * from an object's placement, combined with others by multiplication, and then maps points or
 * whole boxes between coordinate spaces. A box without positive width and height counts as empty
 * throughout.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace stage {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  // Left and top edges are inside, right and bottom are not, so a point on the seam of two
  // adjoining boxes belongs to one.
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  // An empty box adds nothing, not even its position, so a union can start from a default Rect.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// 2D affine transform: [a c tx; b d ty].
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves: with x 100, y 50, scaleX 2 and 90 degrees, point (10,
  // 0) lands on (100, 70).
  static Matrix of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  Matrix operator*(const Matrix& m) const {  // this after m
    return {a * m.a + c * m.b,  b * m.a + d * m.b,  a * m.c + c * m.d,
            b * m.c + d * m.d,  a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverted() const {
    const double det = a * d - b * c;
    // A zero scale has no inverse; the all-zero matrix sends every point to (0, 0) instead of
    // dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // Axis-aligned bounds of a transformed rectangle.
  Rect applyBounds(const Rect& r) const {
    if (r.empty()) return {};
    Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                  apply({r.x + r.w, r.y + r.h})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace stage
