#pragma once
// The doubly linked list of caller-made elements, each carrying an untyped
// pointer to the caller's data (not owned). Positions are 1-based. Lists and
// elements are made and freed only by the functions below.
#include "core/Types.h"

namespace core {

struct T_Element {
  void* InfoElement = nullptr;
  T_Element* Suivant = nullptr;
  T_Element* Precedent = nullptr;
};

struct T_Liste {
  T_Element* Tete = nullptr;
  T_Element* Queue = nullptr;
};

T_Liste* CreerListe();
// Frees every element (not their data), then the list; clears the reference.
void DetruireListe(T_Liste*& AListe);
T_Element* CreerElement();
// Unlinks the element from the list when it is in it, then frees it.
void DetruireElement(T_Element* AElement, T_Liste*& AListe);
bool ElementDansListe(const T_Element* AElement, const T_Liste* AListe);
// Unlinks the element when it is in the list; otherwise nothing.
void ExtraireElement(T_Element* AElement, T_Liste* AListe);
// Position 1 (or below) or an empty list: the element becomes the head;
// otherwise it goes before the element at that position, or after the tail
// when the list is shorter. A nil list is made first.
void InsererElement(T_Element* AElement, Integer APosition, T_Liste*& AListe);
// Unlinks and answers the element at the position; nil when the list is shorter.
T_Element* RetirerElement(Integer APosition, T_Liste* AListe);
// 0 when absent.
Integer PositionElement(const T_Element* AElement, const T_Liste* AListe);
// Positions below 1 give the head; nil when the list is shorter.
T_Element* NiemeElement(Integer APosition, const T_Liste* AListe);
Integer NombreElements(const T_Liste* AListe);

}  // namespace core
