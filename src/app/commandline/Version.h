#pragma once

// The program's name as shown in captions and messages.
inline constexpr char ProgramName[] = "Quorvel";

// The version, and the line that shows it.
inline constexpr char ProgramVersion[] = QUORVEL_VERSION;
inline constexpr char VersionText[] = "quorvel " QUORVEL_VERSION;
