#include "props/OrderDisplay.h"

#include "props/Kinds.h"

namespace props {

using namespace engine;

namespace {

Actions showDigits(const OrderDisplaySettings& s) {
  Actions out;
  for (size_t k = 0; k < s.digits.size(); ++k)
    out.push_back(goToEntry(s.digits[k], s.record, static_cast<int>(k)));
  return out;
}

}  // namespace

PropDef& orderDisplay(PropDef& p, const EngineVariant& engine, const OrderDisplaySettings& s) {
  const std::string taken = engine.takenFlag(s.item);
  on(p, 2, {s.working ? pickup(s.item) : hideTaken(s.item)});
  if (s.emptied) {
    // Going on at once: a view shows the emptied look only from its next showing on.
    on(p, 2, {when({is(taken)}, {go(3)})});
    on(p, 3, showDigits(s));
  } else {
    on(p, 2, {when({is(s.lockFlag)}, showDigits(s))});
  }
  return p;
}

}  // namespace props
