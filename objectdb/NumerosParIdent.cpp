#include "objectdb/NumerosParIdent.h"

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
  return FCases.empty() ? 0 : Numero(AIdent);
}

void TNumerosParIdent::Construire() {
  Abandonner();
  Redimensionner(std::bit_ceil(std::max<size_t>(16, 2 * static_cast<size_t>(FTableHook->NombreArticles()) + 2)));
  for (Cardinal n = 1, fin = FTableHook->PlusGrandNumero(); n <= fin; ++n)
    if (const void* c = FTableHook->Contenu(n)) Poser(IdentDe(c), n);
  FConstruit = true;
}

void TNumerosParIdent::Abandonner() {
  FConstruit = false;
  FCases = {};
  FNombre = 0;
  FNumeroEnCours = 0;
}

void TNumerosParIdent::Redimensionner(size_t ACases) {
  std::vector<TCase> anciennes = std::move(FCases);
  FCases.assign(ACases, TCase{});
  FBits = static_cast<unsigned>(std::countr_zero(ACases));
  FNombre = 0;
  for (const TCase& c : anciennes)
    if (c.Numero != 0) Poser(c.Ident, c.Numero);
}

void TNumerosParIdent::Poser(Cardinal ident, Cardinal numero) {
  // At most half full, so that a probe stays short.
  if (2 * (FNombre + 1) > FCases.size()) Redimensionner(std::max<size_t>(16, 2 * FCases.size()));
  const size_t masque = FCases.size() - 1;
  size_t i = Depart(ident);
  while (FCases[i].Numero != 0 && FCases[i].Ident != ident) i = (i + 1) & masque;
  if (FCases[i].Numero == 0) ++FNombre;
  FCases[i] = TCase{ident, numero};
}

void TNumerosParIdent::Oter(Cardinal ident, Cardinal numero) {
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

void TNumerosParIdent::ApresCreation(Cardinal numero) {
  if (!FConstruit) return;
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
