#pragma once
// The three settings records, kept back to back in "ZOQEdit.DFT" in the program folder and
// read directly by every window.
#include <QString>
#include <array>
#include <cstdint>

namespace zoqedit {

inline constexpr int GeneralSettingsSize = 20;
inline constexpr int CommandSettingsSize = 2304;
inline constexpr int PathSettingsSize = 3126;
inline constexpr int SettingsFileSize = GeneralSettingsSize + CommandSettingsSize + PathSettingsSize;

struct GeneralSettingsRec {
  std::int32_t UnitSystem = 0;             // 0: 1 primary units, anything else secondary
  std::int32_t IncludeHeader = 0;          // 4: the dialog's "Header" box
  std::int32_t IncludeSimulationCard = 0;  // 8: the dialog's "Simulation card" box
  std::uint8_t DialogMark = 0;             // 12: written as 1 by OK
  std::uint8_t Reserved13 = 0;             // 13: written as 0 by OK
  std::uint8_t Reserved14 = 0;             // 14: written as 0 by OK
  bool KeepRunDecks = false;               // 15: "Save file names after running table"
  std::int16_t FontSize = 0;               // 16: editor font size in points
  std::int16_t FontIndex = 0;              // 18: index into EditorFontName
  friend bool operator==(const GeneralSettingsRec&, const GeneralSettingsRec&) = default;
};

struct CommandSettingsRec {
  // Nine String[255] texts, numbered 1 to 9 in the program's words: Commands[2] is text 3,
  // the user command of markup-run mode. The others are carried unchanged.
  std::array<QString, 9> Commands;
  friend bool operator==(const CommandSettingsRec&, const CommandSettingsRec&) = default;
};

// The four kinds of deck text that the editors colour, in the order of the colour fields.
enum class DeckTextKind { ZoqsedCommand = 0, DisabledCommand = 1, ZoqmixComment = 2, ZoqmixKeyword = 3 };
enum class TextStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, Underline = 3 };

// The character that separates a link application's path from its button's bitmap file.
inline constexpr QChar LinkBitmapSeparator = QChar(1);

struct PathSettingsRec {
  QString ZOQMIXFolder;                       // 0x000: where "ZOQEXE" is looked for
  std::array<QString, 5> ProgramPaths;        // 0x100: carried unchanged
  QString Unused;                             // 0x600: carried unchanged
  std::int32_t LinkCount = 5;                 // 0x700: always 5
  std::array<QString, 5> LinkApplications;    // 0x704: path, optionally chr(1) and a bitmap file
  std::array<std::uint32_t, 4> TextColors{};  // 0xC04: red in the lowest byte, then green, blue
  std::array<std::int32_t, 4> TextStyles{};   // 0xC14: TextStyle values
  std::array<std::int32_t, 2> Spare{};        // 0xC24: set to 0 before reading
  std::array<std::uint8_t, 10> Flags{};       // 0xC2C: set to 0 before reading
  friend bool operator==(const PathSettingsRec&, const PathSettingsRec&) = default;
};

struct Settings {
  GeneralSettingsRec General;
  CommandSettingsRec Command;
  PathSettingsRec Path;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The records as the program holds them (GeneralSettings, CommandSettings, PathSettings).
inline Settings ProgramSettings;
inline GeneralSettingsRec& GeneralSettings = ProgramSettings.General;
inline CommandSettingsRec& CommandSettings = ProgramSettings.Command;
inline PathSettingsRec& PathSettings = ProgramSettings.Path;

// The bitmap files chosen for link buttons 1 to 4 in this run of the program (index 0 is link 1);
// not stored in the file.
inline std::array<QString, 5> LinkNames;

}  // namespace zoqedit
