#pragma once

#include <QCoreApplication>

// The job's words (its errors, and why a path was left out), which the window and the command line
// show as they are, translated in one context: JobText::tr("does not exist").
struct JobText
{
    Q_DECLARE_TR_FUNCTIONS(JobText)
};
