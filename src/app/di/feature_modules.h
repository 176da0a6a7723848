#pragma once
// Composes the feature modules: each adds its holders and its routes. Called once at start-up,
// before the root view opens its first route (calling it again is harmless).
namespace pos {
void registerFeatureModules();
}  // namespace pos
