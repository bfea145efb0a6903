// The files the build puts beside the program and its report viewer, as the
// programs know them: checked at start so that a damaged install is named,
// not left to show blank panels or a wrong formula unexplained.
#pragma once

#include <QStringList>

namespace app {

// Paths relative to the program folder: for every case its formula file
// (htf/f<code>.htf), formula picture (img/F<code>.gif) and beam picture for
// the panel (img/X<code>.jpg), and the manual. The beam pictures of the
// report (h<code>.jpg) are the report viewer's: it checks those its report
// names.
QStringList DataFilesBesideProgram();

// Every file the build ships beside the two programs: the files above, the
// report's beam pictures and the language files of all the windows. The
// list of shipped files must name each of them, or it is taken as damaged.
QStringList ShippedFiles();

}  // namespace app
