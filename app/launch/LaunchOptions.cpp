/*
 * Turns the argument list into LaunchOptions, or into a message and exit code for the caller to
 * act on. CLI11 writes the fields and checks ranges and fixed choices while it parses.
 * ParseLaunchOptions then applies the rules that tie options together, such as recording only with
 * autoplay, and returns early with a message when one is broken.
 */
#include "app/launch/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace app {

const char* AutoplayLevelName(AutoplayLevel level) {
    switch (level) {
        case AutoplayLevel::Stage: return "stage";
        case AutoplayLevel::Bonus: return "bonus";
        case AutoplayLevel::Survival: return "survival";
    }
    return "stage";
}

std::optional<AutoplayLevel> AutoplayLevelFromName(std::string_view name) {
    // Comparing through AutoplayLevelName keeps both directions on the same words. The match is
    // exact, so "Stage" gives nullopt. A new level has to be added to this list to be found.
    for (auto level : {AutoplayLevel::Stage, AutoplayLevel::Bonus, AutoplayLevel::Survival})
        if (name == AutoplayLevelName(level)) return level;
    return std::nullopt;
}

ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& args) {
    ParsedLaunch parsed;
    // Refers into the returned value, so CLI11 writes straight into the result, and an option that
    // is not given keeps its default from LaunchOptions.
    LaunchOptions& o = parsed.options;
    CLI::App cli{"Zedline: a first-person zombie wave shooter", args.empty() ? "zedline" : args.front()};
    std::string autoplay;
    // 0 means no port was given, as the range check below admits only 1 to 65535.
    int port = 0;
    cli.add_flag("--headless", o.headless, "Run without a window or sound device");
    // These words must stay the ones AutoplayLevelName returns: a word accepted here but unknown
    // there would leave o.autoplay unset without an error.
    auto* autoplayOption = cli.add_option("--autoplay", autoplay, "Let the bot play a level and print the outcome")
                               ->check(CLI::IsMember({"stage", "bonus", "survival"}));
    cli.add_option("--zone", o.zone, "Zone of the autoplayed stage level (0-4)")->check(CLI::Range(0, 4));
    cli.add_option("--horde", o.horde, "Zombies of the autoplayed survival level (default 30)")
        ->check(CLI::Range(1, 1000));
    cli.add_option("--seed", o.seed, "Seed of the world's random generator");
    cli.add_option("--time-limit", o.timeLimit, "Seconds of play before an autoplayed level stops unfinished")
        ->check(CLI::Range(1.0f, 36000.0f));
    auto* record = cli.add_option("--record", o.recordPath,
                                  "Autoplay: record the run's input and world hashes to FILE");
    cli.add_option("--replay", o.replayPath, "Play a recorded run back headless and check it frame by frame")
        ->excludes(record)
        ->excludes(autoplayOption);
    cli.add_option("--save", o.savePath, "Save file (default: the user's data folder)");
    cli.add_option("--screenshot", o.screenshotPath, "Write a PNG screenshot, then quit");
    cli.add_option("--after", o.screenshotAfter, "Seconds of play before the screenshot")
        ->check(CLI::Range(0.0f, 3600.0f));
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(320, 7680));
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(240, 4320));
    cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
    cli.add_flag("--mute", o.mute, "Play without opening the sound device");
    cli.add_flag("--verbose", o.verbose,
                 "Print every engine log line on the terminal (they all go to zedline.log beside the save)");
    cli.add_flag("--dev-controls", o.devControls,
                 "Development only: keys S/G give chests, X experience, the calendar's day advance shows");
    cli.add_flag("--automation", o.automation, "Serve the automation protocol on standard input and output");
    cli.add_option("--automation-port", port, "Serve the automation protocol on 127.0.0.1:PORT instead")
        ->check(CLI::Range(1, 65535));

    // CLI11's vector overload takes the arguments last first and without the program name, which
    // reversing puts at the back: zedline --zone 2 becomes 2, --zone. An empty list has no name to
    // drop.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();  // the program name
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler must come first, or --help would end
        // with exit code 2. Here exitCode stays 0.
        parsed.message = cli.help();
        return parsed;
    } catch (const CLI::ParseError& e) {
        parsed.message = std::string(e.what()) + "\nRun with --help for the options.";
        parsed.exitCode = 2;
        return parsed;
    }
    // Without --autoplay no name matches and the level stays unset, which the two checks below
    // rely on.
    o.autoplay = AutoplayLevelFromName(autoplay);
    if (!o.recordPath.empty() && !o.autoplay) {
        parsed.message = std::string(
            "--record needs --autoplay: it records a level the bot plays.\nRun with --help for the options.");
        parsed.exitCode = 2;
        return parsed;
    }
    // An unset optional also compares unequal to Survival, so this catches a missing --autoplay as
    // well as stage and bonus. Without --horde the value is 0 and the check is skipped.
    if (o.horde > 0 && o.autoplay != AutoplayLevel::Survival) {
        parsed.message = std::string(
            "--horde needs --autoplay survival: it sizes the survival level's horde.\nRun with --help for the "
            "options.");
        parsed.exitCode = 2;
        return parsed;
    }
    // A port is enough to turn automation on; --automation need not be given beside it.
    if (port > 0) {
        o.automationPort = port;
        o.automation = true;
    }
    // An autoplayed level shows in the window when there is one (--headless runs it at full speed).
    if (!o.replayPath.empty()) o.headless = true;
    // The message is still unset here, which tells the caller to go on with the run.
    return parsed;
}

}  // namespace app
