#include "objectdb/NumerosParIdent.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace objectdb {

Cardinal TNumerosParIdent::IdentDe(const void* record) const {
  Cardinal ident = 0;
  std::memcpy(&ident, static_cast<const uint8_t*>(record) + FOffsetIdent, sizeof ident);
  return ident;
}

Cardinal TNumerosParIdent::NumeroEnConstruisant(Cardinal AIdent) {
  if (!FTableHook) return 0;
  Construire();
  return Numero(AIdent);
}

void TNumerosParIdent::Construire() {
  Abandonner();
  const size_t nombre = FTableHook->NombreArticles();
  const Cardinal fin = FTableHook->PlusGrandNumero();
  Cardinal plusGrand = 0;
  for (Cardinal n = 1; n <= fin; ++n)
    if (const void* c = FTableHook->Contenu(n)) plusGrand = std::max(plusGrand, IdentDe(c));
  if (Dense(plusGrand, nombre)) {
    FDirect = true;
    FParIdent.assign(static_cast<size_t>(plusGrand) + 1, 0);
  } else {
    Redimensionner(std::bit_ceil(std::max<size_t>(16, 2 * nombre + 2)));
  }
  for (Cardinal n = 1; n <= fin; ++n)
    if (const void* c = FTableHook->Contenu(n)) Poser(IdentDe(c), n);
  FConstruit = true;
}

void TNumerosParIdent::Abandonner() {
  FConstruit = false;
  FDirect = false;
  FParIdent = {};
  FCases = {};
  FNombre = 0;
  FNumeroEnCours = 0;
}

void TNumerosParIdent::Redimensionner(size_t ACases) {
  std::vector<TCase> anciennes = std::move(FCases);
  std::vector<Cardinal> parIdent = std::move(FParIdent);
  FCases.assign(ACases, TCase{});
  FParIdent = {};
  FDirect = false;
  FBits = static_cast<unsigned>(std::countr_zero(ACases));
  FNombre = 0;
  for (const TCase& c : anciennes)
    if (c.Numero != 0) Poser(c.Ident, c.Numero);
  for (size_t i = 0; i < parIdent.size(); ++i)
    if (parIdent[i] != 0) Poser(static_cast<Cardinal>(i), parIdent[i]);
}

void TNumerosParIdent::Poser(Cardinal ident, Cardinal numero) {
  if (FDirect) {
    if (ident >= FParIdent.size()) {
      if (!Dense(ident, FNombre + 1)) {
        Redimensionner(std::bit_ceil(std::max<size_t>(16, 2 * (FNombre + 1) + 2)));
        Poser(ident, numero);
        return;
      }
      // A quarter more at a time: new idents come one after the other.
      const size_t capacite = FParIdent.capacity();
      if (ident >= capacite)
        FParIdent.reserve(std::max<size_t>(static_cast<size_t>(ident) + 1, capacite + capacite / 4));
      FParIdent.resize(static_cast<size_t>(ident) + 1, 0);
    }
    if (FParIdent[ident] == 0) ++FNombre;
    FParIdent[ident] = numero;
    return;
  }
  // At most half full, so that a probe stays short.
  if (2 * (FNombre + 1) > FCases.size()) Redimensionner(std::max<size_t>(16, 2 * FCases.size()));
  const size_t masque = FCases.size() - 1;
  size_t i = Depart(ident);
  while (FCases[i].Numero != 0 && FCases[i].Ident != ident) i = (i + 1) & masque;
  if (FCases[i].Numero == 0) ++FNombre;
  FCases[i] = TCase{ident, numero};
}

void TNumerosParIdent::Oter(Cardinal ident, Cardinal numero) {
  if (FDirect) {
    if (ident >= FParIdent.size() || FParIdent[ident] != numero) {
      Abandonner();
      return;
    }
    FParIdent[ident] = 0;
    --FNombre;
    return;
  }
  if (FCases.empty()) return;
  const size_t masque = FCases.size() - 1;
  size_t i = Depart(ident);
  while (FCases[i].Numero != 0 && FCases[i].Ident != ident) i = (i + 1) & masque;
  if (FCases[i].Numero != numero) {
    // Not what the table held: start again from the records.
    Abandonner();
    return;
  }
  // Backward shift: a later slot moves into the hole unless its home lies
  // strictly between the hole and itself, so no probe meets a gap.
  for (size_t j = i;;) {
    j = (j + 1) & masque;
    if (FCases[j].Numero == 0) break;
    const size_t k = Depart(FCases[j].Ident);
    const bool resteApres = i <= j ? (i < k && k <= j) : (i < k || k <= j);
    if (resteApres) continue;
    FCases[i] = FCases[j];
    i = j;
  }
  FCases[i] = TCase{};
  --FNombre;
}

void TNumerosParIdent::PoserCree(Cardinal numero) {
  if (const void* c = FTableHook->Contenu(numero)) Poser(IdentDe(c), numero);
}

void TNumerosParIdent::NoterEnCours(Cardinal numero, const void* record) {
  if (!FConstruit) return;
  FNumeroEnCours = numero;
  FIdentEnCours = IdentDe(record);
}

bool TNumerosParIdent::AvantModification(Cardinal numero, const void* ancien, const void*) {
  NoterEnCours(numero, ancien);
  return true;
}

void TNumerosParIdent::ApresModification(Cardinal numero) {
  if (!FConstruit) return;
  const void* c = FTableHook->Contenu(numero);
  if (numero != FNumeroEnCours || !c) {
    Abandonner();
    return;
  }
  FNumeroEnCours = 0;
  const Cardinal nouvel = IdentDe(c);
  if (nouvel == FIdentEnCours) return;
  Oter(FIdentEnCours, numero);
  if (FConstruit) Poser(nouvel, numero);
}

bool TNumerosParIdent::AvantSuppression(Cardinal numero, const void* record) {
  NoterEnCours(numero, record);
  return true;
}

void TNumerosParIdent::ApresSuppression(Cardinal numero) {
  if (!FConstruit) return;
  if (numero != FNumeroEnCours) {
    Abandonner();
    return;
  }
  FNumeroEnCours = 0;
  Oter(FIdentEnCours, numero);
}

}  // namespace objectdb
