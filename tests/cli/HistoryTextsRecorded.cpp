// HistoryTexts.h and CareerTexts.h give some texts the same names, so one file cannot include
// both: this one records the history's texts in the catalog of translation_tests.
#include "HistoryTexts.h"
