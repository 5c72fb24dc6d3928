/*
 * Copies the program-wide values by position, so the struct's field order matters.
 */
#include "core/output/OutputValues.h"

#include "core/frame/ProgramValues.h"

OutputValues OutputValues::fromProgramValues()
{
    return {gsCurYear, gsUnitName, gsUnitMaster, gsFinanceMaster, gsLister, gsCurrency};
}
