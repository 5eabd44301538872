#pragma once
// TBufferDynamique: a byte queue made of a chain of chunks. Bytes are
// appended at the end (from memory or straight from a socket) and read from
// the front; a read can be tentative (Sauver, read, then ReInitSauvegarde to
// commit or Restaurer to go back), so that a transport parses a frame only
// once all of it has arrived and sends only what the socket accepts.
//
// Appends never copy existing data (one chunk per append, sized exactly);
// read chunks stay in the chain until ReInitSauvegarde or Clear frees them.
// The buffer is shared by holders (AddRef / ReleaseRef); the last ReleaseRef
// frees a buffer made with Creer.
#include <memory>
#include <vector>

#include "core/Types.h"
#include "platform/SocketFlux.h"

namespace core {

// What the buffer needs of a connected socket: bytes waiting, read, write.
// The results are byte counts; a negative one is a failure. The platform's
// sockets are reached through TSocketTamponPlateforme.
class ISocketTampon {
 public:
  virtual Integer ReceiveLength() = 0;
  virtual Integer ReceiveBuf(void* ABuf, Integer ACount) = 0;
  virtual Integer SendBuf(const void* ABuf, Integer ACount) = 0;

 protected:
  ~ISocketTampon() = default;
};

// The view of a platform socket; the socket outlives it.
class TSocketTamponPlateforme final : public ISocketTampon {
 public:
  explicit TSocketTamponPlateforme(platform::SocketFlux& ASocket) : FSocket(ASocket) {}
  Integer ReceiveLength() override { return FSocket.Disponible(); }
  Integer ReceiveBuf(void* ABuf, Integer ACount) override { return FSocket.Recevoir(ABuf, ACount); }
  Integer SendBuf(const void* ABuf, Integer ACount) override { return FSocket.Envoyer(ABuf, ACount); }

 private:
  platform::SocketFlux& FSocket;
};

struct TypeBufferAvecEntete {
  std::unique_ptr<TypeBufferAvecEntete> Suivant;
  std::vector<Byte> Donnees;  // its size is the chunk's data size
  Cardinal TailleDonnees() const { return static_cast<Cardinal>(Donnees.size()); }
};
using TypePtrBufferAvecEntete = TypeBufferAvecEntete*;

class TBufferDynamique {
 public:
  static constexpr Integer kFreeSize = 134217726;  // 7FFFFFE
  static constexpr Integer kTailleEnvoi = 1024;

  // ATailleBuffer is not used: chunks are sized by each append.
  explicit TBufferDynamique(Integer ATailleBuffer = 0);
  // A buffer on the heap with one holder; the last ReleaseRef frees it.
  static TBufferDynamique* Creer(Integer ATailleBuffer = 0);
  ~TBufferDynamique();
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  void AddRef() { ++FRefCount; }
  void ReleaseRef();

  bool Put(const void* ABuf, Integer ACount);
  // All ACount bytes, or nothing and false.
  bool Get(void* ABuf, Integer ACount);
  Integer GetSize() const;
  Integer Size() const { return GetSize(); }
  Integer FreeSize() const { return kFreeSize; }
  bool EstVide() const { return FPremier == nullptr; }

  void Sauver();
  void Restaurer();
  void ReInitSauvegarde();
  void Clear();

  bool LireSocket(ISocketTampon& ASocket);
  // Sends in pieces of at most 1024 bytes until the socket takes less than
  // it was given; what it did not take stays queued. Always true.
  bool EcrireSocket(ISocketTampon& aSocket);
  bool LireSocket(platform::SocketFlux& ASocket) {
    TSocketTamponPlateforme s(ASocket);
    return LireSocket(s);
  }
  bool EcrireSocket(platform::SocketFlux& aSocket) {
    TSocketTamponPlateforme s(aSocket);
    return EcrireSocket(s);
  }

  bool Check() const;

 private:
  void AjouterChunk(std::unique_ptr<TypeBufferAvecEntete> AChunk);
  void LibererJusquA(TypePtrBufferAvecEntete AFin);

  // The chain's owner, from the oldest chunk still retained.
  std::unique_ptr<TypeBufferAvecEntete> FTete;
  TypePtrBufferAvecEntete FPremier = nullptr;
  TypePtrBufferAvecEntete FDernier = nullptr;
  TypePtrBufferAvecEntete FSauvePremier = nullptr;
  Integer FSauveSrc = -1;
  Cardinal FSrc = 0;
  Integer FRefCount = 1;
};

}  // namespace core
