#pragma once

#include <cstdint>
#include <random>

namespace device {

// The one source of random draws; fixed by --seed for deterministic runs.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  double next01() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }  // [0, 1)

 private:
  std::mt19937_64 engine_;
};

}  // namespace device
