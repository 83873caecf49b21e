#pragma once
// An OpenSSL BIO over a connected socket that writes with MSG_NOSIGNAL, so a peer
// that has gone away gives an error instead of killing the process with SIGPIPE.
// The BIO does not own the descriptor.
#include <openssl/bio.h>

namespace tls {

BIO *newSocketBio(int fd);

} // namespace tls
