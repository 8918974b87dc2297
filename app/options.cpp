#include "app/options.h"

#include <charconv>
#include <stdexcept>

#include "console/backend/key_script.h"
#include "console/messages.h"
#include "journal/player_name.h"

namespace alir {
namespace {

long parse_count(const std::string& text, const std::string& option, long lo, long hi) {
  long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < lo || value > hi) {
    throw std::invalid_argument(format(tr("%1 takes a number from %2 to %3, not \"%4\""),
                                       {option, std::to_string(lo), std::to_string(hi), text}));
  }
  return value;
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(format(tr("%1 needs a value"), {arg}));
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--fullscreen") {
      options.window.fullscreen = true;
    } else if (arg == "--mute") {
      options.window.mute = true;
    } else if (arg == "--pixel-exact") {
      options.window.pixel_exact = true;
    } else if (arg == "--scale") {
      options.window.scale = static_cast<int>(parse_count(value(), arg, 1, 16));
    } else if (arg == "--record") {
      options.record = value();
    } else if (arg == "--replay") {
      options.replay = value();
    } else if (arg == "--time") {
      options.start_time = parse_time_of_day(value());
      if (!options.start_time) throw std::invalid_argument(tr("--time takes HH:MM:SS"));
    } else if (arg == "--screen") {
      options.screen = value();
    } else if (arg == "--png") {
      options.png = value();
    } else if (arg == "--log") {
      options.log = value();
    } else if (arg == "--player") {
      const std::string& typed = value();
      options.player = player_name(typed);
      if (!options.player) {
        throw std::invalid_argument(format(
            tr("--player takes a first name of 1 to %1 letters (accents are dropped), digits, blanks or hyphens, "
               "not \"%2\""),
            {std::to_string(kNameMax), typed}));
      }
    } else if (arg == "--class") {
      options.class_folder = value();
    } else if (arg == "--random-keys") {
      const std::string& count_and_seed = value();
      const auto colon = count_and_seed.find(':');
      options.random_keys.count = parse_count(count_and_seed.substr(0, colon), arg, 0, 100000000);
      if (colon != std::string::npos) {
        options.random_keys.seed =
            static_cast<std::uint64_t>(parse_count(count_and_seed.substr(colon + 1), arg + " seed", 0, 2147483647));
      }
    } else {
      throw std::invalid_argument(format(tr("unknown option %1"), {arg}));
    }
  }
  const bool replay_only = options.start_time || options.screen || options.png || options.random_keys.count > 0;
  if (replay_only && !options.replay) {
    throw std::invalid_argument(tr("--time, --screen, --png and --random-keys go with --replay"));
  }
  if (options.record && options.replay) throw std::invalid_argument(tr("--record is for a session in a window"));
  return options;
}

std::string usage_text(const std::string& program, const std::string& word_list_places) {
  return format(tr("usage: %1 [options]\n"
                   "With no options the game runs in a window.\n"
                   "  --fullscreen          start in full screen (Alt+Enter toggles it)\n"
                   "  --scale N             window of 320N by 240N pixels (default 3)\n"
                   "  --pixel-exact         show whole multiples of 320x200 instead of the 4:3 picture\n"
                   "  --mute                no sound\n"
                   "  --record FILE         write the keys typed, with their times, as a key script\n"
                   "  --replay FILE         no window: run the key script FILE on the virtual clock (- reads stdin)\n"
                   "  --time HH:MM:SS       replay: time of day at start (default 12:00:00)\n"
                   "  --screen FILE         replay: write the screen as text at the end (- for stdout)\n"
                   "  --png FILE            replay: write the screen as a PNG at the end\n"
                   "  --log FILE            write the event log (- for stdout)\n"
                   "  --random-keys N[:SEED]  replay: after the script, type N random keys, then stop\n"
                   "  --player NAME         keep the sessions in the journal, as NAME's\n"
                   "  --class FOLDER        alir: play for the class of FOLDER this once (alir class --help)\n"
                   "  --help, --version\n"
                   "F12 saves a 1600x1200 screenshot, alir-YYYYMMDD-HHMMSS-N.png, never over an earlier one, in\n"
                   "your pictures folder: XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else your home folder.\n"),
                {program}) +
         (word_list_places.empty() ? std::string(tr("The word list MOTLST is read from the current folder.\n"))
                                   : word_list_places);
}

}  // namespace alir
