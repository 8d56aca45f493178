#pragma once

class QObject;

// The integer that every control and menu item carries (0 unless set). The list commands read it
// from their sender to tell the folder list (1) from the file list (any other value).
int Tag(const QObject *object);
void SetTag(QObject *object, int tag);
