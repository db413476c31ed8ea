#pragma once
// The answers of a player the menu has greeted before: consent asked (and given), a rating
// given, the daily bonus opened once. A menu opened on such a save shows no greeting popup, so
// a test's taps meet none.
#include "engine/store/KeyStore.h"

namespace zedtest {

inline void AnswerTheGreetings(engine::KeyStore& store) {
    store.setString("ConsentReceived", "true");
    store.setString("UserConsent", "True");
    store.setString("RateUsClicked", "true");
    store.setInt("dailyShown", 1);
}

}  // namespace zedtest
