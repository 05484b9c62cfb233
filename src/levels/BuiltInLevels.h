#pragma once

namespace stage { class ClassRegistry; }

namespace levels {

// Registers the room classes of the built-in levels under their class names ("level2", ...).
void registerBuiltInLevels(stage::ClassRegistry& registry);

}  // namespace levels
