#pragma once
// Animation controllers as JSON data assets. The shape (every key optional unless marked):
//
//   { "name": "zombie",
//     "parameters": [ {"name": "animState", "type": "int", "default": 0},      // name, type required
//                     {"name": "Hit", "type": "bool"}, {"name": "Open", "type": "trigger"} ],
//     "layers": [ { "name": "Base", "defaultState": "Idle",
//                   "states": [ {"name": "Walk", "clip": "walk", "length": 1.2,  // name, length required
//                                "speed": 1, "speedParameter": "speed", "loop": true, "pose": "walk",
//                                "rootMotion": {"velocity": [0, 0, 0.8], "angularVelocity": [0, 0, 0]},
//                                "events": [ {"time": 0.4, "operation": "Footstep", "argument": 1} ]} ],
//                   "transitions": [ {"from": "any", "to": "Walk",               // from, to required
//                                     "conditions": [ {"parameter": "animState", "mode": "equals",
//                                                      "threshold": 7} ],
//                                     "hasExitTime": false, "exitTime": 1, "duration": 0.1,
//                                     "canTransitionToSelf": false} ] } ] }
//
// A controller with one layer may put "defaultState", "states" and "transitions" at the top
// level instead of "layers". Types: float, int, bool, trigger. Modes: if, ifNot, greater, less,
// equals, notEquals. An event argument is a number (written without a fraction: an int), a bool
// or a string.
// Unknown keys are errors, so a misspelt key is caught rather than silently ignored.
#include <filesystem>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine {

/// Parses and checks a controller; `source` names it in error lines. Never throws.
AnimatorControllerResult ParseAnimatorController(std::string_view jsonText, std::string_view source);
/// Reads the file and parses it; errors name the file. Without a "name", the file's stem is used.
AnimatorControllerResult LoadAnimatorController(const std::filesystem::path& file);

}  // namespace engine
