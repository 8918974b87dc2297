// The fields of a session as the journal keeps them, in their one order:
// the columns of the native journal's table, the page's records in its
// browser's storage, and the lines its program and scripts pass. The page's
// build makes its scripts' table from this one (web/session_fields.cmake
// reads kSessionFields as it is written here).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "journal/journal_entry.h"

namespace alir {

enum class FieldKind {
  text,
  number,        // an integer
  maybe_number,  // an integer or none
};

struct SessionField {
  std::string_view name;
  FieldKind kind;
};

// clang-format off
inline constexpr std::array kSessionFields{
    SessionField{"player", FieldKind::text},
    SessionField{"game", FieldKind::text},
    SessionField{"started", FieldKind::text},
    SessionField{"ended", FieldKind::text},
    SessionField{"level", FieldKind::maybe_number},
    SessionField{"right_answers", FieldKind::number},
    SessionField{"asked", FieldKind::number},
    SessionField{"score", FieldKind::maybe_number},
    SessionField{"ending", FieldKind::text},
    SessionField{"error_code", FieldKind::maybe_number},
};
// clang-format on

using SessionFields = std::array<std::string, kSessionFields.size()>;

// The names, comma-separated, as SQL lists columns.
std::string session_field_names();

// A session's fields as text, in that order: numbers in decimal, "" for none.
SessionFields session_fields(const JournalEntry& e);
// The session such fields give; none when a count (right_answers, asked)
// does not read. A number that may be none is none when it does not read; an
// ending this build does not know (a newer one's) reads as interrupted.
std::optional<JournalEntry> session_of_fields(std::span<const std::string_view, kSessionFields.size()> fields);

// A field as a journal's row holds it: an integer as it is stored (a number
// too large for one reads as none), anything else as text.
struct FieldValue {
  std::string_view text;
  std::optional<std::int64_t> integer;
};
// The session of such fields into e, whose strings keep their room (a row
// at a time), read as session_of_fields reads text; false, and e partly
// written, when a count does not read.
bool read_session_fields(std::span<const FieldValue, kSessionFields.size()> fields, JournalEntry& e);

}  // namespace alir
