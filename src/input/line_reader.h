// Reader primitives of the input data file: keyword lines, fixed-column lines, free-format records.
//
// The file is read once, line by line, never looking back. Three kinds of line:
// - keyword line: the first 256 characters of the line; it matches a keyword when it equals the
//   keyword exactly (case-sensitive) followed only by blanks;
// - fixed-column line: fields cut at given columns;
// - free-format record: values separated by blanks or a comma; integers, reals (with optional
//   point and E or D exponent), character items (one word, or a quoted text). A record starts on a
//   new line and continues on the next line while it needs more values; the rest of the line
//   after the last value needed is ignored.
// End of file where a line is needed, or an item that cannot be read as the required kind, is an
// input error (No. 90) whose message names the line number and what was expected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run_control.h"

namespace kavro {

inline constexpr std::size_t kKeywordLineLength = 256;

// Sequential reader over the text of the input data file.
struct InputReader {
  std::string content;     // the whole file
  std::size_t offset = 0;  // start of the next unread line
  int line_number = 0;     // number of the last line read (1-based; 0 before the first)
};

// The largest input data file the reader accepts. A real one is a few hundred kilobytes at
// most; the limit only keeps a wrong file (a disk image, a log) from exhausting memory.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{64} << 20;  // 64 MiB

enum class InputLoad { Loaded, CannotRead, NotRegularFile, TooLarge };

// Loads a regular file of at most kMaxInputFileBytes into the reader. A FIFO, a device or a
// folder is refused before anything is read from it (reading one could block or never end).
InputLoad Load_Input_File(InputReader& in, const std::string& path);

// Reads the next line without its line end; false at end of file.
bool Next_Line(InputReader& in, std::string& line);

// Reads the next line as a keyword line (first 256 characters). At end of file: input error 90
// naming `what` was expected, and false.
bool Read_Keyword_Line(InputReader& in, RunControl& rc, std::string_view what, std::string& line);

// True when `line` equals `keyword` followed only by blanks.
bool Keyword_Matches(std::string_view line, std::string_view keyword);

// Columns first..last (1-based, inclusive) of a fixed-column line, blank-padded when short.
std::string Column_Field(std::string_view line, int first, int last);

// Reads a fixed-column numeric field as a real with no implied decimals; an all-blank field
// gives 0. False when the field holds something else.
bool Parse_Column_Real(std::string_view field, double& value);

// The line as the user wrote it, without trailing blanks (for messages).
std::string_view Trim_Right(std::string_view text);

// Cursor over the items of one free-format record.
struct FreeFormatRecord {
  InputReader* in;
  std::string_view what;  // what the record holds, for messages ("pile section record")
  std::string line;       // the current line of the record
  std::size_t pos = 0;    // next unread character in `line`
  bool started = false;   // a line of this record has been read
};

// Starts a record at the next line of the file (the line is read with the first item).
FreeFormatRecord Begin_Record(InputReader& in, std::string_view what);

// Read the next item of the record. On end of file or an item of the wrong kind: input error
// 90 and false (the value is left unchanged).
bool Read_Int(FreeFormatRecord& rec, RunControl& rc, std::int32_t& value);
bool Read_Real(FreeFormatRecord& rec, RunControl& rc, double& value);
// A character item cut to its first `max_length` characters.
bool Read_Word(FreeFormatRecord& rec, RunControl& rc, std::string& value,
               std::size_t max_length = kKeywordLineLength);

// Input error 90 for a malformed or missing line: report and run message file, status 190.
void Stop_Malformed_Input(RunControl& rc, int line_number, std::string_view problem);

// Checks that `count` lies within 0..room (or min..room) for a table of the input. Otherwise
// writes input error 95 naming the table and its room, stops the run and returns false.
bool Check_Table_Room(RunControl& rc, std::string_view table, std::int64_t count, int room,
                      int minimum = 0);

}  // namespace kavro
