// OpenSSL belongs to the platform: the model hashes and draws random bytes through it.
#include <openssl/evp.h>

int probe_model_includes_openssl() { return 0; }
