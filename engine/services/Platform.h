#pragma once
// What the game asks of the device it runs on: open an address in the browser or store, quit
// the application, vibrate. A back end implements it per platform; the headless one records.
// Calls come from the world's thread and must return at once (a back end that needs work done
// elsewhere queues it).
#include <string_view>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    /// Opens `url` outside the game. Only called with a non-empty address.
    virtual void OpenURL(std::string_view url) = 0;
    /// The application is quitting; the world has already been asked to stop after this frame.
    virtual void Quit() = 0;
    /// A short buzz of the handheld device; a desktop may ignore it.
    virtual void Vibrate() = 0;
};

}  // namespace engine
