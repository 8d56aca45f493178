#pragma once

#include "platform/system/FileIdentity.h"

#include <QString>
#include <optional>

// The identity of the file at path (links followed): volume serial number and file index, size
// and times. Nothing when it cannot be opened.
std::optional<FileIdentity> fileIdentity(const QString &path);
