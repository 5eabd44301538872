#include "core/ListeCha.h"

namespace core {

T_Liste* CreerListe() { return new T_Liste(); }

void DetruireListe(T_Liste*& AListe) {
  if (!AListe) return;
  for (T_Element* e = AListe->Tete; e;) {
    T_Element* suivant = e->Suivant;
    delete e;
    e = suivant;
  }
  delete AListe;
  AListe = nullptr;
}

T_Element* CreerElement() { return new T_Element(); }

void DetruireElement(T_Element* AElement, T_Liste*& AListe) {
  if (!AElement) return;
  ExtraireElement(AElement, AListe);
  delete AElement;
}

bool ElementDansListe(const T_Element* AElement, const T_Liste* AListe) {
  return PositionElement(AElement, AListe) > 0;
}

void ExtraireElement(T_Element* AElement, T_Liste* AListe) {
  if (!AElement || !ElementDansListe(AElement, AListe)) return;
  if (AElement->Precedent)
    AElement->Precedent->Suivant = AElement->Suivant;
  else
    AListe->Tete = AElement->Suivant;
  if (AElement->Suivant)
    AElement->Suivant->Precedent = AElement->Precedent;
  else
    AListe->Queue = AElement->Precedent;
  AElement->Suivant = nullptr;
  AElement->Precedent = nullptr;
}

void InsererElement(T_Element* AElement, Integer APosition, T_Liste*& AListe) {
  if (!AElement) return;
  if (!AListe) AListe = CreerListe();
  if (APosition <= 1 || !AListe->Tete) {
    AElement->Precedent = nullptr;
    AElement->Suivant = AListe->Tete;
    if (AListe->Tete)
      AListe->Tete->Precedent = AElement;
    else
      AListe->Queue = AElement;
    AListe->Tete = AElement;
    return;
  }
  T_Element* avant = NiemeElement(APosition, AListe);
  if (!avant) {
    AElement->Precedent = AListe->Queue;
    AElement->Suivant = nullptr;
    AListe->Queue->Suivant = AElement;
    AListe->Queue = AElement;
    return;
  }
  AElement->Suivant = avant;
  AElement->Precedent = avant->Precedent;
  avant->Precedent->Suivant = AElement;  // not the head: position above 1
  avant->Precedent = AElement;
}

T_Element* RetirerElement(Integer APosition, T_Liste* AListe) {
  if (APosition < 1) return nullptr;
  T_Element* e = NiemeElement(APosition, AListe);
  if (e) ExtraireElement(e, AListe);
  return e;
}

Integer PositionElement(const T_Element* AElement, const T_Liste* AListe) {
  if (!AElement || !AListe) return 0;
  Integer position = 1;
  for (const T_Element* e = AListe->Tete; e; e = e->Suivant, ++position)
    if (e == AElement) return position;
  return 0;
}

T_Element* NiemeElement(Integer APosition, const T_Liste* AListe) {
  if (!AListe) return nullptr;
  T_Element* e = AListe->Tete;
  for (Integer i = 1; e && i < APosition; ++i) e = e->Suivant;
  return e;
}

Integer NombreElements(const T_Liste* AListe) {
  Integer n = 0;
  if (AListe)
    for (const T_Element* e = AListe->Tete; e; e = e->Suivant) ++n;
  return n;
}

}  // namespace core
