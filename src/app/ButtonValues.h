#pragma once

#include "button/Button.h"

// The values the window's layout stores on each of its five buttons, the same on all of them.
// While a button is painted, its accent colour and preset may change some of them again.
void SetCommonButtonValues(CButton &button);

class FXForm;

// A text button of form's, with the common values, taking its accent colours from the form's theme.
CButton *MakeFormButton(FXForm &form, QWidget *parent, const QString &text);
