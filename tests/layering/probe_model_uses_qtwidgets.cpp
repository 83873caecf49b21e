// The model has no Qt Widgets.
#include <QWidget>

int probe_model_uses_qtwidgets() { return 0; }
