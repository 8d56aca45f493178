#pragma once

#include "platform/system/FileIdentity.h"

#include <QString>

// The identity of the file at path (links followed): volume serial number and file index, size
// and times. False when it cannot be opened.
bool fileIdentity(const QString &path, FileIdentity &identity);
