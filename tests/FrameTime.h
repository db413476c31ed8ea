#pragma once
// The frame length most tests step the world with. Test programs build as unity batches, where
// two test files defining the same name at file scope (even in anonymous namespaces) collide,
// so shared constants live here.
inline constexpr float kFrame = 1.0f / 60.0f;
