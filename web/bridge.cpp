/*
 * Carries calls from the C++ program into the page's JavaScript and copies the answers back into
 * C++ values. Each public function wraps an EM_JS or EM_ASYNC_JS body; the async ones suspend the
 * program until the page's promise resolves. Text going out is decoded by UTF8ToString during the
 * call, so a c_str() need only live that long. Text of unknown length comes back in two steps, a
 * size and then a copy into memory the C++ side allocated, with the JS value parked on Module in
 * between.
 */
#include "web/bridge.h"

#include <algorithm>
#include <array>

namespace alir::page {
namespace {

// clang-format off
EM_JS(int, page_next_key, (char* buffer, int size, double* at), {
  const key = Module.alirPage.nextKey();
  if (key === null) return 0;
  HEAPF64[at >> 3] = key.at;
  return stringToUTF8(key.item, buffer, size);
});
EM_ASYNC_JS(void, page_sleep_until_key, (double ms), {
  await Module.alirPage.sleepUntilKey(ms);
});
// The subarray is a view of the program's memory, not a copy. It spans four bytes a pixel, so 320
// by 200 takes 256000 bytes.
EM_JS(void, page_present, (const std::uint8_t* rgba, int width, int height), {
  Module.alirPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, page_speaker, (int what, int hz), {
  Module.alirPage.speaker(what, hz);
});
EM_JS(int, page_time_of_day, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
});
EM_JS(void, page_program_started, (), {
  Module.alirPage.programStarted();
});
EM_JS(void, page_program_ended, (int code, const char* note), {
  Module.alirPage.programEnded(code, UTF8ToString(note));
});
// Parks the text for page_journal_copy, which must follow. The size counts UTF-8 bytes plus the
// terminating zero, so an empty journal gives 1.
EM_ASYNC_JS(int, page_journal_read, (), {
  Module.alirJournalText = await Module.alirPage.journalRead();
  return lengthBytesUTF8(Module.alirJournalText) + 1;
});
EM_JS(void, page_journal_copy, (char* out, int size), {
  stringToUTF8(Module.alirJournalText, out, size);
  Module.alirJournalText = "";
});
EM_JS(void, page_journal_add, (const char* line), {
  Module.alirPage.journalAdd(UTF8ToString(line));
});
EM_JS(void, page_journal_choose, (const char* name), {
  Module.alirPage.journalChoose(UTF8ToString(name));
});
EM_JS(void, page_game_hint, (const char* text), {
  Module.alirPage.gameHint(UTF8ToString(text));
});
EM_ASYNC_JS(int, page_class_read, (), {
  Module.alirClass = await Module.alirPage.classRead();
  return Module.alirClass.files.length;
});
EM_JS(int, page_class_file_size, (int i), {
  return Module.alirClass.files[i].bytes.length;
});
EM_JS(void, page_class_file_copy, (int i, char* name, int size, char* bytes), {
  const file = Module.alirClass.files[i];
  stringToUTF8(file.name, name, size);
  HEAPU8.set(file.bytes, bytes);
});
EM_JS(int, page_class_sessions_size, (), {
  return lengthBytesUTF8(Module.alirClass.sessions) + 1;
});
// Must be the last of the class calls: it drops the object that the file and session calls read
// from.
EM_JS(void, page_class_sessions_copy, (char* out, int size), {
  stringToUTF8(Module.alirClass.sessions, out, size);
  Module.alirClass = null;
});
EM_JS(void, page_class_opened, (const char* problem), {
  Module.alirPage.classOpened(UTF8ToString(problem));
});
EM_JS(void, page_class_session_add, (const char* line), {
  Module.alirPage.classSessionAdd(UTF8ToString(line));
});
EM_JS(void, page_class_session_forget, (const char* id, const char* fields), {
  Module.alirPage.classSessionForget(UTF8ToString(id), UTF8ToString(fields));
});
EM_JS(int, page_device_label, (char* out, int size), {
  return stringToUTF8(Module.alirPage.deviceLabel(), out, size);
});
// clang-format on

}  // namespace

std::optional<QueuedKey> next_key() {
  std::array<char, 64> buffer{};
  double at = 0;
  const int n = page_next_key(buffer.data(), static_cast<int>(buffer.size()), &at);
  // Zero means no key queued, or an empty item; callers can thus read item[0] of what is returned.
  // An item over 63 bytes arrives cut, as the buffer also holds the terminator.
  if (n <= 0) return std::nullopt;
  return QueuedKey{std::string(buffer.data(), static_cast<std::size_t>(n)), at};
}

void sleep_until_key(double ms) { page_sleep_until_key(ms); }
void present(const std::uint8_t* rgba, int width, int height) { page_present(rgba, width, height); }
void speaker(Speaker what, int hz) { page_speaker(static_cast<int>(what), hz); }
int time_of_day() { return page_time_of_day(); }
void program_started() { page_program_started(); }
void program_ended(int code, const char* note) { page_program_ended(code, note); }

std::string journal_read() {
  const int size = page_journal_read();
  std::string all(static_cast<std::size_t>(size), '\0');
  page_journal_copy(all.data(), size);
  // Drops the terminator: "P\tLéa" is 6 bytes, size is 7, and the zero is found at 6.
  all.resize(all.find('\0'));
  return all;
}

void journal_add(const std::string& session_fields) { page_journal_add(session_fields.c_str()); }
void journal_choose(const std::string& player) { page_journal_choose(player.c_str()); }
void game_hint(const std::string& text) { page_game_hint(text.c_str()); }

ClassFiles class_read() {
  ClassFiles read;
  const int count = page_class_read();
  for (int i = 0; i < count; ++i) {
    std::array<char, 64> name{};
    // Sized exactly and filled without a terminator, so zero bytes within a file survive; the
    // name, by contrast, ends at its first zero and holds at most 63 bytes.
    std::string bytes(static_cast<std::size_t>(page_class_file_size(i)), '\0');
    page_class_file_copy(i, name.data(), static_cast<int>(name.size()), bytes.data());
    read.files.emplace_back(name.data(), std::move(bytes));
  }
  const int size = page_class_sessions_size();
  std::string all(static_cast<std::size_t>(size), '\0');
  page_class_sessions_copy(all.data(), size);
  all.resize(all.find('\0'));
  for (std::size_t at = 0; at < all.size();) {
    // The min makes the end of the text close a last line without a newline. "a\n\nb" gives "a"
    // and "b": the empty line at 2 is skipped, and at becomes 5, past the size of 4, which ends
    // the loop.
    const std::size_t end = std::min(all.find('\n', at), all.size());
    if (end > at) read.sessions.push_back(all.substr(at, end - at));
    at = end + 1;
  }
  return read;
}

void class_opened(const std::string& problem) { page_class_opened(problem.c_str()); }
void class_session_add(const std::string& line) { page_class_session_add(line.c_str()); }

void class_session_forget(const std::string& id, const std::string& session_fields) {
  page_class_session_forget(id.c_str(), session_fields.c_str());
}

std::string device_label() {
  std::array<char, 128> label{};
  // Longer labels are cut to 127 bytes, leaving room for the zero that ends the returned string.
  page_device_label(label.data(), static_cast<int>(label.size()));
  return label.data();
}

}  // namespace alir::page
