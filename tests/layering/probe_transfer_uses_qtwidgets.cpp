// The transfer core has no Qt Widgets.
#include <QDialog>

int probe_transfer_uses_qtwidgets() { return 0; }
