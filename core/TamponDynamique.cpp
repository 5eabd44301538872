#include "core/TamponDynamique.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace core {

TBufferDynamique::TBufferDynamique(Integer /*ATailleBuffer*/) {}

TBufferDynamique* TBufferDynamique::Creer(Integer ATailleBuffer) { return new TBufferDynamique(ATailleBuffer); }

TBufferDynamique::~TBufferDynamique() { Clear(); }

void TBufferDynamique::ReleaseRef() {
  if (--FRefCount == 0) delete this;
}

void TBufferDynamique::AjouterChunk(std::unique_ptr<TypeBufferAvecEntete> AChunk) {
  TypePtrBufferAvecEntete c = AChunk.get();
  if (!FDernier) {
    FTete = std::move(AChunk);
    FPremier = c;
    FSrc = 0;
    if (FSauveSrc < 0) FSauvePremier = c;
  } else {
    FDernier->Suivant = std::move(AChunk);
    if (!FPremier) {
      FPremier = c;
      FSrc = 0;
    }
  }
  // A save point taken when everything had been read stands at the end of
  // the data: it now stands at the start of the new chunk.
  if (FSauveSrc >= 0 && !FSauvePremier) {
    FSauvePremier = c;
    FSauveSrc = 0;
  }
  FDernier = c;
}

bool TBufferDynamique::Put(const void* ABuf, Integer ACount) {
  if (ACount <= 0) return true;
  auto c = std::make_unique<TypeBufferAvecEntete>();
  c->Donnees.assign(static_cast<const Byte*>(ABuf), static_cast<const Byte*>(ABuf) + ACount);
  AjouterChunk(std::move(c));
  return true;
}

Integer TBufferDynamique::GetSize() const {
  if (!FPremier) return 0;
  int64_t total = -static_cast<int64_t>(FSrc);
  for (TypePtrBufferAvecEntete c = FPremier; c; c = c->Suivant.get()) total += c->TailleDonnees();
  return static_cast<Integer>(std::min<int64_t>(total, 0x7FFFFFFF));
}

bool TBufferDynamique::Get(void* ABuf, Integer ACount) {
  if (ACount < 0 || GetSize() < ACount) return false;
  Byte* dst = static_cast<Byte*>(ABuf);
  Cardinal reste = static_cast<Cardinal>(ACount);
  while (reste > 0 && FPremier) {
    const Cardinal dispo = FPremier->TailleDonnees() - FSrc;
    if (reste < dispo) {
      std::memcpy(dst, FPremier->Donnees.data() + FSrc, reste);
      FSrc += reste;
      reste = 0;
    } else {
      std::memcpy(dst, FPremier->Donnees.data() + FSrc, dispo);
      dst += dispo;
      reste -= dispo;
      FSrc = 0;
      FPremier = FPremier->Suivant.get();
    }
  }
  return true;
}

void TBufferDynamique::Sauver() {
  FSauveSrc = static_cast<Integer>(FSrc);
  FSauvePremier = FPremier;
}

void TBufferDynamique::Restaurer() {
  if (FSauveSrc < 0) return;  // no save point open
  FPremier = FSauvePremier;
  FSrc = FPremier ? static_cast<Cardinal>(FSauveSrc) : 0;
  FSauveSrc = -1;
}

void TBufferDynamique::LibererJusquA(TypePtrBufferAvecEntete AFin) {
  // Iteratively, so a long chain never recurses through the destructors.
  while (FTete && FTete.get() != AFin) {
    std::unique_ptr<TypeBufferAvecEntete> suivant = std::move(FTete->Suivant);
    FTete = std::move(suivant);
  }
}

void TBufferDynamique::ReInitSauvegarde() {
  LibererJusquA(FPremier);
  FSauvePremier = FTete.get();
  FSauveSrc = -1;
  if (!FTete) {
    FDernier = nullptr;
    FPremier = nullptr;
    FSrc = 0;
  }
}

void TBufferDynamique::Clear() {
  LibererJusquA(nullptr);
  FPremier = FDernier = FSauvePremier = nullptr;
  FSauveSrc = -1;
  FSrc = 0;
}

bool TBufferDynamique::LireSocket(ISocketTampon& ASocket) {
  const Integer n = ASocket.ReceiveLength();
  if (n <= 0) return false;
  auto c = std::make_unique<TypeBufferAvecEntete>();
  c->Donnees.resize(static_cast<size_t>(n));
  const Integer r = ASocket.ReceiveBuf(c->Donnees.data(), n);
  if (r < 0) return true;
  c->Donnees.resize(static_cast<size_t>(std::min(r, n)));
  AjouterChunk(std::move(c));
  return true;
}

bool TBufferDynamique::EcrireSocket(ISocketTampon& aSocket) {
  std::array<Byte, kTailleEnvoi> bloc;
  for (;;) {
    const Integer n = std::min(GetSize(), kTailleEnvoi);
    if (n == 0) break;
    Sauver();
    Get(bloc.data(), n);
    const Integer s = aSocket.SendBuf(bloc.data(), n);
    if (s == n) {
      ReInitSauvegarde();
      continue;
    }
    Restaurer();
    if (s > 0) {
      Sauver();
      Get(bloc.data(), std::min(s, n));
      ReInitSauvegarde();
    }
    break;
  }
  return true;
}

bool TBufferDynamique::Check() const {
  if (!FTete) return !FPremier && !FDernier && FSrc == 0;
  bool premierVu = FPremier == nullptr, dernierVu = FDernier == nullptr;
  TypePtrBufferAvecEntete c = FTete.get();
  for (; c; c = c->Suivant.get()) {
    if (c == FPremier) premierVu = true;
    if (c == FDernier) dernierVu = c->Suivant == nullptr;
  }
  if (!premierVu || !dernierVu) return false;
  if (FPremier && FSrc >= FPremier->TailleDonnees() && FPremier->TailleDonnees() > 0) return false;
  if (FSauveSrc >= 0 && FSauvePremier) {
    if (static_cast<Cardinal>(FSauveSrc) > FSauvePremier->TailleDonnees()) return false;
    if (FSauvePremier == FPremier && static_cast<Cardinal>(FSauveSrc) > FSrc) return false;
  }
  return true;
}

}  // namespace core
