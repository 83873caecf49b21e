// A model file may use the dataset layer below it.
#include "platform/dataset/DataSet.h"

int probe_model_includes_platform() { return 0; }
