// The files the windows load from beside the program, as the build writes
// them there: checked at start so that a damaged install is named, not left
// to show blank panels unexplained.
#pragma once

#include <QStringList>

namespace app {

// Paths relative to the program folder: for every case its formula file
// (htf/f<code>.htf), formula picture (img/F<code>.gif) and beam picture for
// the panel (img/X<code>.jpg), and the manual. The beam pictures of the
// report (h<code>.jpg) are the report viewer's: it checks those its report
// names.
QStringList DataFilesBesideProgram();

}  // namespace app
