#include "console/backend/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "console/backend/key_map.h"
#include "console/cp437.h"

namespace alir {
namespace {

constexpr VirtualMs kDefaultUntilMs = 600000;
// A line of a recording's header, before the time: a comment to readers that
// do not know it.
constexpr std::string_view kOriginPrefix = "#@ ";
// \xNN in a string stands for the code NN itself; it is carried through
// UTF-8 as a private-use character.
constexpr char32_t kRawCode = 0xF000;

bool is_raw(char32_t ch) { return ch >= kRawCode && ch < kRawCode + 256; }

struct Token {
  std::string text;
  bool quoted = false;
};

[[noreturn]] void fail(int line, const std::string& what) {
  throw ScriptError("line " + std::to_string(line) + ": " + what);
}

// Where a line stops being UTF-8: the offset of the first byte that does
// not start or continue a character, if any.
std::optional<std::size_t> not_utf8_at(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const auto b = static_cast<unsigned char>(line[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > line.size()) return i;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(line[i + k]) >> 6) != 0x2) return i;
    }
    i += n;
  }
  return std::nullopt;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::vector<Token> tokenize(std::string_view line, int number) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token token{{}, true};
      ++i;
      for (;;) {
        if (i >= line.size()) fail(number, "a string is not closed");
        const char d = line[i++];
        if (d == '"') break;
        if (d != '\\') {
          token.text += d;
          continue;
        }
        if (i >= line.size()) fail(number, "a string is not closed");
        const char e = line[i++];
        switch (e) {
          case 'r':
            token.text += '\r';
            break;
          case 'e':
            token.text += '\x1b';
            break;
          case 'b':
            token.text += '\b';
            break;
          case 't':
            token.text += '\t';
            break;
          case '\\':
            token.text += '\\';
            break;
          case '"':
            token.text += '"';
            break;
          case 'x': {
            const int hi = i < line.size() ? hex_value(line[i]) : -1;
            const int lo = i + 1 < line.size() ? hex_value(line[i + 1]) : -1;
            if (hi < 0 || lo < 0) fail(number, "\\x needs two hex digits");
            token.text += utf8_encode(kRawCode + static_cast<char32_t>(hi * 16 + lo));
            i += 2;
            break;
          }
          default:
            fail(number, std::string("unknown escape \\") + e);
        }
      }
      tokens.push_back(std::move(token));
    } else {
      Token token;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token.text += line[i++];
      tokens.push_back(std::move(token));
    }
  }
  return tokens;
}

long parse_int(const Token& token, int line, long lo, long hi, const char* what) {
  long value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
  if (token.quoted || ec != std::errc() || ptr != end || value < lo || value > hi) {
    fail(line, std::string("expected ") + what + ", got \"" + token.text + "\"");
  }
  return value;
}

// A script string as the screen shows it: \xNN is the character of code NN.
std::u32string screen_text(const std::string& text) {
  std::u32string out;
  for (char32_t ch : utf8_decode(text)) {
    out += is_raw(ch) ? cp437_to_unicode(static_cast<std::uint8_t>(ch - kRawCode)) : ch;
  }
  return out;
}

std::vector<KeyStroke> text_keys(const std::string& text, int line) {
  std::vector<KeyStroke> keys;
  for (char32_t ch : utf8_decode(text)) {
    if (is_raw(ch)) {
      keys.push_back(char_key(static_cast<std::uint8_t>(ch - kRawCode)));
    } else if (ch < 128) {
      keys.push_back(char_key(static_cast<std::uint8_t>(ch)));
    } else if (auto code = unicode_to_cp437(ch)) {
      keys.push_back(char_key(*code));
    } else {
      fail(line, "a character that the PC keyboard cannot type");
    }
  }
  return keys;
}

KeyStroke key_token(const Token& token, int line) {
  if (token.quoted) {
    const auto keys = text_keys(token.text, line);
    if (keys.size() != 1) fail(line, "a quoted key is one character");
    return keys[0];
  }
  if (auto named = key_from_name(token.text)) return *named;
  return char_key(static_cast<std::uint8_t>(parse_int(token, line, 0, 255, "a key name or a code 0-255")));
}

// The header's fields, by the names the header gives them.
constexpr std::array<std::pair<std::string_view, std::string ScriptOrigin::*>, 4> kOriginFields{{
    {"program", &ScriptOrigin::program},
    {"version", &ScriptOrigin::version},
    {"MOTLST", &ScriptOrigin::word_list},
    {"PHRASES", &ScriptOrigin::sentences},
}};

// A header line, "#@ NAME VALUE", gives its field to origin; any other is a
// comment.
void read_origin_line(std::string_view line, ScriptOrigin& origin) {
  std::istringstream words{std::string(line.substr(kOriginPrefix.size()))};
  std::string name, value, more;
  if (!(words >> name >> value) || words >> more) return;
  for (const auto& [field, member] : kOriginFields) {
    if (name == field) origin.*member = value;
  }
}

}  // namespace

std::optional<int> parse_time_of_day(std::string_view text) {
  int h = 0, m = 0, s = 0;
  char tail = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3) return std::nullopt;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

std::string format_time_of_day(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return text;
}

KeyScriptReader::KeyScriptReader(std::istream& in) : in_(in) {
  // The header is what comes before the first command.
  while (pending_.empty() && read_line()) {
  }
}

std::optional<ScriptCommand> KeyScriptReader::next() {
  while (pending_.empty()) {
    if (!read_line()) return std::nullopt;
  }
  ScriptCommand command = std::move(pending_.front());
  pending_.pop_front();
  return command;
}

bool KeyScriptReader::read_line() {
  if (!std::getline(in_, line_)) return false;
  parse_line(line_);
  return true;
}

void KeyScriptReader::parse_line(std::string_view line) {
  const int number = ++number_;
  if (const auto at = not_utf8_at(line)) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[*at]));
    fail(number, std::string("the file is not UTF-8 text (byte ") + byte + ", column " + std::to_string(*at + 1) +
                     "): save it as UTF-8");
  }
  if (line.starts_with(kOriginPrefix) && in_header()) {
    read_origin_line(line, origin_);
    return;
  }
  const auto tokens = tokenize(line, number);
  if (tokens.empty()) return;
  const std::string& verb = tokens[0].text;
  const std::size_t args = tokens.size() - 1;
  ScriptCommand command;
  command.line = number;
  auto want = [&](bool ok) {
    if (!ok) fail(number, "wrong arguments for " + verb);
  };
  const auto add = [this](const ScriptCommand& c) {
    pending_.push_back(c);
    any_command_ = true;
  };
  if (verb == "time") {
    want(args == 1 && in_header());
    start_time_ = parse_time_of_day(tokens[1].text);
    if (!start_time_) fail(number, "expected HH:MM:SS");
  } else if (verb == "key") {
    want(args >= 1);
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      command.kind = ScriptCommand::Kind::key;
      command.key = key_token(tokens[i], number);
      add(command);
    }
  } else if (verb == "type") {
    want((args == 1 || args == 2) && tokens[1].quoted);
    const VirtualMs gap = args == 2 ? parse_int(tokens[2], number, 0, 86400000, "milliseconds") : 0;
    const auto keys = text_keys(tokens[1].text, number);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i > 0 && gap > 0) {
        ScriptCommand wait;
        wait.line = number;
        wait.ms = gap;
        add(wait);
      }
      command.kind = ScriptCommand::Kind::key;
      command.key = keys[i];
      add(command);
    }
  } else if (verb == "wait") {
    want(args == 1);
    command.kind = ScriptCommand::Kind::wait;
    command.ms = parse_int(tokens[1], number, 0, 86400000, "milliseconds");
    add(command);
  } else if (verb == "until") {
    want(args >= 1);
    command.ms = kDefaultUntilMs;
    std::size_t next = 1;
    if (!tokens[1].quoted && tokens[1].text == "exit") {
      command.kind = ScriptCommand::Kind::until_exit;
      next = 2;
    } else {
      command.kind = ScriptCommand::Kind::until_text;
      if (!tokens[1].quoted) {
        want(args >= 3);
        command.row = static_cast<int>(parse_int(tokens[1], number, 1, kRows, "a row 1-25"));
        command.col = static_cast<int>(parse_int(tokens[2], number, 1, 80, "a column 1-80"));
        next = 3;
      }
      want(next < tokens.size() && tokens[next].quoted);
      command.text = screen_text(tokens[next].text);
      ++next;
    }
    want(tokens.size() - next <= 1);
    if (next < tokens.size()) command.ms = parse_int(tokens[next], number, 0, 86400000, "milliseconds");
    add(command);
  } else if (verb == "expect" || verb == "expect-not") {
    if (verb == "expect" && args == 2 && tokens[1].text == "mode" && !tokens[1].quoted) {
      command.kind = ScriptCommand::Kind::expect_mode;
      const std::string& m = tokens[2].text;
      if (m == "graphics")
        command.mode = ScreenMode::graphics;
      else if (m == "text40")
        command.mode = ScreenMode::text40;
      else if (m == "text80")
        command.mode = ScreenMode::text80;
      else
        fail(number, "expected graphics, text40 or text80");
    } else {
      want(args == 3 && tokens[3].quoted);
      command.kind = verb == "expect" ? ScriptCommand::Kind::expect_text : ScriptCommand::Kind::expect_not_text;
      command.row = static_cast<int>(parse_int(tokens[1], number, 1, kRows, "a row 1-25"));
      command.col = static_cast<int>(parse_int(tokens[2], number, 1, 80, "a column 1-80"));
      command.text = screen_text(tokens[3].text);
    }
    add(command);
  } else if (verb == "screen" || verb == "png") {
    want(args == 1);
    command.kind = verb == "screen" ? ScriptCommand::Kind::write_screen : ScriptCommand::Kind::write_png;
    command.file = tokens[1].text;
    add(command);
  } else {
    fail(number, "unknown command \"" + verb + "\"");
  }
}

KeyScript parse_key_script(std::string_view text) {
  std::istringstream in{std::string(text)};
  KeyScriptReader reader(in);
  KeyScript script;
  while (auto command = reader.next()) script.commands.push_back(std::move(*command));
  script.start_time = reader.start_time();
  script.origin = reader.origin();
  return script;
}

std::string KeyScriptWriter::header(const ScriptOrigin& origin) const {
  std::string text;
  for (const auto& [name, member] : kOriginFields) {
    if (!(origin.*member).empty()) text += std::string(kOriginPrefix) + std::string(name) + " " + origin.*member + "\n";
  }
  return text + "time " + format_time_of_day(start_time_) + "\n";
}

std::string KeyScriptWriter::key(VirtualMs at, KeyStroke key) {
  std::string name = key_name(key);
  if (name.empty()) {
    if (key.code > 32 && key.code < 127 && key.code != '"' && key.code != '\\') {
      name = std::string("\"") + static_cast<char>(key.code) + "\"";
    } else {
      name = std::to_string(key.code);
    }
  }
  return time_to(at) + "key " + name + "\n";
}

std::string KeyScriptWriter::time_to(VirtualMs t) {
  if (t <= written_to_) return {};
  const VirtualMs passed = t - written_to_;
  written_to_ = t;
  return "wait " + std::to_string(passed) + "\n";
}

std::string KeyScriptWriter::end(VirtualMs t) {
  const VirtualMs last = std::max(t, written_to_) + 1;
  return time_to(last);
}

}  // namespace alir
