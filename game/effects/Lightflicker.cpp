/*
 * Start picks one row of Perlin noise at random, and Update reads that row at the current time, so
 * neighbouring frames get similar brightness.
 */
#include "game/effects/Lightflicker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/fx/Light.h"

namespace game {

void Lightflicker::Start() { randomintensity = random().range(0.0f, 6.0f); }

void Lightflicker::Update() {
    mylight = GetComponent<engine::Light>();
    if (!mylight) return;
    float noise = engine::Mathf::PerlinNoise(randomintensity, time().time);
    // The noise value is the blend between the two limits: with 0.5 and 2.5, noise of 0.5 gives an
    // intensity of 1.5.
    mylight->intensity = engine::Mathf::Lerp(minFlickerIntensity, maxFlickerIntensity, noise);
}

void Lightflicker::Fields(engine::FieldVisitor& v) {
    v.field("minFlickerIntensity", minFlickerIntensity);
    v.field("maxFlickerIntensity", maxFlickerIntensity);
    v.field("mylight", mylight);
    v.field("randomintensity", randomintensity);
}

}  // namespace game
