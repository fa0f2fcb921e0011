// The files of a run: NAMES.DAT, the moment-curvature file list, the channels, the empty-input test.
//
// Messages about NAMES.DAT are written before any file is attached to the report and run message
// channels; they stay in memory and go to the console when the channels are closed.
#include "engine/run_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kavro {

namespace {

constexpr std::size_t kNameLength = 256;

struct NameLineError {
  std::string_view heading;
  std::string_view text;
};

// Read errors of the six lines of NAMES.DAT; the status is 203 + line index.
constexpr NameLineError kNameLineErrors[kNumRunFileNames] = {
    {"**** Runtime Error No. 3 ****", "The name of the input data file is corrupted."},
    {"**** Runtime Error No. 4 ****", "The name of the output report file is corrupted."},
    {"**** Runtime Error No. 5 ****", "The name of the plot output file is corrupted."},
    {"**** Runtime Error No. 6 ****", "Name of runtime message file is corrupted"},
    {"**** Runtime Error No. 7 ****", "User name is corrupted"},
    {"**** Runtime Error No. 8 ****", "User company name is corrupted"},
};

// Console texts for a blank name among lines 1 to 4.
constexpr std::string_view kBlankNameTexts[4] = {
    "Input data filename information corrupted. No analysis was performed.",
    "Output filename information is corrupted. No analysis was performed.",
    "Plot output filename information is corrupted. No analysis was performed.",
    "Run message filename information is corrupted. No analysis performed.",
};

// Reads one line of at most 256 kept characters. Returns false on a read error; `eof` is set when
// the file ended before the line (a missing line leaves the name empty).
bool Read_Name_Line(std::FILE* f, std::string& line, bool& eof) {
  line.clear();
  eof = false;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
    any = true;
    if (line.size() < kNameLength) line += static_cast<char>(c);
  }
  if (std::ferror(f)) return false;
  if (!any && c == EOF) eof = true;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string Trim_Name(const std::string& name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

bool Is_Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Runtime error 1: a run file that cannot be opened.
void Stop_File_Not_Opened(Run& run, std::string_view what, const std::string& path) {
  constexpr std::string_view layout =
      R"((/,/,"**** Runtime Error No. 1 ****",/,/,"Problem:  The ",A," cannot be opened: ",A,/,)"
      R"("Solution: Check the file name in NAMES.DAT and the access rights of its folder.",/))";
  put(run.rc.messages, layout, what, path);
  put(run.rc.report, layout, what, path);
  Error_Stop(run.rc, "RUN00001", 201);
}

// Input error 80 or 81: an input data file that is not a regular file or is beyond the size limit.
void Stop_Input_Refused(Run& run, InputLoad load, const std::string& path) {
  if (load == InputLoad::NotRegularFile) {
    constexpr std::string_view layout =
        R"((/,/,"**** Input Data Error No. 80 ****",/,/,"Problem:  The input data file is not a )"
        R"(regular file (a folder, a device or a pipe): ",A,/,"Solution: Name an input data )"
        R"(file saved on disk.",/))";
    put(run.rc.messages, layout, path);
    put(run.rc.report, layout, path);
    Error_Stop(run.rc, "INP00080", 180);
    return;
  }
  constexpr std::string_view layout =
      R"((/,/,"**** Input Data Error No. 81 ****",/,/,"Problem:  The input data file is larger )"
      R"(than ",I0," bytes: ",A,/,"Solution: Check that the file named is an input data file.",/))";
  put(run.rc.messages, layout, static_cast<long long>(kMaxInputFileBytes), path);
  put(run.rc.report, layout, static_cast<long long>(kMaxInputFileBytes), path);
  Error_Stop(run.rc, "INP00081", 181);
}

void Load_Input(Run& run, const std::string& path) {
  const InputLoad load = Load_Input_File(run.input, path);
  if (load == InputLoad::CannotRead) {
    Stop_File_Not_Opened(run, "input data file", path);
  } else if (load != InputLoad::Loaded) {
    Stop_Input_Refused(run, load, path);
  }
}

// What a file name designates: the device and inode of an existing file, else the name made
// absolute with its existing folders resolved (a file still to be created).
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity Identify_File(const std::string& name) {
  FileIdentity id;
  struct stat st {};
  if (stat(name.c_str(), &st) == 0) {
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(name, ec);
  id.path = ec ? name : resolved.lexically_normal().string();
  return id;
}

constexpr std::string_view kRunFileWhat[4] = {"input data file", "output report file",
                                              "plot output file", "run message file"};

}  // namespace

bool Check_Distinct_Files(RunControl& rc, std::span<const NamedFile> files) {
  std::vector<FileIdentity> ids;
  for (const NamedFile& f : files) ids.push_back(Identify_File(f.path));
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (std::size_t j = i + 1; j < files.size(); ++j) {
      if (!(ids[i] == ids[j])) continue;
      // No file is open yet: the text reaches the console when the channels are closed.
      put(rc.messages,
          R"((/,/,"**** Runtime Error No. 81 ****",/,/,"Problem:  The ",A," and the ",A,)"
          R"(" name the same file:",/,10X,A,/,10X,A,/,"Solution: Give each file of the run )"
          R"(its own name; the input data file is never written.",/))",
          files[i].what, files[j].what, files[i].path, files[j].path);
      Error_Stop(rc, "RUN00081", 281);
      return false;
    }
  }
  return true;
}

void Read_Run_File_Names(Run& run, const std::string& names_path) {
  RunControl& rc = run.rc;
  std::FILE* f = std::fopen(names_path.c_str(), "rb");
  if (f == nullptr) {
    put(rc.messages, R"((/,/,"**** Runtime Error No. 2 ****",/,/,)"
                     R"("Contents of file NAMES.DAT is corrupted."))");
    Error_Stop(rc, "RUN00002", 202);
    return;
  }
  for (int i = 0; i < kNumRunFileNames; ++i) {
    bool eof = false;
    if (!Read_Name_Line(f, run.files.line[i], eof)) {
      put(rc.messages, R"((/,/,A,/,/,A))", kNameLineErrors[i].heading, kNameLineErrors[i].text);
      Error_Stop(rc, "RUN00003", 203 + i);
      std::fclose(f);
      return;
    }
  }
  std::fclose(f);
  for (int i = 0; i < 4; ++i) {
    if (Is_Blank(run.files.line[i])) {
      put(rc.console, R"(("**** Runtime Error No. 17 ****"))");
      put(rc.console, R"((A))", "");
      put(rc.console, R"((A))", kBlankNameTexts[i]);
      Error_Stop(rc, "RUN00017", 217);
      return;
    }
  }
}

void Open_Run_Files(Run& run) {
  RunControl& rc = run.rc;
  const std::string input = Trim_Name(run.files.input());
  const std::string report = Trim_Name(run.files.report());
  const std::string plot = Trim_Name(run.files.plot());
  const std::string messages = Trim_Name(run.files.messages());
  // Opening an output truncates it: refuse names that would overwrite the input or each other.
  const NamedFile files[] = {{kRunFileWhat[0], input},
                             {kRunFileWhat[1], report},
                             {kRunFileWhat[2], plot},
                             {kRunFileWhat[3], messages}};
  if (!Check_Distinct_Files(rc, files)) return;
  if (!open_channel(rc.messages, messages)) {
    Stop_File_Not_Opened(run, "run message file", messages);
    return;
  }
  if (!open_channel(rc.report, report)) {
    Stop_File_Not_Opened(run, "output report file", report);
    return;
  }
  if (!open_channel(rc.plot, plot)) {
    Stop_File_Not_Opened(run, "plot output file", plot);
    return;
  }
  Load_Input(run, input);
}

namespace {

// Attaches one output of a direct run; false when its file cannot be opened.
bool Attach_Output(Channel& channel, const OutputTarget& target) {
  channel.discard = target.mode == OutputMode::Discard;
  if (target.mode != OutputMode::File) return true;
  return open_channel(channel, target.path);
}

}  // namespace

void Open_Direct_Run_Files(Run& run, const OutputTarget& messages, const OutputTarget& report,
                           const OutputTarget& plot, const std::string* input_path) {
  RunControl& rc = run.rc;
  std::vector<NamedFile> files;
  if (input_path != nullptr) files.push_back({kRunFileWhat[0], *input_path});
  const OutputTarget* targets[] = {&report, &plot, &messages};
  for (int i = 0; i < 3; ++i) {
    if (targets[i]->mode != OutputMode::File) continue;
    files.push_back({kRunFileWhat[i + 1], targets[i]->path});
  }
  if (!Check_Distinct_Files(rc, files)) return;
  if (!Attach_Output(rc.messages, messages)) {
    Stop_File_Not_Opened(run, "run message file", messages.path);
  } else if (!Attach_Output(rc.report, report)) {
    Stop_File_Not_Opened(run, "output report file", report.path);
  } else if (!Attach_Output(rc.plot, plot)) {
    Stop_File_Not_Opened(run, "plot output file", plot.path);
  }
}

void Load_Direct_Input(Run& run, const std::string& path) { Load_Input(run, path); }

void Read_Report_Name_List(Run& run, const std::string& list_path) {
  run.report_names.names.clear();
  std::FILE* f = std::fopen(list_path.c_str(), "rb");
  if (f == nullptr) return;
  std::string line;
  bool eof = false;
  while (Read_Name_Line(f, line, eof) && !eof) run.report_names.names.push_back(line);
  std::fclose(f);
  std::remove(list_path.c_str());
}

void Check_Input_Not_Empty(Run& run) {
  if (!run.input.content.empty()) return;
  put(run.rc.messages, R"((//,"**** Input Data Error No. 25 ****",//,)"
                       R"("Size of input data file is 0 bytes.  No analysis performed.",/))");
  Error_Stop(run.rc, "INP00025", 125);
}

void Rewind_Channel(Channel& channel) {
  channel.line.clear();
  channel.column = 0;
  channel.line_open = false;
  if (channel.file == nullptr) {
    channel.text.clear();
    return;
  }
  if (std::fflush(channel.file) != 0) channel.write_failed = true;
  std::rewind(channel.file);
  if (ftruncate(fileno(channel.file), 0) != 0) return;  // keep writing over the old text
}

namespace {

Channel* Output_Channel(RunControl& rc, int i) {
  Channel* channels[] = {&rc.report, &rc.plot, &rc.messages};
  return channels[i];
}

const std::string& Output_Name(const Run& run, int i) {
  return run.files.line[static_cast<std::size_t>(i) + 1];
}

}  // namespace

bool Flush_Run_Files(Run& run) {
  bool all_written = true;
  for (int i = 0; i < 3; ++i) {
    Channel& ch = *Output_Channel(run.rc, i);
    if (ch.file != nullptr && std::fflush(ch.file) != 0) ch.write_failed = true;
    all_written = all_written && !ch.write_failed;
  }
  return all_written;
}

std::int32_t Stop_Output_Not_Written(Run& run) {
  RunControl& rc = run.rc;
  constexpr std::string_view layout =
      R"((/,/,"**** Runtime Error No. 80 ****",/,/,"Problem:  The ",A," could not be written )"
      R"(completely: ",A,/,"Solution: Check the free space and the access rights of its )"
      R"(folder, then run the analysis again.",/))";
  constexpr std::string_view end_line =
      R"((/,"The analysis ended due to runtime error No. 80.",/))";
  // The block goes to the console and to the text files still writable (the plot file holds
  // fixed-layout records only).
  Channel* readers[] = {&rc.console, &rc.report, &rc.messages};
  for (int i = 0; i < 3; ++i) {
    if (!Output_Channel(rc, i)->write_failed) continue;
    const std::string name = Trim_Name(Output_Name(run, i));
    for (Channel* ch : readers) {
      if (!ch->write_failed) put(*ch, layout, kRunFileWhat[i + 1], name);
    }
  }
  for (Channel* ch : readers) {
    if (!ch->write_failed) put(*ch, end_line);
  }
  Flush_Run_Files(run);
  rc.status = 280;
  return rc.status;
}

void Close_Run_Files(Run& run) {
  RunControl& rc = run.rc;
  // Without a run message file (NAMES.DAT unusable) its text is shown on the console.
  if (rc.messages.file == nullptr && !rc.messages.text.empty()) {
    end_open_line(rc.messages);
    if (rc.console.file != nullptr) {
      std::fwrite(rc.messages.text.data(), 1, rc.messages.text.size(), rc.console.file);
    } else {
      rc.console.text += rc.messages.text;
    }
  }
  close_channel(rc.messages);
  close_channel(rc.report);
  close_channel(rc.plot);
  close_channel(rc.console);
}

}  // namespace kavro
