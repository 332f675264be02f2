/*
 * Turns argv into either filled options or an exit code with a message, and prints nothing itself.
 * CLI11 fills the fields through references during parse(), its exceptions become exit codes 0 and
 * 2, and the checks after that cover the two run lengths, empty paths and the NAME=VALUE split.
 * The first problem found ends the work, so a caller has to look at exitCode before using the
 * options.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "platform/engine/strings.h"

namespace pouty {

ParseResult ParseCommandLine(int argc, char** argv) {
  ParseResult r;
  // CLI11 keeps references to the bound variables and writes them in parse(), so r, the two texts
  // and sets have to live until then.
  Options& o = r.options;
  CLI::App app{"pouty: spend time with Nika, play her games, win her over."};
  app.set_version_flag("--version", std::string("pouty ") + POUTY_VERSION);
  app.add_option("--data-dir", o.dataDir, "Folder for the save file, cloud copy and caches");
  app.add_option("--config-dir", o.configDir, "Folder for preferences and settings.yaml");
  auto* win = app.add_flag("--windowed", o.windowed, "Open in a window");
  app.add_flag("--fullscreen", o.fullscreen, "Open full screen")->excludes(win);
  auto* headless = app.add_flag("--headless", o.headless, "Run without a window, as fast as possible");
  // Read as text and checked below: the library's number checks let "abc"
  // read as "not in range" and print a 309-digit maximum.
  std::string secondsText, framesText;
  auto* secs = app.add_option("--seconds", secondsText, "Headless: game seconds to run (0 to 1000000)")
                   ->needs(headless);
  auto* frames = app.add_option("--frames", framesText, "Headless: frames to run (0 to 100000000)")
                     ->needs(headless)
                     ->excludes(secs);
  app.add_option("--scenario", o.scenario, "Run a scenario file against the game");
  app.add_option("--scene", o.scene,
                 "Scene to start in: Main, Placeholder (the front end's test scene), ActionDemo, ClothesTester or "
                 "PictureScreens (a bench of many screens of pictures)")
      ->check(CLI::IsMember({"Main", "Placeholder", "ActionDemo", "ClothesTester", "PictureScreens"}));
  app.add_option("--seed", o.seed, "Seed the random generators");
  app.add_option("--language", o.language, "Language for this run")->check(CLI::IsMember({"EN", "Standard"}));
  std::vector<std::string> sets;
  app.add_option("--set", sets, "Override a setting: NAME=VALUE (repeatable)")->take_all();
  app.add_flag("--list-settings", o.listSettings, "Print every setting with its default and exit");
  app.add_flag("--check-content", o.checkContent, "Check every story flowchart and string table, and exit");
  app.add_flag("--tag-lines", o.tagLines, "Give every story line without an id a new one (edits content/story), and exit");
  app.add_option("--export-strings", o.exportStrings,
                 "Print the story lines still missing or stale in language LANG (e.g. EN), and exit");

  try {
    // Help and version are ParseErrors too in CLI11, so their handlers must stand before the
    // general one or both would exit with 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    r.exitCode = 0;
    r.message = app.help();
    return r;
  } catch (const CLI::CallForVersion&) {
    r.exitCode = 0;
    r.message = std::string("pouty ") + POUTY_VERSION + "\n";
    return r;
  } catch (const CLI::ParseError& e) {
    r.exitCode = 2;
    r.message = Cat("pouty: ", e.what(), " (pouty --help lists the options)\n");
    return r;
  }
  // Changes r through the reference but returns a copy, so `return bad(...)` ends the function
  // with a complete result.
  auto bad = [&r](std::string why) {
    r.exitCode = 2;
    r.message = Cat("pouty: ", why, "\n");
    return r;
  };
  // count() tells a flag that was given from one left out, so an empty text still goes through the
  // check.
  if (secs->count() > 0) {
    auto v = ParseDouble(Trim(secondsText));
    // NaN compares false with both bounds and would pass without isfinite. Both ends, 0 and
    // kMaxSeconds, are accepted.
    if (!v || !std::isfinite(*v) || *v < 0 || *v > kMaxSeconds)
      return bad(Cat("--seconds wants a number of seconds from 0 to ", ToString(static_cast<long>(kMaxSeconds)), ", not '",
                     secondsText.substr(0, 40), "'"));
    o.seconds = *v;
  }
  if (frames->count() > 0) {
    auto v = ParseInt(Trim(framesText));
    if (!v || *v < 0 || *v > kMaxFrames)
      return bad(Cat("--frames wants a whole number of frames from 0 to ", ToString(kMaxFrames), ", not '",
                     framesText.substr(0, 40), "'"));
    o.frames = *v;
  }
  // An empty folder would quietly fall back to the player's real folders.
  for (auto [flag, value] : {std::pair{"--data-dir", &o.dataDir}, std::pair{"--config-dir", &o.configDir},
                             std::pair{"--scenario", &o.scenario}})
    if (app.count(flag) > 0 && value->empty()) return bad(Cat(flag, " wants a path, not an empty text"));
  for (auto& s : sets) {
    // Splits at the first '=': "a=b=c" gives a and "b=c", "a=" gives an empty value, and "=x" is
    // refused for having no name. Names are not looked up here.
    auto eq = s.find('=');
    if (eq == std::string::npos || eq == 0) {
      r.exitCode = 2;
      r.message = Cat("pouty: --set wants NAME=VALUE, not '", s, "'\n");
      return r;
    }
    o.sets.emplace_back(s.substr(0, eq), s.substr(eq + 1));
  }
  return r;
}

}  // namespace pouty
