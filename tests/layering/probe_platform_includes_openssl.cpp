// The platform itself works with OpenSSL.
#include <openssl/evp.h>

int probe_platform_includes_openssl() { return 0; }
