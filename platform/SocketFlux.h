#pragma once
// A connected stream socket (TCP, or a local stream socket) seen through the
// three operations the byte queues of the code base use: how many bytes are
// waiting, read what is there, write what the socket takes now. None of them
// blocks, so they suit the main loop, which calls them when the socket is
// ready. An Asio socket lends its native handle.
//
// The descriptor is closed with the object only when it was handed over.
#include <cstdint>

namespace platform {

class SocketFlux {
 public:
  explicit SocketFlux(int descripteur, bool proprietaire = false)
      : FDescripteur(descripteur), FProprietaire(proprietaire) {}
  ~SocketFlux();
  SocketFlux(const SocketFlux&) = delete;
  SocketFlux& operator=(const SocketFlux&) = delete;

  int Descripteur() const { return FDescripteur; }

  // Bytes that a read would return at once; -1 on failure.
  int32_t Disponible() const;
  // Reads at most taille bytes without waiting: the count read (0 when
  // nothing is there or the peer has closed), -1 on failure.
  int32_t Recevoir(void* tampon, int32_t taille);
  // Writes what the socket takes without waiting: the count taken (0 when it
  // takes nothing now), -1 on failure (a closed peer raises no signal).
  int32_t Envoyer(const void* tampon, int32_t taille);

 private:
  int FDescripteur;
  bool FProprietaire;
};

}  // namespace platform
