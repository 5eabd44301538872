#include "platform/SocketFlux.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {
bool Attendrait() { return errno == EAGAIN || errno == EWOULDBLOCK; }
}  // namespace

SocketFlux::~SocketFlux() {
  if (FProprietaire && FDescripteur >= 0) ::close(FDescripteur);
}

int32_t SocketFlux::Disponible() const {
  int n = 0;
  if (::ioctl(FDescripteur, FIONREAD, &n) != 0) return -1;
  return n;
}

int32_t SocketFlux::Recevoir(void* tampon, int32_t taille) {
  if (taille <= 0) return 0;
  for (;;) {
    const ssize_t r = ::recv(FDescripteur, tampon, static_cast<size_t>(taille), MSG_DONTWAIT);
    if (r >= 0) return static_cast<int32_t>(r);
    if (errno == EINTR) continue;
    return Attendrait() ? 0 : -1;
  }
}

int32_t SocketFlux::Envoyer(const void* tampon, int32_t taille) {
  if (taille <= 0) return 0;
  for (;;) {
    const ssize_t r = ::send(FDescripteur, tampon, static_cast<size_t>(taille), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (r >= 0) return static_cast<int32_t>(r);
    if (errno == EINTR) continue;
    return Attendrait() ? 0 : -1;
  }
}

}  // namespace platform
