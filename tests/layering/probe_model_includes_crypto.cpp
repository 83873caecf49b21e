// The model reaches hashing and random bytes through the platform's crypto header.
#include "platform/crypto/Crypto.h"

int probe_model_includes_crypto() { return 0; }
