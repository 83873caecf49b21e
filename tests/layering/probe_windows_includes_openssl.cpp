// No layer above the platform sees OpenSSL, however far up.
#include <openssl/ssl.h>

int probe_windows_includes_openssl() { return 0; }
