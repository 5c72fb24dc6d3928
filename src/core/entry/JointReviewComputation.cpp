#include "core/entry/JointReviewComputation.h"

// PLACEHOLDER: the computation comes with 表十一's own routines; until then its grid is stored as typed.
void JointReviewComputation::run(ReportGridModel &, const DbConnection &)
{
}
