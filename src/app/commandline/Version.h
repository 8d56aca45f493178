#pragma once

// The program's name as shown in captions and messages.
inline constexpr char ProgramName[] = "Quorvel";
