// Temporary: the table and field rules replace this file.
#include "model/TDM.h"

void TDM::InstallRules()
{
}
