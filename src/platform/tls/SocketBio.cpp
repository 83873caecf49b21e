/*
 * Gives OpenSSL a custom BIO type whose callbacks pass straight through to send and recv on a
 * descriptor. The callbacks translate a would-block errno into the BIO's retry flags, which is how
 * SSL_get_error comes to ask the caller to wait and repeat.
 */
#include "platform/tls/SocketBio.h"

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <sys/socket.h>

namespace tls {
namespace {

int fdOf(BIO *bio)
{
    return int(reinterpret_cast<std::intptr_t>(BIO_get_data(bio)));
}

bool retryable(int err)
{
    return err == EAGAIN || err == EWOULDBLOCK || err == EINTR;
}

int bioWrite(BIO *bio, const char *data, int len)
{
    // A retry flag left from an earlier call would make a real failure look like a would-block.
    BIO_clear_retry_flags(bio);
    const ssize_t n = ::send(fdOf(bio), data, std::size_t(len), MSG_NOSIGNAL);
    if (n < 0) {
        if (retryable(errno))
            BIO_set_retry_write(bio);
        return -1;
    }
    return int(n);
}

int bioRead(BIO *bio, char *data, int len)
{
    BIO_clear_retry_flags(bio);
    const ssize_t n = ::recv(fdOf(bio), data, std::size_t(len), 0);
    if (n < 0) {
        if (retryable(errno))
            BIO_set_retry_read(bio);
        return -1;
    }
    return int(n);
}

int bioPuts(BIO *bio, const char *text)
{
    int len = 0;
    while (text[len])
        ++len;
    return bioWrite(bio, text, len);
}

long bioCtrl(BIO *, int cmd, long, void *)
{
    switch (cmd) {
    // OpenSSL flushes during the handshake and needs a positive answer; nothing is buffered here,
    // so there is no work to do.
    case BIO_CTRL_FLUSH:
        return 1;
    default:
        return 0;
    }
}

int bioCreate(BIO *bio)
{
    // OpenSSL refuses to read or write a BIO that is not marked initialised.
    BIO_set_init(bio, 1);
    return 1;
}

BIO_METHOD *method()
{
    static BIO_METHOD *m = nullptr;
    static std::once_flag once;
    // One method table serves every BIO, and call_once lets several threads ask for the first one
    // together.
    std::call_once(once, [] {
        m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "socket (no SIGPIPE)");
        BIO_meth_set_write(m, bioWrite);
        BIO_meth_set_read(m, bioRead);
        BIO_meth_set_puts(m, bioPuts);
        BIO_meth_set_ctrl(m, bioCtrl);
        BIO_meth_set_create(m, bioCreate);
    });
    return m;
}

} // namespace

BIO *newSocketBio(int fd)
{
    BIO *bio = BIO_new(method());
    if (bio)
        BIO_set_data(bio, reinterpret_cast<void *>(std::intptr_t(fd)));
    return bio;
}

} // namespace tls
